// Whole plays of the game through the driver, as a player meets them: the test sees only what is on
// the screen (the texts, pictures and colours drawn, and where a tap lands) and taps like a finger.
// The game talks to a local server in the same process, whose records tell what was reported. A
// returning player's stored state may be arranged before the launch, as an earlier run would have
// left it.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "local_server/local_server.h"
#include "local_server/server_store.h"
#include "platform/preference_store.h"
#include "support/test_env.h"

namespace playtest {

using json = nlohmann::json;

// One thing drawn on the screen.
struct Seen {
  std::string path, text, sprite;
  float x = 0, y = 0, w = 0, h = 0;  // screen pixels from the top left
  float r = 1, g = 1, b = 1, a = 1;
  bool tappable = false;
  float tapX = 0, tapY = 0;
  bool EndsWith(std::string_view name) const {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
  }
  // A face of a tile that a tap takes now and that is drawn free (white, not greyed).
  bool FreeFace() const { return EndsWith("/face") && tappable && r > 0.9f && sprite.starts_with("tile_"); }
};

// What the driver's look answered, in the order drawn.
inline std::vector<Seen> Parse(const json& look) {
  std::vector<Seen> seen;
  for (auto& n : look["nodes"]) {
    Seen s;
    s.path = n["path"];
    if (n.contains("text")) s.text = n["text"];
    if (n.contains("sprite")) s.sprite = n["sprite"];
    s.x = n["rect"][0], s.y = n["rect"][1], s.w = n["rect"][2], s.h = n["rect"][3];
    s.r = n["color"][0], s.g = n["color"][1], s.b = n["color"][2], s.a = n["color"][3];
    if (n.contains("tap")) {
      s.tappable = true;
      s.tapX = n["tap"][0], s.tapY = n["tap"][1];
    }
    seen.push_back(std::move(s));
  }
  return seen;
}

// How a stretch of play ended.
enum class End { Cleared, Stuck, Impossible, Failed, Nothing };

// Texts the screens show, in English.
inline constexpr const char* kClear = "Clear!";
inline constexpr const char* kStuck = "Out of moves!";
inline constexpr const char* kImpossible = "No shuffle can help";
inline constexpr const char* kFailed = "So close!";

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LANG", "en_US.UTF-8", 1);
    NewPlayer();
  }
  void TearDown() override {
    driver.reset();
    server.reset();
  }

  // A player of their own, on a server of their own.
  void NewPlayer() {
    driver.reset();
    server.reset();
    // The first player of the process keeps the plain folder names, which tests may arrange ahead.
    static int runs = 0;
    std::string suffix = ++runs == 1 ? "" : std::to_string(runs);
    gameDir_ = testenv::DataDir() + "/game" + suffix;
    serverDir_ = testenv::DataDir() + "/server" + suffix;
  }
  // What a returning player has stored, before the launch: (key, value) pairs of the player state.
  void Arrange(const std::vector<std::pair<std::string_view, int>>& values) {
    std::filesystem::create_directories(gameDir_);
    platform::PreferenceStore store(gameDir_ + "/" + std::string(platform::kPrefsFileName));
    for (auto [key, value] : values) store.SetInt(key, value);
    ASSERT_TRUE(store.Save());
  }
  // A player who has cleared stages up to `progress` and left the guided tutorials behind.
  void ArrangeReturning(int progress, std::vector<std::pair<std::string_view, int>> more = {}) {
    more.emplace_back(UserData::PuzzleProgressKey, progress);
    more.emplace_back(UserData::TutorialCategoryKey, kTutorialsDone);
    Arrange(more);
  }

  // The player's server, on the game's clock.
  void StartServer() {
    std::string why;
    server = local_server::LocalServer::Start({.dataDir = serverDir_,
                                               .contentFile = testenv::AssetsDir() + "/data/server.json",
                                               .clock = [] { return engine::clock::Now(); }},
                                              why);
    ASSERT_TRUE(server) << why;
  }

  // debug: as with --debug, the developer panels show.
  void Launch(int seed = 1, bool debug = false) {
    if (!server) StartServer();
    if (HasFatalFailure()) return;
    app::Options options;
    options.dataDir = gameDir_;
    options.server = server->BaseAddress();
    options.assetsDir = testenv::AssetsDir();
    options.seed = static_cast<std::uint64_t>(seed);
    options.seeded = true;
    options.debug = debug;
    if (adjust) adjust(options);
    driver.reset();
    driver = std::make_unique<app::Driver>(options);
    ASSERT_TRUE(driver->Started()) << driver->StartError();
  }

  json Do(const std::string& command) {
    json answer = driver->Do(command);
    if (answer.contains("errors"))
      for (auto& line : answer["errors"]) errors.push_back(line.get<std::string>());
    return answer;
  }
  void Step(double seconds) { Do("step " + std::to_string(seconds)); }
  std::string Scene() { return Do("step 0")["scene"].get<std::string>(); }

  std::vector<Seen> Look() { return Parse(Do("look")); }
  // A text on the screen, whole or as a part of one.
  bool Shows(std::string_view text) {
    for (const Seen& s : Look())
      if (!s.text.empty() && s.text.find(text) != std::string::npos && s.a > 0.05f) return true;
    return false;
  }
  // The text of the node whose path ends with name; empty when none is drawn.
  std::string TextOf(std::string_view name) {
    for (const Seen& s : Look())
      if (s.EndsWith(name)) return s.text;
    return {};
  }
  // The sprite shown by the node whose path ends with name.
  std::optional<Seen> Find(std::string_view name) {
    for (const Seen& s : Look())
      if (s.EndsWith(name)) return s;
    return std::nullopt;
  }
  bool CanTap(std::string_view name) {
    for (const Seen& s : Look())
      if (s.tappable && (s.path == name || s.EndsWith("/" + std::string(name)))) return true;
    return false;
  }
  bool Until(const std::function<bool()>& done, double seconds = 30, double every = 0.25) {
    for (double t = 0; t <= seconds; t += every) {
      if (done()) return true;
      Step(every);
    }
    return done();
  }
  bool UntilShows(std::string_view text, double seconds = 30) {
    return Until([&] { return Shows(text); }, seconds);
  }
  void Tap(const std::string& name) {
    json answer = Do("tap " + name);
    EXPECT_FALSE(answer.contains("failed")) << answer.dump();
  }
  void TapAt(float x, float y) { Do("tap " + std::to_string(x) + " " + std::to_string(y)); }
  void TapSeen(const Seen& s) { TapAt(s.tapX, s.tapY); }

  // Taps the first button that takes or closes what the arrival at Home opened; false when none shows.
  bool TapPastArrival() {
    for (const char* button : {"getButton", "okButton", "closeButton", "laterButton", "noButton"})
      if (CanTap(button)) {
        Tap(button);
        return true;
      }
    return false;
  }

  // From Home, past whatever the arrival opens, into the next stage; true once its board is in play.
  bool Play() {
    bool pressed = Until(
        [&] {
          if (CanTap("playButton")) return true;
          TapPastArrival();
          return false;
        },
        30, 0.5);
    if (!pressed) return false;
    Tap("playButton");
    // In play once the goal banner has gone (a tutorial's filter may lie over the pause button).
    bool started = Until([&] {
      Settle();
      return Scene() == "Game" && Find("levelText") && !Shows("Goals for this stage");
    });
    Step(0.5);
    return started;
  }
  // Closes the interstitial and the help pages when they are up.
  bool Settle() {
    for (const char* name : {"interstitial/panel/closeButton", "tutorialDialog/window/closeButton"})
      if (CanTap(name)) {
        Tap(name);
        Step(0.6);
        return true;
      }
    return false;
  }

  using Pairs = std::vector<std::pair<Seen, Seen>>;
  // Every two free faces with the same picture, in the order drawn.
  Pairs FreePairs() {
    std::map<std::string, std::vector<Seen>> bySprite;
    for (const Seen& s : Look())
      if (s.FreeFace()) bySprite[s.sprite].push_back(s);
    Pairs pairs;
    for (auto& [sprite, faces] : bySprite)
      if (faces.size() >= 2) pairs.emplace_back(faces[0], faces[1]);
    return pairs;
  }
  // Takes one free pair, the first or one the chooser picks, and lets its chain play.
  bool TakePair(std::mt19937* chooser = nullptr) {
    Pairs pairs;
    Until([&] { return !(pairs = FreePairs()).empty(); }, 2);
    if (pairs.empty()) return false;
    std::size_t i = chooser ? std::uniform_int_distribution<std::size_t>(0, pairs.size() - 1)(*chooser) : 0;
    TapSeen(pairs[i].first);
    TapSeen(pairs[i].second);
    Step(0.6);
    return true;
  }
  // Takes pairs until the play reaches an ending, a stuck board or its tutorial's tap step.
  End PlayOn(std::mt19937* chooser = nullptr) {
    for (int i = 0; i < 600; ++i) {
      if (Settle()) continue;
      if (Shows(kClear)) return End::Cleared;
      if (Shows(kImpossible)) return End::Impossible;
      if (Shows(kStuck)) return End::Stuck;
      if (Shows(kFailed)) return End::Failed;
      if (!TakePair(chooser)) TapAt(360, 640);  // a tutorial step that waits for a tap
    }
    return End::Nothing;
  }
  // Plays to the clear, paying the continue offer whenever the board is stuck.
  bool PlayToClear() {
    for (int i = 0; i < 20; ++i) {
      End end = PlayOn();
      if (end == End::Cleared) return true;
      if (end != End::Stuck) return false;
      Tap("shuffleButton");
      Until([&] { return !Shows(kStuck); }, 5);
    }
    return false;
  }
  // Plays with the chooser from the start until the board is stuck; false when it was cleared.
  bool PlayUntilStuck(std::mt19937& chooser) { return PlayOn(&chooser) == End::Stuck; }

  // Quits the stage from the pause menu, losing its life.
  void Quit() {
    Tap("pauseButton");
    Step(0.8);
    Tap("quitButton");
    Step(0.8);
    Tap("yesButton");
    ASSERT_TRUE(Until([&] { return Scene() != "Game"; }));
  }
  // Goes on from the clear window to Home.
  void Next() {
    ASSERT_TRUE(Until([&] {
      Settle();
      return CanTap("nextButton");
    }));
    Tap("nextButton");
    ASSERT_TRUE(Until([&] { return Scene() != "Game"; }));
    Step(2);
  }

  // The counters of the Home screen.
  std::string Lives() { return TextOf("lifeCounter/value"); }
  std::string Coins() { return TextOf("coinCounter/value"); }
  std::string Deposit() { return TextOf("depositNumText"); }

  // What the server was told by the player of this run.
  std::vector<local_server::StageResultRow> Reports() {
    auto lock = server->Lock();
    return server->Store().StageResults(kPlayer);
  }
  std::vector<std::string> CoinHistory() {
    auto lock = server->Lock();
    return server->Store().CoinHistory(kPlayer);
  }
  // Waits for the reports that were sent to have arrived.
  std::vector<local_server::StageResultRow> ReportsWhen(std::size_t count) {
    Until([&] { return Reports().size() >= count; }, 10);
    return Reports();
  }

  // Changes the options of every later launch (another server address, the developer buttons).
  std::function<void(app::Options&)> adjust;

  static constexpr std::int64_t kPlayer = 1;  // the first and only player of a run's server
  static constexpr int kTutorialsDone = 8;
  std::unique_ptr<local_server::LocalServer> server;
  std::unique_ptr<app::Driver> driver;
  std::vector<std::string> errors;

 private:
  std::string gameDir_, serverDir_;
};

}  // namespace playtest
