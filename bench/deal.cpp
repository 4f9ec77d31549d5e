// The deal on a full board of 144 face tiles: the real one against the plain all-pairs form.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/reference_deal.h"  // the plain form, kept with the tests
#include "puzzle/stage_data.h"
#include "stage_layouts.h"

namespace {

using namespace Orbelle::Game;

constexpr int kTrappedAttempts = 100;

template <class DealFunction>
void Run(benchmark::State& state, bool trapped, DealFunction deal) {
  engine::random::Seed(1);
  std::string layout = bench::Mound(trapped);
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
