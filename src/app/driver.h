// The test driver: the game without a window on a clock that moves 1/60 s a frame, taking one
// command at a time and answering each with one JSON object.
#pragma once

#include <nlohmann/json.hpp>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/game.h"
#include "app/options.h"

namespace app {

class Driver {
 public:
  explicit Driver(const Options& options);
  ~Driver();

  bool Started() const { return started_; }
  const std::string& StartError() const { return startError_; }

  // One command (see --help of orbelle-drive); the answer always has "scene", "sounds", "errors",
  // and "failed" with a reason when the command could not be done.
  nlohmann::json Do(std::string_view command);
  // A text that is not UTF-8 (a command's own bytes, a label's) goes out with U+FFFD in its place.
  std::string Command(std::string_view line) {
    return Do(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  // For tests: frames of 1/60 s.
  void Step(int frames);
  Game& game() { return game_; }

  static const char* Help();

 private:
  struct Tap;
  void Frame();
  bool TapAt(float x, float y, int button);
  nlohmann::json Look();
  std::vector<Tap> Tappable();

  Game game_;
  bool started_ = false;
  std::string startError_;
  int logListener_ = 0;
  std::vector<std::string> errors_;
  std::vector<double> cpuMs_;
  std::size_t maxBatches_ = 0;
  int frames_ = 0;
  std::int64_t commitsAtStats_ = 0;
  std::chrono::steady_clock::time_point lastFrame_;
};

}  // namespace app
