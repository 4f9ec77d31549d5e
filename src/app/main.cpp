// orbelle: the game in a desktop window.
#include <cstdio>

#include "app/game.h"
#include "app/options.h"
#include "app/window_loop.h"
#include "engine/audio/audio.h"
#include "engine/draw/window.h"

int main(int argc, char** argv) {
  app::ParseResult parsed = app::ParseOptions(argc, argv, false);
  if (!parsed.options) {
    // Help and version text come with exit code 0 and go to stdout; a parse error comes with 2 and
    // goes to stderr.
    std::fprintf(parsed.exitCode ? stderr : stdout, "%s\n", parsed.message.c_str());
    return parsed.exitCode;
  }
  const app::Options& options = *parsed.options;

  // Locals are destroyed in reverse order, so the loop goes first, then the game, and the window
  // outlives both.
  engine::Window window;
  app::Game game;
  std::string error;
  if (!game.Start(options, error)) {
    std::fprintf(stderr, "orbelle: %s\n", error.c_str());
    return 1;
  }
  // The game has started by now, so a failed start ends the run before a window opens.
  if (!window.Open("Orbelle", options.screenWidth, options.screenHeight, options.assetsDir + "/icon.png")) {
    std::fprintf(stderr, "orbelle: no window can be opened (is there a display?): %s\n",
                 window.Error().c_str());
    return 1;
  }

  engine::audio::Open();

  app::WindowLoop loop(game, window);
  while (!loop.Run().quit) {
  }
  game.Quit();
  engine::audio::Close();
  return 0;
}
