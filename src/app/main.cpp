// orbelle: the game in a desktop window.
#include <chrono>
#include <cstdio>
#include <thread>

#include "app/game.h"
#include "app/options.h"
#include "engine/audio/audio.h"
#include "engine/draw/render.h"
#include "engine/draw/window.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv, false);
  if (!parsed.options) {
    std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  const app::Options& options = *parsed.options;

  engine::Window window;
  app::Game game;
  std::string error;
  if (!game.Start(options, error)) {
    std::fprintf(stderr, "orbelle: %s\n", error.c_str());
    return 1;
  }
  if (!window.Open("Orbelle", options.screenWidth, options.screenHeight, options.assetsDir + "/icon.png")) {
    std::fprintf(stderr, "orbelle: no window can be opened (is there a display?): %s\n",
                 window.Error().c_str());
    return 1;
  }

  engine::audio::Open();

  using Clock = std::chrono::steady_clock;
  constexpr auto kFrame = std::chrono::microseconds(16667);
  auto last = Clock::now();
  auto next = last;
  bool paused = false;
  while (true) {
    engine::Window::Events events = window.Pump();
    if (events.quit) break;
    if (events.paused && !paused) {
      paused = true;
      game.Pause(true);
    }
    if (events.resumed && paused) {
      paused = false;
      game.Pause(false);
      last = Clock::now();
    }
    if (paused) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
      continue;
    }
    auto now = Clock::now();
    game.Frame(std::chrono::duration<double>(now - last).count());
    last = now;
    window.Present(engine::render::Last());
    next += kFrame;
    now = Clock::now();
    if (next < now) next = now;
    std::this_thread::sleep_until(next);
  }
  game.Quit();
  engine::audio::Close();
  return 0;
}
