// What one flush of the preference store costs: a changed value, and an unchanged one.
#include "platform/preference_store.h"

#include <benchmark/benchmark.h>

#include <string>

#include "temp_folder.h"

namespace {

void CommitOneChangedValue(benchmark::State& state) {
  bench::TempFolder folder;
  {
    platform::PreferenceStore store(folder.path() + "/prefs.sqlite");
    int coin = 0;
    for (auto _ : state) {
      // The counter goes 1, 2, 3 and so on, so no pass stores the value of the pass before and
      // each Save has a change to write.
      store.SetInt("WUNTS3JDY1M0hHNVQpm3aPNjKaMg1yoi", ++coin);
      benchmark::DoNotOptimize(store.Save());
    }
  }
}
BENCHMARK(CommitOneChangedValue);

void FlushWithNothingChanged(benchmark::State& state) {
  bench::TempFolder folder;
  {
    platform::PreferenceStore store(folder.path() + "/prefs.sqlite");
    for (auto _ : state) {
      // Only the first pass can change the stored value; from the second on, 7 replaces 7 and Save
      // finds nothing new.
      store.SetInt("WUNTS3JDY1M0hHNVQpm3aPNjKaMg1yoi", 7);
      benchmark::DoNotOptimize(store.Save());
    }
  }
}
BENCHMARK(FlushWithNothingChanged);

}  // namespace

BENCHMARK_MAIN();
