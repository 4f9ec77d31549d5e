// What one flush of the preference store costs: a changed value, and an unchanged one.
#include "platform/preference_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string BenchStorePath() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orbelle-bench-XXXXXX").string();
  return std::string(::mkdtemp(pattern.data())) + "/prefs.sqlite";
}

void CommitOneChangedValue(benchmark::State& state) {
  std::string path = BenchStorePath();
  {
    platform::PreferenceStore store(path);
    int coin = 0;
    for (auto _ : state) {
      store.SetInt("WUNTS3JDY1M0hHNVQpm3aPNjKaMg1yoi", ++coin);
      benchmark::DoNotOptimize(store.Save());
    }
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(CommitOneChangedValue);

void FlushWithNothingChanged(benchmark::State& state) {
  std::string path = BenchStorePath();
  {
    platform::PreferenceStore store(path);
    for (auto _ : state) {
      store.SetInt("WUNTS3JDY1M0hHNVQpm3aPNjKaMg1yoi", 7);
      benchmark::DoNotOptimize(store.Save());
    }
  }
  std::filesystem::remove_all(std::filesystem::path(path).parent_path());
}
BENCHMARK(FlushWithNothingChanged);

}  // namespace

BENCHMARK_MAIN();
