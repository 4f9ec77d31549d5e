// One run of the game: its data folder, log, assets and scenes set up, then frame after frame.
#pragma once

#include <optional>
#include <string>

#include "app/options.h"
#include "engine/runtime.h"
#include "platform/data_folder_lock.h"

namespace app {

class Game {
 public:
  Game() = default;
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // Sets up the run. False, with one line saying why, when it can't start.
  bool Start(const Options& options, std::string& error);
  engine::runtime::FrameCost Frame(double realSeconds);
  void Pause(bool paused);
  void Quit();

  const Options& options() const { return options_; }

 private:
  Options options_;
  std::optional<platform::DataFolderLock> lock_;
  bool started_ = false;
};

}  // namespace app
