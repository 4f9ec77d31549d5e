// One run of the random-play tester on a stage of 144 face tiles, parse and deal included: a batch
// of ten stages runs ten of these in one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "tools/stage_select/think_play.h"

namespace {

using namespace Orbelle::Game;

// Four layers, each offset by one cell from the one below: 63, 48, 25 and 8 tiles.
std::string Mound() {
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
    if (!layout.empty()) layout += '&';
    for (int y = 0; y < 20; ++y) layout += (y ? "," : "") + rows[y];
  }
  return layout;
}

void BM_RandomRun(benchmark::State& state) {
  engine::random::Seed(3);
  const std::string layout = Mound();
  int clears = 0, runs = 0;
  for (auto _ : state) {
    auto stage = StageData::Create(1, layout);
    ClearableDeal deal(PuzzleRules::GetTileList(*stage), false, -1);
    bool dealt = deal.Run();
    benchmark::DoNotOptimize(dealt);
    clears += Orbelle::Tool::StageSelect::ThinkPlay::DeletePairableTile(*stage) ==
              Orbelle::Tool::StageSelect::ThinkPlay::TestInfo::Clear;
    ++runs;
  }
  state.counters["clear_rate"] = static_cast<double>(clears) / static_cast<double>(runs);
}
BENCHMARK(BM_RandomRun)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
