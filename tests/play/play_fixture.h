// Whole plays of the game through the driver, as a player meets them: the test sees only what is on
// the screen (the texts, pictures and colours drawn, and where a tap lands) and taps like a finger.
// The game talks to a local server in the same process, whose records tell what was reported.
#pragma once

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/driver.h"
#include "engine/clock.h"
#include "local_server/local_server.h"
#include "local_server/server_store.h"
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
  bool EndsWith(const std::string& name) const {
    return path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0;
  }
  // A piece's face that a tap takes now and that is drawn free (white, not greyed).
  bool FreeFace() const {
    return EndsWith("/face") && tappable && r > 0.9f && (sprite.starts_with("tile_") || sprite == "object_l");
  }
};

class PlayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LANG", "en_US.UTF-8", 1);
    std::string why;
    server = local_server::LocalServer::Start({.dataDir = testenv::DataDir() + "/server",
                                               .contentFile = testenv::AssetsDir() + "/data/server.json",
                                               .clock = [] { return engine::clock::Now(); }},
                                              why);
    ASSERT_TRUE(server) << why;
  }
  void TearDown() override {
    driver.reset();
    server.reset();
  }

  // Starts the game on its data folder, as a new player or as the one of an earlier launch.
  void Launch(int seed = 1) {
    app::Options options;
    options.dataDir = testenv::DataDir() + "/game";
    options.server = server->BaseAddress();
    options.assetsDir = testenv::AssetsDir();
    options.seed = static_cast<std::uint64_t>(seed);
    options.seeded = true;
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

  std::vector<Seen> Look() {
    std::vector<Seen> seen;
    json look = Do("look");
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
  // A text on the screen, whole or as a part of one.
  bool Shows(const std::string& text) {
    for (const Seen& s : Look())
      if (!s.text.empty() && s.text.find(text) != std::string::npos && s.a > 0.05f) return true;
    return false;
  }
  // Whether a tap reaches the node named so (the end of its path).
  bool CanTap(const std::string& name) {
    for (const Seen& s : Look())
      if (s.tappable && (s.path == name || s.EndsWith("/" + name))) return true;
    return false;
  }
  // Steps until the condition holds; false after the limit.
  bool Until(const std::function<bool()>& done, double seconds = 30, double every = 0.25) {
    for (double t = 0; t <= seconds; t += every) {
      if (done()) return true;
      Step(every);
    }
    return done();
  }
  bool UntilShows(const std::string& text, double seconds = 30) {
    return Until([&] { return Shows(text); }, seconds);
  }
  void Tap(const std::string& name) {
    json answer = Do("tap " + name);
    EXPECT_FALSE(answer.contains("failed")) << answer.dump();
  }
  void TapAt(float x, float y) { Do("tap " + std::to_string(x) + " " + std::to_string(y)); }
  void TapSeen(const Seen& s) { TapAt(s.tapX, s.tapY); }

  // Two free faces with the same picture, in the order drawn.
  std::optional<std::pair<Seen, Seen>> FreePair() {
    std::map<std::string, std::vector<Seen>> bySprite;
    for (const Seen& s : Look())
      if (s.FreeFace()) bySprite[s.sprite].push_back(s);
    for (auto& [sprite, faces] : bySprite)
      if (faces.size() >= 2) return std::pair{faces[0], faces[1]};
    return std::nullopt;
  }
  // Takes one free pair and lets its chain play; false when none turned up within a few seconds.
  bool TakePair() {
    std::optional<std::pair<Seen, Seen>> pair;
    Until([&] { return (pair = FreePair()).has_value(); }, 3);
    if (!pair) return false;
    TapSeen(pair->first);
    TapSeen(pair->second);
    Step(0.6);
    return true;
  }
  // Takes free pairs until the board is cleared or no pair is left; true when it was cleared.
  bool PlayOut(const std::string& cleared = "Clear!") {
    for (int i = 0; i < 400; ++i) {
      if (Shows(cleared)) return true;
      if (!TakePair()) return Shows(cleared);
    }
    return false;
  }

  // What the server was told, by the one player of the run.
  std::vector<local_server::StageResultRow> Reports() {
    auto lock = server->Lock();
    return server->Store().StageResults(kPlayer);
  }
  std::vector<std::string> CoinHistory() {
    auto lock = server->Lock();
    return server->Store().CoinHistory(kPlayer);
  }

  static constexpr std::int64_t kPlayer = 1;
  std::unique_ptr<local_server::LocalServer> server;
  std::unique_ptr<app::Driver> driver;
  std::vector<std::string> errors;
};

}  // namespace playtest
