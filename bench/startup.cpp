// A later run's start-up with the local server: from the boot scene to the first scene, with frames
// paced at 60 a second as the game paces them. Reports the wall time to the first scene and the
// longest frame, which must stay short however long the server takes.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include "data/user/user_data.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "local_server/local_server.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/preference_store.h"
#include "platform/settings.h"
#include "scenes/scenes.h"
#include "server/network/url.h"
#include "startup/main_manager.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);

std::string AssetsDir() {
  return (std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets").string();
}

std::string BenchFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orbelle-bench-XXXXXX").string();
  return ::mkdtemp(pattern.data());
}

// Runs paced frames until a first scene has opened; the longest frame's CPU time goes to longest.
bool BootToFirstScene(double& longestMs) {
  engine::scenes::LoadNow(scenes::kBootScene);
  auto next = Clock::now();
  for (int frame = 0; frame < 60 * 30; ++frame) {
    if (engine::scenes::ActiveName() != scenes::kBootScene) return true;
    auto start = Clock::now();
    platform::http::Poll();
    engine::frame::Run(1.0 / 60);
    longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  return false;
}

void LaterRunReachesItsFirstScene(benchmark::State& state) {
  std::string folder = BenchFolder();
  platform::device::SetDataFolder(folder);
  platform::OpenPrefs(folder);
  frame::SetAssetFolder(AssetsDir());
  platform::settings::Load(AssetsDir() + "/data/settings.json");
  engine::sprites::LoadFolder(AssetsDir() + "/atlases", 1);
  engine::log::SetMinimumLevel(engine::LogLevel::Error);
  for (const char* name : {MainManager::kHomeScene, MainManager::kGameScene})
    if (!engine::scenes::Exists(name)) engine::scenes::Register(name, [](engine::Scene&) {});

  std::string why;
  auto server = local_server::LocalServer::Start(
      {.dataDir = folder + "/local_server", .contentFile = AssetsDir() + "/data/server.json"}, why);
  if (!server) {
    state.SkipWithError(why.c_str());
    return;
  }
  Url::SetMain(server->BaseAddress());
  double longestMs = 0;
  scenes::RegisterAll();
  if (!BootToFirstScene(longestMs) || UserData::GenerateId().empty()) {  // the first run registers
    state.SkipWithError("the first run did not reach its first scene");
    return;
  }
  double seconds = 0;
  longestMs = 0;
  for (auto _ : state) {
    engine::scenes::Shutdown();
    scenes::RegisterAll();
    auto start = Clock::now();
    if (!BootToFirstScene(longestMs)) {
      state.SkipWithError("no first scene within 30 seconds");
      break;
    }
    seconds += std::chrono::duration<double>(Clock::now() - start).count();
  }
  state.counters["to_first_scene_s"] = benchmark::Counter(seconds, benchmark::Counter::kAvgIterations);
  state.counters["longest_frame_ms"] = longestMs;
  engine::scenes::Shutdown();
  server.reset();
  std::filesystem::remove_all(folder);
}
BENCHMARK(LaterRunReachesItsFirstScene)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
