// A frame of each tab of the home scene with the whole story played, every chest collected and the
// last stage cleared: Home, Shop, SNS and Help, each at rest, and how often the store was written
// meanwhile.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "home/scene/home_scene_manager.h"
#include "platform/preference_store.h"
#include "scenes/home/home_scene.h"
#include "server/network/url.h"
#include "temp_folder.h"

namespace {

void BM_HomeTabFrame(benchmark::State& state) {
  frame::SetAssetFolder(ORBELLE_ASSETS_DIR);
  engine::sprites::LoadFolder(std::string(ORBELLE_ASSETS_DIR) + "/atlases", 1);
  // A player's state of the benchmark's own, never the real one; no server answers.
  bench::TempFolder folder;
  platform::OpenPrefs(folder.path());
  Url::SetMain("http://127.0.0.1:9");
  int last = MstData::GetLastStage().Id;
  UserData::SetPuzzleProgress(last);
  UserData::SetLastStageId(last);
  UserData::SetTutorialCategory(8);
  UserData::SetIsAppRated(true);
  UserData::SetCollectTreasure(static_cast<int>(MstData::Treasures().size()));
  UserData::SetStoryProgress(static_cast<int>(MstData::Storys().size()));
  for (const MstPost& post : MstData::Posts()) UserData::CreatePost(post);
  UserData::AddLife(-3, false);
  engine::clock::AddOffset(std::chrono::hours(24));
  scenes::RegisterHomeScenes();
  engine::scenes::LoadNow(kHomeScene);
  for (int i = 0; i < 120; ++i) engine::runtime::Frame(1.0 / 60);
  HomeSceneManager& tabs = *HomeSceneManager::Instance();
  switch (state.range(0)) {
    case 1:
      tabs.TapShopButton();
      break;
    case 2:
      tabs.TapSNSButton();
      break;
    case 3:
      tabs.TapHelpButton();
      break;
    default:
      break;
  }
  for (int i = 0; i < 120; ++i) engine::runtime::Frame(1.0 / 60);
  std::vector<double> frames;
  auto commits = platform::Prefs().Commits();
  for (auto _ : state) frames.push_back(engine::runtime::Frame(1.0 / 60).cpuMs);
  std::sort(frames.begin(), frames.end());
  state.counters["cpu_ms_p99"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["cpu_ms_p50"] = frames[frames.size() / 2];
  state.counters["store_writes"] = static_cast<double>(platform::Prefs().Commits() - commits);
  engine::scenes::Shutdown();
}
// 0: Home, 1: Shop, 2: SNS, 3: Help.
BENCHMARK(BM_HomeTabFrame)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
