// One run of the random-play tester on a stage of 144 face tiles, parse and deal included: a batch
// of ten stages runs ten of these in one frame.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "stage_layouts.h"
#include "tools/stage_select/think_play.h"

namespace {

using namespace Orbelle::Game;

void BM_RandomRun(benchmark::State& state) {
  engine::random::Seed(3);
  const std::string layout = bench::Mound();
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
