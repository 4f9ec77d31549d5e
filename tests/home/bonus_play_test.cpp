// Eight days of login bonuses through the driver, on a clock moved a day between launches, against
// the local server that counts the days.
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "frame/localization.h"
#include "platform/files.h"
#include "platform/preference_store.h"
#include "play/play_fixture.h"

namespace {

using playtest::PlayTest;
using playtest::Seen;

constexpr int kDay = 24 * 60 * 60;

class LoginDays : public PlayTest {
 protected:
  // A player who has finished the guided tutorial and whom the review prompt leaves alone.
  void Veteran() {
    ASSERT_TRUE(platform::files::MakeFolders(testenv::DataDir() + "/game"));
    platform::PreferenceStore store(testenv::DataDir() + "/game/" + std::string(platform::kPrefsFileName));
    store.SetInt(UserData::PuzzleProgressKey, 12);
    store.SetInt(UserData::TutorialCategoryKey, 8);
    store.SetInt(UserData::IsAppRatedKey, 1);
    ASSERT_TRUE(store.Save());
  }
  bool Drawn(const std::string& name) {
    for (const Seen& s : Look())
      if (s.EndsWith(name)) return true;
    return false;
  }
  std::string Caption(int cell) {
    for (const Seen& s : Look())
      if (s.EndsWith("day" + std::to_string(cell) + "/dayText")) return s.text;
    return "";
  }
};

TEST_F(LoginDays, EachDayPaysItsCoinsAndTheSecondWeekStartsOver) {
  ASSERT_NO_FATAL_FAILURE(Veteran());
  // Day 3 is doubled by a video.
  const int coins[] = {5, 10, 30, 5, 10, 15, 20, 5};
  int balance = 0;
  for (int day = 1; day <= 8; ++day) {
    SCOPED_TRACE(day);
    Launch();
    ASSERT_TRUE(Until([&] { return CanTap("getButton"); }, 30));
    int cell = (day - 1) % 7 + 1;
    EXPECT_TRUE(Drawn("day" + std::to_string(cell) + "/today"));
    EXPECT_EQ(Drawn("day1/alreadyGet"), cell > 1);
    EXPECT_EQ(Caption(1), day <= 7 ? "Day 1" : "Day 8");
    if (day == 3) {
      Tap("movieButton");
      ASSERT_TRUE(Until([&] { return CanTap("videoCheckDialog/window/videoButton"); }, 5));
      EXPECT_TRUE(Shows("×15")) << "today's coins, and twice as many after the video";
      EXPECT_TRUE(Shows("×30"));
      Tap("videoCheckDialog/window/videoButton");
      ASSERT_TRUE(Until([&] { return Shows(Localization::GetText("ad_reward")); }, 20));
      Tap("video/closeButton");
      ASSERT_TRUE(Until([&] { return CanTap("bonusGetDialog/window/okButton"); }, 10));
      Tap("bonusGetDialog/window/okButton");
    } else {
      Tap("getButton");
      ASSERT_TRUE(Until([&] { return CanTap("getDialog/window/okButton"); }, 10));
      Tap("getDialog/window/okButton");
    }
    balance += coins[day - 1];
    ASSERT_TRUE(Until([&] { return UserData::Coin() == balance && !CanTap("getButton"); }, 10));
    EXPECT_EQ(UserData::FreeCoinCount(), 2);
    // A second arrival the same day has no bonus; the Help tab names the registered player.
    if (day == 1) {
      Launch();
      Step(5);
      EXPECT_FALSE(CanTap("getButton"));
      EXPECT_TRUE(CanTap("playButton"));
      Tap("helpButton");
      Step(1);
      EXPECT_FALSE(UserData::PublicId().empty());
      EXPECT_TRUE(Shows(UserData::PublicId()));
      Tap("homeButton");
      Step(1);
    }
    Do("clock " + std::to_string(kDay));
  }
  EXPECT_EQ(UserData::TotalLogin(), 8);
  std::vector<std::string> history = CoinHistory();
  ASSERT_EQ(history.size(), 8u);
  EXPECT_EQ(history[2], "2_30_" + std::to_string(5 + 10 + 30));
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(LoginDays, WithoutAServerHomeStaysUsableAndTheBusyOverlayCloses) {
  ASSERT_NO_FATAL_FAILURE(Veteran());
  // A server that nobody answers at.
  app::Options options;
  options.dataDir = testenv::DataDir() + "/game";
  options.server = "http://127.0.0.1:9";
  options.assetsDir = testenv::AssetsDir();
  options.seeded = true;
  driver = std::make_unique<app::Driver>(options);
  ASSERT_TRUE(driver->Started()) << driver->StartError();
  ASSERT_TRUE(Until([&] { return Scene() == "Home" && CanTap("playButton"); }, 40));
  EXPECT_FALSE(CanTap("getButton"));
  for (const char* tab : {"shopButton", "helpButton", "homeButton"}) {
    Tap(tab);
    Step(1);
  }
  Tap("treasureChestButton");
  ASSERT_TRUE(Until([&] { return CanTap("treasureChestDialog/window/getFrame/okButton"); }, 10));
  Tap("treasureChestDialog/window/getFrame/okButton");
  Step(1);
  Tap("freeCoinButton");
  ASSERT_TRUE(Until([&] { return CanTap("freeCoinDialog/window/videoButton"); }, 5));
  Tap("freeCoinDialog/window/videoButton");
  ASSERT_TRUE(Until([&] { return Shows(Localization::GetText("ad_reward")); }, 20));
  Tap("video/closeButton");
  EXPECT_TRUE(Until([&] { return !Drawn("busyOverlay/spinner"); }, 10)) << "the busy overlay closes";
  EXPECT_EQ(UserData::CollectTreasure(), 1);
  EXPECT_EQ(UserData::Coin(), 5) << "the free coins, paid without the server";
}

// A calendar closed without taking the bonus keeps the bonus due, and every arrival at Home opens it
// again; the day's free-coin videos come back with the first of those arrivals only.
TEST_F(LoginDays, ClosingTheCalendarAgainAndAgainBringsNoFreshFreeCoinVideos) {
  ASSERT_NO_FATAL_FAILURE(Veteran());
  for (int arrival = 1; arrival <= 3; ++arrival) {
    SCOPED_TRACE(arrival);
    bool nextDay = arrival == 3;
    if (nextDay) Do("clock " + std::to_string(kDay));
    Launch();
    ASSERT_TRUE(Until([&] { return CanTap("getButton"); }, 30));
    Tap("loginBonusDialog/window/closeButton");
    ASSERT_TRUE(Until([&] { return !CanTap("getButton"); }, 5));
    Step(1);
    EXPECT_EQ(UserData::FreeCoinCount(), arrival == 2 ? 0 : 2);
    EXPECT_EQ(CanTap("freeCoinButton"), arrival != 2);
    UserData::SetFreeCoinCount(0);  // the day's two videos watched
  }
}

}  // namespace
