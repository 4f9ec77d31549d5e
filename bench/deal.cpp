// The deal on a full board of 144 face tiles: the real one against the plain all-pairs form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/reference_deal.h"  // the plain form, kept with the tests
#include "puzzle/stage_data.h"

namespace {

using namespace Orbelle::Game;

// A mound of four layers, each offset by one cell from the one below: 63, 48, 25 and 8 tiles. The
// trapped form puts stones either side of a bottom-row tile, so every attempt plays almost the whole
// board and then fails.
std::string Mound(bool trapped) {
  struct Block {
    int x, y, columns, rows;
  };
  const Block blocks[] = {{0, 0, 9, 7}, {1, 1, 8, 6}, {3, 3, 5, 5}, {4, 4, 4, 2}};
  std::string layout;
  for (const Block& b : blocks) {
    std::vector<std::string> rows(20, std::string(18, '0'));
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.columns; ++c) {
        int x = b.x + 2 * c, y = b.y + 2 * r;
        rows[y][x] = 'A';
        rows[y][x + 1] = rows[y + 1][x] = rows[y + 1][x + 1] = '1';
      }
    if (trapped && layout.empty()) rows[12][0] = rows[12][4] = 'H';
    if (!layout.empty()) layout += '&';
    for (int y = 0; y < 20; ++y) layout += (y ? "," : "") + rows[y];
  }
  return layout;
}

constexpr int kTrappedAttempts = 100;

template <class DealFunction>
void Run(benchmark::State& state, bool trapped, DealFunction deal) {
  engine::random::Seed(1);
  std::string layout = Mound(trapped);
  auto stage = StageData::Create(1, layout);
  std::vector<SquareData*> tiles = PuzzleRules::GetTileList(*stage);
  double attempts = 0;
  for (auto _ : state) attempts += deal(tiles);
  state.counters["attempt"] =
      benchmark::Counter(attempts, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["attempts_per_deal"] = attempts / static_cast<double>(state.iterations());
}

// state.range(0): 0 deals the mound, 1 runs 100 failing attempts on the trapped one.
void FastDeal(benchmark::State& state) {
  bool trapped = state.range(0) != 0;
  Run(state, trapped, [trapped](const std::vector<SquareData*>& tiles) {
    ClearableDeal deal(tiles, false, trapped ? kTrappedAttempts : -1);
    bool dealt = deal.Run();
    benchmark::DoNotOptimize(dealt);
    return deal.Failures() + (dealt ? 1 : 0);
  });
}

void PlainDeal(benchmark::State& state) {
  bool trapped = state.range(0) != 0;
  Run(state, trapped, [trapped](const std::vector<SquareData*>& tiles) {
    reference::Result result = reference::Deal(tiles, false, trapped ? kTrappedAttempts : -1);
    benchmark::DoNotOptimize(result.dealt);
    return result.failures + (result.dealt ? 1 : 0);
  });
}

}  // namespace

BENCHMARK(FastDeal)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(PlainDeal)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
