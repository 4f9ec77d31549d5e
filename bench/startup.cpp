// A later run's launch, from starting the program to its first scene. The windowless game starts as
// a process of its own, with its local server inside, on a data folder that an earlier run has
// registered (a player past the tutorials, so the first scene is Home), and is stepped one frame
// each 1/60 s as the window paces it until it shows a scene other than the boot scene. Reports the
// median wall time of the launches and the longest frame of any (which must stay short however
// long the server takes).
#include <benchmark/benchmark.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "data/user/user_data.h"
#include "platform/preference_store.h"
#include "temp_folder.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr int kMostFrames = 60 * 30;
constexpr int kReturningProgress = 49, kTutorialsDone = 8;

// The windowless game as a child process, one command a line in and one answer a line out.
class DriveProcess {
 public:
  explicit DriveProcess(const std::string& dataDir) {
    int in[2], out[2];
    if (::pipe(in) != 0 || ::pipe(out) != 0) return;
    std::string program =
        (std::filesystem::path(ORBELLE_ASSETS_DIR).parent_path() / "orbelle-drive").string();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(in[0], STDIN_FILENO);
      ::dup2(out[1], STDOUT_FILENO);
      ::close(in[1]);
      ::close(out[0]);
      ::setenv("LANG", "en_US.UTF-8", 1);
      ::execl(program.c_str(), program.c_str(), "--data-dir", dataDir.c_str(), "--seed", "1",
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    to_ = ::fdopen(in[1], "w");
    from_ = ::fdopen(out[0], "r");
  }
  ~DriveProcess() {
    if (to_) std::fclose(to_);  // end of input: the program ends
    if (from_) std::fclose(from_);
    if (pid_ > 0) ::waitpid(pid_, nullptr, 0);
  }
  DriveProcess(const DriveProcess&) = delete;
  DriveProcess& operator=(const DriveProcess&) = delete;

  // The answer, or null when the program has gone.
  nlohmann::json Do(const std::string& command) {
    if (!to_ || !from_) return nullptr;
    std::fprintf(to_, "%s\n", command.c_str());
    std::fflush(to_);
    std::string line;
    for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';) line += static_cast<char>(c);
    if (line.empty()) return nullptr;
    return nlohmann::json::parse(line, nullptr, false);
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
};

struct Launch {
  double seconds = -1;  // negative: no first scene
  double longestFrameMs = 0;
  std::string scene;
};

Launch LaunchToFirstScene(const std::string& dataDir) {
  Launch launch;
  auto start = Clock::now(), next = start;
  DriveProcess game(dataDir);
  for (int frame = 0; frame < kMostFrames; ++frame) {
    nlohmann::json answer = game.Do("step 0.016");
    if (!answer.is_object()) return launch;
    if (answer["scene"] != "Boot") {
      launch.seconds = std::chrono::duration<double>(Clock::now() - start).count();
      launch.scene = answer["scene"];
      nlohmann::json stats = game.Do("stats");
      if (stats.is_object()) launch.longestFrameMs = stats["cpu_ms"]["max"];
      return launch;
    }
    next += kFrame;
    std::this_thread::sleep_until(next);
  }
  return launch;
}

void LaterRunReachesItsFirstScene(benchmark::State& state) {
  bench::TempFolder folder;
  ::signal(SIGPIPE, SIG_IGN);
  // The first run registers the player and leaves its state behind; then the player is one who has
  // left the tutorials behind, whose later runs open on Home.
  if (LaunchToFirstScene(folder.path()).seconds < 0) {
    state.SkipWithError("the first run did not reach its first scene");
    return;
  }
  {
    platform::PreferenceStore store(folder.path() + "/" + std::string(platform::kPrefsFileName));
    store.SetInt(UserData::PuzzleProgressKey, kReturningProgress);
    store.SetInt(UserData::TutorialCategoryKey, kTutorialsDone);
    store.Save();
  }
  std::vector<double> seconds;
  double longestMs = 0;
  std::string scene;
  for (auto _ : state) {
    Launch launch = LaunchToFirstScene(folder.path());
    if (launch.seconds < 0) {
      state.SkipWithError("a later run did not reach its first scene within 30 seconds");
      return;
    }
    seconds.push_back(launch.seconds);
    longestMs = std::max(longestMs, launch.longestFrameMs);
    scene = launch.scene;
  }
  std::sort(seconds.begin(), seconds.end());
  state.counters["to_first_scene_s"] = seconds[seconds.size() / 2];
  state.counters["slowest_s"] = seconds.back();
  state.counters["longest_frame_ms"] = longestMs;
  state.SetLabel("first scene: " + scene);
}
BENCHMARK(LaterRunReachesItsFirstScene)->Iterations(7)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
