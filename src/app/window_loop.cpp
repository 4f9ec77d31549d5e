/*
 * Run handles the window's events first, so a quit or a pause takes effect before any frame runs.
 * A running turn then passes the elapsed time to the game, presents the picture and sleeps until
 * the deadline in next_.
 */
#include "app/window_loop.h"

#include <thread>

#include "engine/draw/render.h"

namespace app {
namespace {

constexpr auto kFrame = std::chrono::microseconds(16667);
constexpr auto kMinimisedWait = std::chrono::milliseconds(50);

}  // namespace

WindowLoop::WindowLoop(Game& game, engine::Window& window)
    : game_(game), window_(window), last_(Clock::now()), next_(last_) {}

WindowLoop::Turn WindowLoop::Run() {
  Turn turn;
  auto start = Clock::now();
  engine::Window::Events events = window_.Pump();
  if (events.quit) {
    turn.quit = true;
    return turn;
  }
  if (events.paused && !paused_) {
    paused_ = true;
    game_.Pause(true);
  }
  if (events.resumed && paused_) {
    paused_ = false;
    game_.Pause(false);
    // Without this reset the next frame would be handed the whole pause as elapsed time.
    last_ = Clock::now();
  }
  if (paused_) {
    std::this_thread::sleep_for(kMinimisedWait);
    return turn;
  }
  auto now = Clock::now();
  game_.Frame(std::chrono::duration<double>(now - last_).count());
  last_ = now;
  turn.ran = true;
  turn.presented = window_.Present(engine::render::Last());
  now = Clock::now();
  turn.wallMs = std::chrono::duration<double, std::milli>(now - start).count();
  next_ += kFrame;
  // A late turn moves the deadline to now, so that later frames do not rush to catch up.
  if (next_ < now) next_ = now;
  std::this_thread::sleep_until(next_);
  return turn;
}

}  // namespace app
