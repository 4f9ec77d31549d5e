/*
 * Brings the game up in a fixed order and then passes frames, pauses and quitting on to the engine
 * runtime. Start locks the data folder, opens log, preferences and settings, picks a server, loads
 * the assets and enters the boot scene. A failed lock, asset folder or boot scene ends it with a
 * reason in error; a missing preference file, local server or atlas is only logged.
 */
#include "app/game.h"

#include <filesystem>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "local_server/local_server.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/network.h"
#include "platform/preference_store.h"
#include "platform/settings.h"
#include "puzzle/developer_stage_list.h"
#include "scenes/scenes.h"
#include "server/network/url.h"
#include "startup/main_manager.h"

namespace app {
namespace {

constexpr std::size_t kLogBytes = 1 << 20;

}  // namespace

Game::Game() = default;

// Scenes are shut down before the members go, so the local server and the folder lock still exist
// while they end.
Game::~Game() {
  if (started_) engine::scenes::Shutdown();
}

// A server from the options wins over an address that is already set, and the local server is
// started only when there is neither. If it can't start, the main address stays unset.
void Game::ChooseServer() {
  if (!options_.server.empty()) {
    Url::SetMain(options_.server);
    return;
  }
  if (Url::HasMain()) return;
  std::string why;
  // The server gets the engine's clock, so its time follows when a driver sets or shifts that
  // clock.
  localServer_ = local_server::LocalServer::Start({.dataDir = options_.dataDir + "/local_server",
                                                   .contentFile = options_.assetsDir + "/data/server.json",
                                                   .clock = [] { return engine::clock::Now(); }},
                                                  why);
  if (!localServer_) {
    engine::log::Error("The local game server cannot start, so the game plays without one: {}", why);
    return;
  }
  Url::SetMain(localServer_->BaseAddress());
  engine::log::Info("The game server is the local one at {}", localServer_->BaseAddress());
}

bool Game::Start(const Options& options, std::string& error) {
  options_ = options;
  std::error_code ec;
  // Taken before anything is written to the folder, since the log, the preferences and the local
  // server all keep files there.
  lock_ = platform::DataFolderLock::Take(options.dataDir, error);
  if (!lock_) return false;
  if (!std::filesystem::is_directory(options.assetsDir, ec)) {
    error = "the asset folder " + options.assetsDir + " is missing; build the game with ./run";
    return false;
  }
  engine::log::OpenFile(options.dataDir + "/orbelle.log", kLogBytes);
  engine::log::SetEcho(options.debug);
  engine::log::Info("Orbelle starts: data {}, screen {}x{}", options.dataDir, options.screenWidth,
                    options.screenHeight);

  platform::device::SetDataFolder(options.dataDir);
  // The developer files lie with the player's data.
  Orbelle::Game::Data::SetFilePath(options.dataDir);
  frame::SetAssetFolder(options.assetsDir);
  if (!platform::OpenPrefs(options.dataDir))
    engine::log::Error("The preference store has no file; nothing will be kept");
  platform::settings::Load(options.assetsDir + "/data/settings.json");
  platform::network::SetOffline(options.offline);
  // Needs options_ and comes after the log is opened, so that a failed server start is written to
  // the file.
  ChooseServer();

  engine::screen::SetSize(options.screenWidth, options.screenHeight);
  // Without a given seed the clock's ticks are used; under the driver's manual clock those are the
  // same in every run.
  engine::random::Seed(options.seeded
                           ? options.seed
                           : static_cast<std::uint64_t>(engine::clock::Now().time_since_epoch().count()));
  // Only the width counts: a screen twice as wide as the design loads sprites at scale 2, whatever
  // its height.
  float scale = static_cast<float>(options.screenWidth) / engine::screen::kDesignSize.x;
  if (engine::sprites::LoadFolder(options.assetsDir + "/atlases", scale) == 0)
    engine::log::Warning("No sprite atlases were found in {}/atlases", options.assetsDir);
  engine::audio::LoadFolder(options.assetsDir + "/sounds");

  MainManager::SetSettings({.firstScene = options.scene, .debug = options.debug});
  // The scenes must be registered before the boot scene is loaded further down.
  scenes::RegisterAll();
  engine::runtime::Init();
  // Answers are polled as part of a frame, so their handling keeps step with the game's other
  // input.
  engine::frame::AddSystem(engine::frame::Phase::Input, [] { platform::http::Poll(); });
  started_ = engine::scenes::LoadNow(scenes::kBootScene);
  if (!started_) error = "the boot scene could not be built";

  return started_;
}

engine::runtime::FrameCost Game::Frame(double realSeconds) { return engine::runtime::Frame(realSeconds); }

void Game::Pause(bool paused) {
  // In the background the music holds its place, as on a phone.
  if (paused)
    engine::audio::PauseMusic();
  else
    engine::audio::ResumeMusic();
  engine::runtime::Pause(paused);
}

// Saving comes last, so that preferences changed while the runtime quits are written too.
void Game::Quit() {
  engine::runtime::Quit();
  platform::Prefs().Save();
}

}  // namespace app
