/*
 * Runs the login-window measurement, the consent step, the web analytics hits and the install
 * referrer read through their public calls, and checks the traces they leave. Those traces are
 * lines in the log, keys in the preferences, bodies received by a loopback HTTP server and nodes
 * in the scene tree. Time is moved by shifting the engine clock, so hours pass without waiting.
 * Requests and coroutines advance on the test's own thread, so the tests that need them poll HTTP
 * or run frames in a loop with an upper bound.
 */
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "analytics/att_manager.h"
#include "analytics/continuous_measurement.h"
#include "analytics/install_referrer.h"
#include "analytics/web_analytics.h"
#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/screen.h"
#include "frame/asset_folder.h"
#include "platform/device.h"
#include "platform/http.h"
#include "platform/install_referrer_service.h"
#include "platform/preference_store.h"
#include "platform/settings.h"
#include "scenes/scenes.h"
#include "support/log_lines.h"
#include "support/loopback.h"
#include "support/test_env.h"

namespace {

using namespace std::chrono_literals;
using Orbelle::Analytics::ContinuousMeasurement;
using Orbelle::Analytics::WebAnalytics;
using Orbelle::Analytics::WebAnalyticsManager;
using Trevik::InstallReferrer::InstallReferrerManager;

// The text counted in the log; it ends in the name given to FromHours, which also begins both
// preference keys.
constexpr const char* kEvent = "Analytics: event Login_8_24";

// The steps share one first time, taken at offset 0. At 7 h 59 min the window is still shut, at 8
// h the event is logged, and at 9 h and 20 h the count stays 1 because the measurement is already
// finished.
TEST(Retention, TheEventComesOnceOnARunInsideTheWindow) {
  testenv::LogLines log;
  // Builds a new measurement for every call, as a new run of the game would, so the first time and
  // the finished mark have to come back from the preferences and not from the object.
  auto measure = [] { ContinuousMeasurement::FromHours(8, 24, "Login_8_24", std::nullopt).Measure(); };
  struct Step {
    // Total shift from the real time, not the gap since the previous step.
    std::chrono::seconds at;
    int events;
  } steps[] = {{0s, 0}, {7h + 59min, 0}, {8h, 1}, {9h, 1}, {20h, 1}};
  for (const auto& step : steps) {
    engine::clock::SetOffset(step.at);
    measure();
    EXPECT_EQ(log.Count(kEvent), step.events) << step.at.count();
  }
  // Finishing sets the flag but leaves the first time in place; only Delete, tested below, takes
  // both away.
  EXPECT_EQ(platform::Prefs().GetInt("Login_8_24.IsFinish"), 1);
  EXPECT_FALSE(platform::Prefs().GetString("Login_8_24.FirstTime").empty());
}

// The first Measure fixes the first time; 33 h and 100 h later the window has gone by. Missing it
// must not count as finishing, so IsFinish still reads 0 after both late calls.
TEST(Retention, ARunAfterTheWindowNeverLogsAndTheMeasurementStaysOpen) {
  testenv::LogLines log;
  ContinuousMeasurement measurement = ContinuousMeasurement::FromHours(8, 24, "Login_8_24", std::nullopt);
  measurement.Measure();
  engine::clock::SetOffset(33h);
  measurement.Measure();
  engine::clock::SetOffset(100h);
  measurement.Measure();
  EXPECT_EQ(log.Count(kEvent), 0);
  EXPECT_EQ(platform::Prefs().GetInt("Login_8_24.IsFinish"), 0);
}

TEST(Retention, AFirstTimeThatCannotBeReadFailsTheMeasurement) {
  ::setenv("LANG", "en_US.UTF-8", 1);
  // Plants a first time that no reader accepts, so Measure has a stored value to parse and cannot
  // simply write a new one.
  platform::Prefs().SetString("Login_8_24.FirstTime", "yesterday");
  try {
    ContinuousMeasurement::FromHours(8, 24, "Login_8_24", std::nullopt).Measure();
    // FAIL returns from the test and throws nothing by default, so a Measure that succeeds is
    // reported here and does not reach the catch below.
    FAIL() << "no failure";
  } catch (const std::exception& e) {
    // The whole message is compared, with the rejected text and the language name that follows
    // from LANG.
    EXPECT_STREQ(e.what(), "Failed DateTime.Parse : string = yesterday, Language = English");
  }
}

// Writes the same moment under each language and reads it under both, four pairs in all. A player
// may change the language between runs, and the stored first time must still be understood.
TEST(Retention, TheStoredTimeReadsBackInEitherLanguage) {
  // The comparison below is exact, so the fraction of a second is cut off before the time is
  // written as text.
  auto now = std::chrono::floor<std::chrono::seconds>(engine::clock::Now());
  for (const char* lang : {"ja_JP.UTF-8", "en_US.UTF-8"}) {
    ::setenv("LANG", lang, 1);
    std::string text = Orbelle::Analytics::LocalTimeText(now);
    for (const char* reader : {"ja_JP.UTF-8", "en_US.UTF-8"}) {
      ::setenv("LANG", reader, 1);
      EXPECT_EQ(Orbelle::Analytics::ParseLocalTimeText(text), now) << text << " read in " << reader;
    }
  }
  // Rejected for its values: 13 is no month and 40 is no day. The next text begins with a good
  // date and time but is rejected for what follows it, so the whole text has to match.
  EXPECT_EQ(Orbelle::Analytics::ParseLocalTimeText("13/40/2026 1:00:00 AM"), std::nullopt);
  EXPECT_EQ(Orbelle::Analytics::ParseLocalTimeText("2026/05/01 9:05:00 trailing"), std::nullopt);
}

TEST(Retention, DeletingStartsTheMeasurementAfresh) {
  ContinuousMeasurement measurement = ContinuousMeasurement::FromHours(8, 24, "Login_8_24", std::nullopt);
  measurement.Measure();
  engine::clock::SetOffset(8h);
  measurement.Measure();
  // Fatal, because deleting proves nothing unless the measurement had finished first.
  ASSERT_EQ(platform::Prefs().GetInt("Login_8_24.IsFinish"), 1);
  measurement.Delete();
  EXPECT_FALSE(platform::Prefs().HasKey("Login_8_24.IsFinish"));
  EXPECT_FALSE(platform::Prefs().HasKey("Login_8_24.FirstTime"));
  // Opened only now, so the event logged at 8 h above is not counted. The clock still stands at 8
  // h, yet the new first time is taken at that same moment and the elapsed time is zero.
  testenv::LogLines log;
  measurement.Measure();
  EXPECT_EQ(log.Count(kEvent), 0) << "a new first time, from which the window is counted again";
  EXPECT_FALSE(platform::Prefs().GetString("Login_8_24.FirstTime").empty());
}

// Covers both ways through the step: the static Check, which calls back before it returns and
// accepts a null callback, and the component in a scene, which calls back when its answer arrives.
TEST(Consent, TheStepPassesStraightThroughAndItsNodeGoesWithTheAnswer) {
  int finished = 0;
  Orbelle::Analytics::ATTManager::Check([&] { ++finished; });
  EXPECT_EQ(finished, 1) << "before Check returned";
  Orbelle::Analytics::ATTManager::Check(nullptr);

  engine::scenes::Register("Consent", [](engine::Scene& scene) {
    // The node starts inactive so that the later ActiveSelf check shows Initialize switching it
    // on.
    scene.root().AddChild("att").Add<Orbelle::Analytics::ATTManager>().node().SetActive(false);
  });
  ASSERT_TRUE(engine::scenes::LoadNow("Consent"));
  engine::Node* node = engine::scenes::Active()->root().Find("att");
  auto* step = node->Get<Orbelle::Analytics::ATTManager>();
  step->Initialize([&] { ++finished; });
  EXPECT_TRUE(node->ActiveSelf());
  // The click alone does not finish the step: the count stays at 1 until CallbackFunction delivers
  // an answer.
  step->ClickNext();
  EXPECT_EQ(finished, 1);
  step->CallbackFunction(3);
  EXPECT_EQ(finished, 2);
  // The node is marked for destruction and not yet freed, which is why the pointer can still be
  // asked here.
  EXPECT_TRUE(node->IsDestroying());
  engine::scenes::Shutdown();
}

// The hit already has cd, so Home gives way to Shop and no second cd appears. The new key x is
// added, its two values joined as "1,2". An empty dictionary leaves the three entries alone.
TEST(WebAnalyticsHits, ExtraParametersGoAfterAHitsOwnAndTakeTheirPlace) {
  WebAnalytics::Hit hit = {{"t", "event"}, {"cd", "Home"}};
  WebAnalytics::AddDictionary(hit, WebAnalytics::ToDictionary({{"cd", "Shop"}, {"x", "1"}, {"x", "2"}}));
  EXPECT_EQ(hit, (WebAnalytics::Hit{{"t", "event"}, {"cd", "Shop"}, {"x", "1,2"}}));
  WebAnalytics::AddDictionary(hit, {});
  EXPECT_EQ(hit.size(), 3u);
}

// The id is kept in the preferences under ClientIdKey: the second call returns the stored one, and
// a different id is made once the key is gone.
TEST(WebAnalyticsHits, TheClientIdIsMadeOnceAndAgainWhenDeleted) {
  std::string id = WebAnalyticsManager::ClientId();
  EXPECT_EQ(id.size(), 36u);
  EXPECT_EQ(WebAnalyticsManager::ClientId(), id);
  EXPECT_EQ(platform::Prefs().GetString(WebAnalyticsManager::ClientIdKey), id);
  platform::Prefs().DeleteKey(WebAnalyticsManager::ClientIdKey);
  EXPECT_NE(WebAnalyticsManager::ClientId(), id);
}

TEST(WebAnalyticsHits, ScreenViewsAndTransactionsArePostedInTheirOrder) {
  ::setenv("LANG", "en_US.UTF-8", 1);
  // The size comes back in every body as sr=720x1280, as the language set above comes back as
  // ul=English.
  engine::screen::SetSize(720, 1280);
  testenv::Loopback server;
  server.On("/collect", [](const httplib::Request&, httplib::Response&) {});

  WebAnalytics sender(server.Url() + "/collect", "UA-000000000-00", "cid-1");
  sender.LogScreen("Home");
  // The first argument numbers the product keys, so 2 gives pr2id and 0 gives pr0id. The last is
  // the currency: an empty one leaves cu out of the body, while JPY adds it at the end.
  sender.LogPurchase(2, "coin_3", "coin_3", "coin_3", "480", "1", "T-1", "");
  sender.LogPurchase(0, "coin_1", "coin_1", "coin_1", "120", "1", "T-2", "JPY");
  sender.LogEvent("tap", "shop", WebAnalytics::Hit{{"el", "coin pack"}});
  // Requests move only while Poll is called, so this thread drives them until four hits are in.
  // After five seconds it gives up, and the size check below fails instead of the test hanging.
  auto until = std::chrono::steady_clock::now() + 5s;
  while (std::chrono::steady_clock::now() < until && server.Hits().size() < 4) {
    platform::http::Poll();
    std::this_thread::sleep_for(2ms);
  }
  std::vector<std::string> bodies;
  for (const auto& hit : server.Hits()) bodies.push_back(hit.body);
  // The part that all four bodies share, with a gap for the hit type. It is put together at run
  // time, so fmt needs it wrapped in fmt::runtime.
  std::string common = "v=1&ul=English&t={}&sr=720x1280&an=Orbelle&tid=UA-000000000-00&aid=&cid=cid-1&av=" +
                       platform::device::AppVersion();
  auto with = [&](const char* type) { return fmt::format(fmt::runtime(common), type); };
  // Fatal, because the checks below index four bodies.
  ASSERT_EQ(bodies.size(), 4u);
  // The bodies are alike up to the type, so sorting puts event, screenview and transaction in that
  // order. The two transactions then part at pr0 and pr2, which places the second purchase before
  // the first.
  std::sort(bodies.begin(), bodies.end());  // they may arrive in any order
  EXPECT_EQ(bodies[0], with("event") + "&qt=2500&ec=tap&ea=shop&el=coin%20pack");
  EXPECT_EQ(bodies[1], with("screenview") + "&qt=2500&cd=Home");
  EXPECT_EQ(bodies[2],
            with("transaction") +
                "&pr0id=coin_1&pr0nm=coin_1&pr0pr=120&pr0qt=1&ta=App%20Store&ti=T-2&tr=120&qt=2500&cu=JPY");
  EXPECT_EQ(bodies[3],
            with("transaction") +
                "&pr2id=coin_3&pr2nm=coin_3&pr2pr=480&pr2qt=1&ta=App%20Store&ti=T-1&tr=480&qt=2500");
}

// The player's scenes report themselves as screen views when they start, to the settings' endpoint.
TEST(WebAnalyticsHits, EachPlayerSceneSendsItsScreenView) {
  testenv::Loopback server;
  server.On("/collect", [](const httplib::Request&, httplib::Response&) {});
  // The settings point the endpoint at the loopback server, so the scenes' own hits arrive where
  // the test can read them. The inner block closes the file, and so flushes it, before Load reads
  // it.
  std::string settings = testenv::DataDir() + "/settings.json";
  {
    std::ofstream file(settings);
    file << R"({"analytics": {"endpoint": ")" << server.Url() << R"(/collect"}})";
  }
  ASSERT_TRUE(platform::settings::Load(settings));
  frame::SetAssetFolder(testenv::AssetsDir());
  UserData::SetTutorialCategory(8);  // past the guided home, which would take "Home"'s place
  scenes::RegisterAll();

  // Runs frames and polls HTTP until a screen view ending in the name has arrived, or gives up
  // after five seconds. Hits pile up over the whole test, so every scene asked for needs a name of
  // its own.
  auto seen = [&](const std::string& name) {
    auto until = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < until) {
      engine::runtime::Frame(1.0 / 60);
      platform::http::Poll();
      for (const auto& hit : server.Hits())
        if (hit.body.find("t=screenview") != std::string::npos && hit.body.ends_with("&cd=" + name))
          return true;
      std::this_thread::sleep_for(2ms);
    }
    return false;
  };
  ASSERT_TRUE(engine::scenes::LoadNow("Home"));
  EXPECT_TRUE(seen("Home"));
  ASSERT_TRUE(engine::scenes::LoadNow("Game"));
  EXPECT_TRUE(seen("Game"));
  // Takes the scenes down while the server they report to still exists.
  engine::scenes::Shutdown();
}

// The text is the referrer, then the click and install times in seconds since 1970, so 86400 is
// midnight UTC on 2 January. The zone is set to Tokyo, nine hours ahead, so a time read as local
// would miss the expected value.
TEST(InstallReferrer, TheAnswerTextGivesTheReferrerAndItsUtcTimes) {
  auto utc = [](int y, unsigned m, unsigned d) {
    return std::chrono::sys_days(
        std::chrono::year_month_day(std::chrono::year(y), std::chrono::month(m), std::chrono::day(d)));
  };
  ::setenv("TZ", "Asia/Tokyo", 1);
  auto parsed = InstallReferrerManager::Parse("abc,0,86400");
  EXPECT_EQ(parsed.referrer, "abc");
  EXPECT_EQ(parsed.clickTime, utc(1970, 1, 1));
  EXPECT_EQ(parsed.installBeginTime, utc(1970, 1, 2));
  // A time that is unreadable, not finite or beyond what the clock holds reads as 0.
  for (const char* time : {"soon", "inf", "-inf", "nan", "1e300", "-1e300", "9.3e9", "-9.3e9"})
    EXPECT_EQ(InstallReferrerManager::Parse(std::string("utm=x,") + time + ",86400").clickTime,
              utc(1970, 1, 1))
        << time;
  // Close to the limit but still held: a clock that counts nanoseconds in 64 bits ends near 9.22e9
  // seconds, so 8.9e9 is kept while 9.3e9 above reads as 0.
  EXPECT_EQ(InstallReferrerManager::Parse("utm=x,8.9e9,0").clickTime,
            std::chrono::system_clock::time_point(std::chrono::seconds(8'900'000'000)));
  // An empty text is an answer without a referrer, whereas a text with too few fields throws.
  EXPECT_EQ(InstallReferrerManager::Parse("").referrer, std::nullopt);
  EXPECT_ANY_THROW(InstallReferrerManager::Parse("abc,1"));
}

class Receiver : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so no scene or waiting object is left for the next test.
  void TearDown() override { engine::scenes::Shutdown(); }
  // Runs the read to its end, moving the wall clock by step each frame.
  static std::optional<std::string> Read(float limit,
                                         std::optional<Trevik::InstallReferrer::Referrer>& result,
                                         std::chrono::milliseconds step) {
    std::optional<std::string> error;
    bool done = false;
    InstallReferrerManager manager("http://127.0.0.1:9");
    // The lambda captures nothing and takes references as parameters, since parameters live in the
    // coroutine's frame while captures would go with the temporary lambda. The references point at
    // locals of Read, which stays in the loop below while the task runs.
    engine::Detach([](InstallReferrerManager& m, float l, std::optional<Trevik::InstallReferrer::Referrer>& r,
                      std::optional<std::string>& e, bool& d) -> engine::Task<> {
      try {
        r = co_await m.GetInstallReferrer(l);
      } catch (const std::exception& x) {
        // An exception ends here as text, so the caller compares a message and done is set on
        // failure as well.
        e = x.what();
      }
      d = true;
    }(manager, limit, result, error, done));
    // The limit of 1000 frames turns a read that never ends into a failed check.
    for (int i = 0; i < 1000 && !done; ++i) {
      // The shift adds up over the frames. It is cut to whole seconds, so a step of 500 ms would
      // move nothing, while 1000 ms puts the clock three seconds ahead after three frames.
      engine::clock::AddOffset(std::chrono::duration_cast<std::chrono::seconds>(step));
      engine::frame::Run(1.0 / 60);
    }
    EXPECT_TRUE(done);
    return error;
  }
};

// Either way the read ends, the object that waited for the answer goes.
TEST_F(Receiver, AnAnswerIsReadAndNoAnswerWithinTheLimitFails) {
  struct Case {
    const char* name;
    std::optional<std::string> answer;
    std::chrono::milliseconds step;  // of the wall clock, each frame
    std::optional<std::string> error;
    std::optional<std::string> referrer;
  } cases[] = {
      {"an answer", "campaign,10,20", 0ms, std::nullopt, "campaign"},
      {"no answer", std::nullopt, 1000ms, "制限時間を超過しました。", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform::install_referrer::SetAnswer(c.answer);
    std::optional<Trevik::InstallReferrer::Referrer> result;
    EXPECT_EQ(Read(3, result, c.step), c.error);
    // A failed read leaves result unset, which compares as no referrer.
    EXPECT_EQ(result ? result->referrer : std::nullopt, c.referrer);
    // One more frame lets the waiting object be removed before the persistent root is counted. The
    // count must be zero after both cases, so the second also starts from an empty root.
    engine::frame::Run(1.0 / 60);
    EXPECT_EQ(engine::scenes::Persistent().ChildCount(), 0u);
  }
}

}  // namespace
