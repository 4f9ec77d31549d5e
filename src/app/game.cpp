#include "app/game.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/screen.h"
#include "engine/sprite.h"
#include "scenes/scenes.h"

namespace app {
namespace {

constexpr std::size_t kLogBytes = 1 << 20;

bool Writable(const std::string& dir) {
  std::string probe = dir + "/.write-probe";
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

}  // namespace

Game::~Game() {
  if (started_) engine::scenes::Shutdown();
}

bool Game::Start(const Options& options, std::string& error) {
  options_ = options;
  std::error_code ec;
  std::filesystem::create_directories(options.dataDir, ec);
  if (!std::filesystem::is_directory(options.dataDir, ec) || !Writable(options.dataDir)) {
    error = "the data folder " + options.dataDir + " can't be written";
    return false;
  }
  if (!std::filesystem::is_directory(options.assetsDir, ec)) {
    error = "the asset folder " + options.assetsDir + " is missing; build the game with ./run";
    return false;
  }
  engine::log::OpenFile(options.dataDir + "/orbelle.log", kLogBytes);
  engine::log::SetEcho(options.debug);
  engine::log::Info("Orbelle starts: data {}, screen {}x{}", options.dataDir, options.screenWidth,
                    options.screenHeight);

  engine::screen::SetSize(options.screenWidth, options.screenHeight);
  engine::random::Seed(options.seeded
                           ? options.seed
                           : static_cast<std::uint64_t>(engine::clock::Now().time_since_epoch().count()));
  float scale = static_cast<float>(options.screenWidth) / engine::screen::kDesignSize.x;
  if (engine::sprites::LoadFolder(options.assetsDir + "/atlases", scale) == 0)
    engine::log::Warning("No sprite atlases were found in {}/atlases", options.assetsDir);

  scenes::RegisterAll();
  engine::runtime::Init();
  started_ = engine::scenes::LoadNow(scenes::kBootScene);
  if (!started_) error = "the boot scene could not be built";
  return started_;
}

engine::runtime::FrameCost Game::Frame(double realSeconds) { return engine::runtime::Frame(realSeconds); }

void Game::Pause(bool paused) { engine::runtime::Pause(paused); }

void Game::Quit() { engine::runtime::Quit(); }

}  // namespace app
