// The game in its window, a turn at a time: the window's events, one frame, its picture shown, and a
// wait for the next sixtieth of a second. The program runs it until the window closes; the window
// benchmark runs the same turns and times them.
#pragma once

#include <chrono>

#include "app/game.h"
#include "engine/draw/window.h"

namespace app {

class WindowLoop {
 public:
  WindowLoop(Game& game, engine::Window& window);

  struct Turn {
    bool quit = false;
    bool ran = false;        // a frame ran (none while the window is minimised)
    bool presented = false;  // the window was given a new picture
    double wallMs = 0;       // from reading the input to the present
  };
  Turn Run();

 private:
  using Clock = std::chrono::steady_clock;
  Game& game_;
  engine::Window& window_;
  Clock::time_point last_, next_;
  bool paused_ = false;
};

}  // namespace app
