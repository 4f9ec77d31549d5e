// The game in a real window, as a player meets it: on Home at rest, on a full board (stage 451) and
// on the clear window, what the whole process costs over ten seconds (the CPU of all its threads:
// the game's, the renderer's and the driver's), how many frames run and how many are shown a second,
// and the 99th percentile of a frame's wall time from reading the input to the present. Each screen
// is reached through the driver, then held in the window for ten seconds by the game's own loop.
// Needs a display (scripts/bench starts one); SDL_RENDER_DRIVER picks the renderer, as for the game.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "app/window_loop.h"
#include "data/user/user_data.h"
#include "engine/draw/render.h"
#include "engine/draw/window.h"
#include "screen_bot.h"

namespace {

constexpr int kFullStage = 451;
constexpr double kHoldSeconds = 10;
constexpr int kScreenWidth = 720, kScreenHeight = 1280;

double ProcessCpuSeconds() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  auto seconds = [](const timeval& t) {
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
  };
  return seconds(use.ru_utime) + seconds(use.ru_stime);
}

// Holds the screen in the window for ten seconds and puts its figures under `name`.
void Hold(benchmark::State& state, const std::string& name, bench::ScreenBot& bot, engine::Window& window) {
  using Clock = std::chrono::steady_clock;
  // What the driver records for its look at the screen is no part of a player's frame.
  engine::render::SetRecording(false);
  app::WindowLoop loop(bot.game(), window);
  for (int i = 0; i < 30; ++i) loop.Run();  // the window's first pictures, and the textures' uploads
  std::vector<double> wall;
  int ran = 0, shown = 0;
  double cpu = ProcessCpuSeconds();
  auto start = Clock::now();
  while (std::chrono::duration<double>(Clock::now() - start).count() < kHoldSeconds) {
    app::WindowLoop::Turn turn = loop.Run();
    if (!turn.ran) continue;
    ++ran;
    shown += turn.presented;
    wall.push_back(turn.wallMs);
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  cpu = ProcessCpuSeconds() - cpu;
  engine::render::SetRecording(true);
  std::sort(wall.begin(), wall.end());
  double p99 = wall.empty()
                   ? 0
                   : wall[static_cast<std::size_t>(std::ceil(0.99 * static_cast<double>(wall.size()))) - 1];
  state.counters[name + " cores"] = cpu / seconds;
  state.counters[name + " fps"] = ran / seconds;
  state.counters[name + " shown_per_s"] = shown / seconds;
  state.counters[name + " p99_ms"] = p99;
}

void Window(benchmark::State& state) {
  for (auto _ : state) {
    bench::TempFolder folder;
    bench::ScreenBot bot;
    engine::Window window;
    std::string why;
    const std::string home = folder.path() + "/home";
    bot.Arrange(home, bench::StockedPlayer(kFullStage));
    if (!bot.Launch(home, ORBELLE_ASSETS_DIR, why)) {
      state.SkipWithError(why.c_str());
      return;
    }
    if (!window.Open("Orbelle", kScreenWidth, kScreenHeight, std::string(ORBELLE_ASSETS_DIR) + "/icon.png")) {
      state.SkipWithError(("no window: " + window.Error()).c_str());
      return;
    }
    state.SetLabel(window.Renderer());
    bot.Until([&] { return bot.Scene() != "Boot"; });
    bot.Until([&] { return bot.Dismiss(bench::kCloseButtons, 3), bot.CanTap("playButton"); }, 20, 0.5);
    bot.Step(2);
    Hold(state, "home", bot, window);

    double load = 0;
    if (!bot.EnterStage(load)) {
      bot.Tell("window: could not open the full stage");
      state.SkipWithError("the full stage did not open");
      return;
    }
    bot.Step(4);  // past the banner
    Hold(state, "board", bot, window);
    bot.Close();

    const std::string small = folder.path() + "/small";
    bot.Arrange(small, bench::StockedPlayer(bench::SmallStage()));
    if (!bot.Launch(small, ORBELLE_ASSETS_DIR, why) || !bot.EnterStage(load)) {
      state.SkipWithError("the small stage did not open");
      return;
    }
    // Its help pages, turned and closed.
    if (bot.Tap("tutorialDialog/window/buttonObject/rightButton"))
      bot.Tap("tutorialDialog/window/closeButton");
    if (!bot.PlayToClear()) {
      bot.Tell("window: the small stage did not clear");
      state.SkipWithError("the small stage did not clear");
      return;
    }
    bot.Step(1);
    Hold(state, "clear", bot, window);
    bot.Close();
  }
}
BENCHMARK(Window)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
