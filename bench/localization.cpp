// Looking a text up by key costs the same for the table's last key as for its first.
#include <benchmark/benchmark.h>

#include <string>

#include "frame/asset_folder.h"
#include "frame/localization.h"

namespace {

void LookUp(benchmark::State& state, bool last) {
  frame::SetAssetFolder(ORBELLE_ASSETS_DIR);
  const auto& keys = Localization::Keys();
  if (keys.empty()) {
    state.SkipWithError("no localisation table");
    return;
  }
  std::string key = last ? keys.back() : keys.front();
  for (auto _ : state) benchmark::DoNotOptimize(Localization::GetText(key));
  state.counters["keys"] = static_cast<double>(keys.size());
}

void BM_GetTextFirstKey(benchmark::State& state) { LookUp(state, false); }
void BM_GetTextLastKey(benchmark::State& state) { LookUp(state, true); }
BENCHMARK(BM_GetTextFirstKey);
BENCHMARK(BM_GetTextLastKey);

}  // namespace

BENCHMARK_MAIN();
