// The game through its driver, for the benchmarks that walk the screens: a player's stored state
// arranged ahead, taps by name as a finger gives them, and what the frames of a stretch of play
// cost, scene loads included.
#pragma once

#include <nlohmann/json.hpp>

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "frame/scene_transition.h"
#include "platform/preference_store.h"
#include "server/network/url.h"
#include "temp_folder.h"

namespace bench {

using json = nlohmann::json;

// The resident set of this process, in megabytes.
inline double ResidentMb() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = 0;
      status >> kb;
      return kb / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

// The bytes that this process's heap holds in use now, in megabytes.
inline double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024); }

// What the frames of a stretch cost, as the driver counts them.
struct FrameStats {
  int frames = 0;
  double p50 = 0, p99 = 0, max = 0;
  int drawCalls = 0;
};

// One thing drawn on the screen.
struct Seen {
  std::string path, text, sprite;
  float r = 1;
  bool tappable = false;
  float tapX = 0, tapY = 0;
  bool EndsWith(std::string_view name) const { return path.ends_with(name); }
};

// Buttons that close whatever popup is on top.
inline const std::vector<std::string> kCloseButtons = {"closeButton", "okButton",   "noButton",
                                                       "laterButton", "backButton", "cancelButton"};
inline const std::string kInterstitialClose = "interstitial/panel/closeButton";

// A stage past the tutorials with the fewest tiles, to be played to its clear.
inline int SmallStage() {
  int best = 10;
  std::size_t fewest = SIZE_MAX;
  for (const MstStage& stage : MstData::Stages()) {
    if (stage.Id < 10 || stage.Id > 60) continue;
    auto tiles = static_cast<std::size_t>(std::count(stage.Data.begin(), stage.Data.end(), 'A'));
    if (tiles < fewest) fewest = tiles, best = stage.Id;
  }
  return best;
}

// A player past the tutorials with coins and items to spend, whose next stage is `stage`.
inline std::vector<std::pair<std::string_view, int>> StockedPlayer(int stage) {
  return {{UserData::PuzzleProgressKey, stage - 1},
          {UserData::TutorialCategoryKey, 8},
          {UserData::CoinKey, 50000},
          {UserData::BombKey, 3},
          {UserData::ShuffleKey, 3}};
}

class ScreenBot {
 public:
  // A player whose stored state is the given (key, value) pairs, before the launch.
  void Arrange(const std::string& dataDir, const std::vector<std::pair<std::string_view, int>>& values) {
    std::filesystem::create_directories(dataDir);
    platform::PreferenceStore store(dataDir + "/" + std::string(platform::kPrefsFileName));
    for (auto [key, value] : values) store.SetInt(key, value);
    store.Save();
  }

  // Starts the game on its own local server, as a player's launch does.
  bool Launch(const std::string& dataDir, const std::string& assetsDir, std::string& why,
              const std::string& scene = {}) {
    app::Options options;
    options.scene = scene;
    options.dataDir = dataDir;
    options.assetsDir = assetsDir;
    options.seed = 1;
    options.seeded = true;
    driver_.reset();
    driver_ = std::make_unique<app::Driver>(options);
    if (!driver_->Started()) why = driver_->StartError();
    return driver_->Started();
  }
  // Ends the run; the next launch starts a local server of its own again.
  void Close() {
    driver_.reset();
    Url::SetMain("");
  }

  json Do(const std::string& command) {
    json answer = driver_->Do(command);
    for (auto& line : answer["errors"]) errors.push_back(line.get<std::string>());
    return answer;
  }
  void Step(double seconds) { Do("step " + std::to_string(seconds)); }
  std::string Scene() { return engine::scenes::ActiveName(); }

  std::vector<Seen> Look() {
    std::vector<Seen> seen;
    json look = Do("look");
    for (auto& n : look["nodes"]) {
      Seen s;
      s.path = n["path"];
      if (n.contains("text")) s.text = n["text"];
      if (n.contains("sprite")) s.sprite = n["sprite"];
      s.r = n["color"][0];
      if (n.contains("tap")) {
        s.tappable = true;
        s.tapX = n["tap"][0], s.tapY = n["tap"][1];
      }
      seen.push_back(std::move(s));
    }
    return seen;
  }
  bool Shows(std::string_view text) {
    for (const Seen& s : Look())
      if (s.text.find(text) != std::string::npos) return true;
    return false;
  }
  bool CanTap(std::string_view name) {
    for (const Seen& s : Look())
      if (s.tappable && (s.path == name || s.EndsWith("/" + std::string(name)))) return true;
    return false;
  }
  // False when no tap reaches a node of that name within the time given (a popup may be opening).
  bool Tap(const std::string& name, double seconds = 5) {
    return Until([&] { return CanTap(name); }, seconds) && !Do("tap " + name).contains("failed");
  }
  // Taps the first node drawn right under `parent` (a path or its end) that takes taps.
  bool TapChildOf(const std::string& parent, double seconds = 5) {
    std::string under = parent + "/";
    bool tapped = false;
    Until(
        [&] {
          for (const Seen& s : Look()) {
            std::size_t at = s.path.find(under);
            if (!s.tappable || at == std::string::npos ||
                s.path.find('/', at + under.size()) != std::string::npos)
              continue;
            TapAt(s.tapX, s.tapY);
            return tapped = true;
          }
          return false;
        },
        seconds);
    return tapped;
  }
  void TapAt(float x, float y) { Do("tap " + std::to_string(x) + " " + std::to_string(y)); }
  bool Until(const std::function<bool()>& done, double seconds = 20, double every = 0.25) {
    for (double t = 0; t <= seconds; t += every) {
      if (done()) return true;
      Step(every);
    }
    return done();
  }
  // Taps whichever of the buttons can be tapped until none can; returns how many were tapped.
  int Dismiss(const std::vector<std::string>& buttons, int most = 10) {
    int tapped = 0;
    for (bool again = true; again && tapped < most;) {
      again = false;
      for (const std::string& button : buttons)
        if (CanTap(button) && Tap(button, 0)) {
          ++tapped;
          again = true;
          Step(0.6);
          break;
        }
    }
    return tapped;
  }

  // Two free faces with the same picture, when there are.
  bool TakePair() {
    std::map<std::string, std::vector<Seen>> bySprite;
    for (Seen& s : Look())
      if (s.EndsWith("/face") && s.tappable && s.r > 0.9f && s.sprite.starts_with("tile_"))
        bySprite[s.sprite].push_back(std::move(s));
    for (auto& [sprite, faces] : bySprite)
      if (faces.size() >= 2) {
        TapAt(faces[0].tapX, faces[0].tapY);
        TapAt(faces[1].tapX, faces[1].tapY);
        Step(0.6);
        return true;
      }
    return false;
  }

  // From Home, past whatever the arrival opens, into the stage; the load time goes to loadMs.
  bool EnterStage(double& loadMs) {
    if (!Until([&] { return Dismiss(kCloseButtons, 3), CanTap("playButton"); }, 20, 0.5)) return false;
    Tap("playButton");
    loadMs = TimedChange("Game");
    Stats();  // the frames of the load count under loading, not under the screen's frames
    return loadMs >= 0;
  }

  // Plays the stage to its result window, taking the continue offer (after onOffer) whenever the
  // board is stuck; false when it did not clear.
  bool PlayToClear(const std::function<void()>& onOffer = {}) {
    for (int i = 0; i < 200; ++i) {
      if (CanTap("shuffleButton")) {
        if (onOffer) onOffer();
        Tap("shuffleButton");
        Step(2);
        continue;
      }
      if (Tap(kInterstitialClose, 0)) continue;
      if (CanTap("nextButton")) return true;
      if (!TakePair()) Step(0.5);
    }
    return false;
  }

  app::Game& game() { return driver_->game(); }

  // Says on standard error why a walk stopped and what the screen shows: its texts, and what takes taps.
  void Tell(const std::string& why) {
    std::fprintf(stderr, "%s, in %s; the screen shows:\n", why.c_str(), Scene().c_str());
    for (const Seen& seen : Look())
      if (seen.tappable || !seen.text.empty())
        std::fprintf(stderr, "  %s %s %s\n", seen.tappable ? "tap" : "   ", seen.path.c_str(),
                     seen.text.c_str());
  }

  // The frames since the last call.
  FrameStats Stats() {
    json s = Do("stats");
    return {s["frames"].get<int>(), s["cpu_ms"]["p50"].get<double>(), s["cpu_ms"]["p99"].get<double>(),
            s["cpu_ms"]["max"].get<double>(), s["draw_calls"].get<int>()};
  }

  // Runs frames one by one until the scene has changed to `scene` and its overlay begins to lift,
  // and returns the wall time from the start of the frame that loaded it, in milliseconds; negative
  // when that did not happen within the time given.
  double TimedChange(std::string_view scene, double seconds = 20) {
    using Clock = std::chrono::steady_clock;
    const int frames = static_cast<int>(seconds * 60);
    std::string before = Scene();
    Clock::time_point loadStart{};
    bool loaded = false;
    for (int i = 0; i < frames; ++i) {
      auto start = Clock::now();
      driver_->Step(1);
      if (!loaded && Scene() == scene && Scene() != before) {
        loaded = true;
        loadStart = start;
      }
      if (loaded && Lifting())
        return std::chrono::duration<double, std::milli>(Clock::now() - loadStart).count();
    }
    return -1;
  }

  std::vector<std::string> errors;

 private:
  static bool Lifting() {
    SceneTransition* overlay = SceneTransition::Instance();
    return !overlay || !overlay->canvasGroup || overlay->canvasGroup->Alpha() < 1;
  }

  std::unique_ptr<app::Driver> driver_;
};

}  // namespace bench
