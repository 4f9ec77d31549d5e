// A frame of the SNS tab with the whole story played (every photo posted, every friend met, the
// last day's notices in): the profile with its grid, a chat, and the notices, each at rest.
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
#include "home/social/chat_manager.h"
#include "platform/preference_store.h"
#include "scenes/home/chat_screen.h"
#include "scenes/home/story_dialogs.h"
#include "scenes/kit/kit.h"
#include "temp_folder.h"

namespace {

ChatManager* sns = nullptr;

void Build(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  sns = &scenes::AddChatScreen(shell.safe, shell.popups).manager;
  scenes::AddStoryDialogs(shell.popups);
}

void BM_SnsTabFrame(benchmark::State& state) {
  frame::SetAssetFolder(ORBELLE_ASSETS_DIR);
  engine::sprites::LoadFolder(std::string(ORBELLE_ASSETS_DIR) + "/atlases", 1);
  // A player's state of the benchmark's own, never the real one.
  bench::TempFolder folder;
  platform::OpenPrefs(folder.path());
  UserData::SetStoryProgress(static_cast<int>(MstData::Storys().size()));
  for (const MstPost& post : MstData::Posts()) UserData::CreatePost(post);
  engine::clock::AddOffset(std::chrono::hours(24));
  engine::scenes::Register("Sns", Build);
  engine::scenes::LoadNow("Sns");
  sns->Open();
  switch (state.range(0)) {
    case 1:
      sns->OpenMessage(6);
      break;
    case 2:
      sns->OpenNotice();
      break;
    default:
      break;
  }
  for (int i = 0; i < 120; ++i) engine::runtime::Frame(1.0 / 60);
  std::vector<double> frames;
  for (auto _ : state) frames.push_back(engine::runtime::Frame(1.0 / 60).cpuMs);
  std::sort(frames.begin(), frames.end());
  state.counters["cpu_ms_p99"] = frames[std::min(frames.size() - 1, frames.size() * 99 / 100)];
  state.counters["cpu_ms_p50"] = frames[frames.size() / 2];
  engine::scenes::Shutdown();
}
// 0: the profile, 1: the last friend's chat, 2: the notices.
BENCHMARK(BM_SnsTabFrame)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
