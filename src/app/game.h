// One run of the game: its data folder, log, assets and scenes set up, then frame after frame.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "app/options.h"
#include "engine/core/runtime.h"
#include "platform/data_folder_lock.h"

namespace local_server {
class LocalServer;
}

namespace app {

class Game {
 public:
  Game();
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
  // The --server option, else the settings' address, else a local server inside this process.
  void ChooseServer();

  Options options_;
  std::optional<platform::DataFolderLock> lock_;
  std::unique_ptr<local_server::LocalServer> localServer_;  // stops before the folder's lock is let go
  bool started_ = false;
};

}  // namespace app
