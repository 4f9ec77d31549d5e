/*
 * Loads platform::settings from JSON files and checks that a path that is absent or of another
 * type gives the caller's fallback and a warning. Load() fills state shared by the free functions,
 * so each test loads its own file before it reads.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/test_env.h"

namespace {

namespace settings = platform::settings;

struct Warnings {
  std::vector<std::string> lines;
  // lines has to be declared before id: the listener is added while the members are initialised,
  // and lines must already exist.
  int id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Warning) lines.emplace_back(line);
  });
  ~Warnings() { engine::log::RemoveListener(id); }
};

std::string WriteSettings(const std::string& json) {
  std::string path = testenv::DataDir() + "/settings.json";
  std::ofstream(path) << json;
  return path;
}

TEST(Settings, ReadsTypedValuesByPathAndFallsBackOnceWithALogLine) {
  ASSERT_TRUE(settings::Load(WriteSettings(
      R"({"server": {"testing": true, "production": "https://game.test", "retries": 3, "wait": 1.5},
          "store_page": 7})")));
  Warnings warnings;
  EXPECT_TRUE(settings::Flag("server.testing"));
  EXPECT_EQ(settings::Text("server.production"), "https://game.test");
  EXPECT_EQ(settings::Int("server.retries"), 3);
  EXPECT_EQ(settings::Number("server.wait"), 1.5);
  EXPECT_TRUE(warnings.lines.empty());

  EXPECT_EQ(settings::Text("server.test", "none"), "none");
  EXPECT_EQ(settings::Text("server.test", "none"), "none");
  EXPECT_EQ(settings::Text("store_page", "shop"), "shop") << "a number is no text";
  EXPECT_EQ(settings::Int("server.production.deeper", 9), 9);
  // Four reads and three lines: server.test was asked for twice, store_page has the wrong type,
  // and server.production is a text with nothing below it.
  EXPECT_EQ(warnings.lines.size(), 3u) << "one line a key";
}

TEST(Settings, AMissingOrBrokenFileGivesDefaults) {
  Warnings warnings;
  // The second file stops in the middle of its object, so it exists but does not parse.
  for (const std::string& path : {testenv::DataDir() + "/absent.json", WriteSettings("{\"server\": ")}) {
    EXPECT_FALSE(settings::Load(path)) << path;
    EXPECT_EQ(settings::Text("server.production", "local"), "local");
  }
  EXPECT_GE(warnings.lines.size(), 2u);
}

TEST(Settings, TheShippedFileNamesNoService) {
  Warnings warnings;
  ASSERT_TRUE(settings::Load(testenv::AssetsDir() + "/data/settings.json"));
  // The "?" and the true below are fallbacks that would fail the checks, so a key missing from the
  // file is caught too.
  for (const char* key :
       {"server.production", "server.test", "store_page", "support.mail_address", "support.webmail_domain",
        "ads.interstitial.android", "ads.interstitial.test", "ads.video.android", "ads.video.test",
        "analytics.endpoint", "analytics.tracking_id", "analytics.attribution_event_token"})
    EXPECT_EQ(settings::Text(key, "?"), "") << key;
  EXPECT_FALSE(settings::Flag("server.testing", true));
  EXPECT_TRUE(warnings.lines.empty()) << warnings.lines.front();
}

}  // namespace
