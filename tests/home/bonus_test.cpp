// The seven-day login bonus against a server that the test plays.
#include <gtest/gtest.h>

#include <string>
#include <thread>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "frame/localization.h"
#include "home_fixture.h"
#include "platform/msgpack_record.h"
#include "server/fake_server.h"
#include "server/network/url.h"
#include "server/records/login_bonus_mpo.h"
#include "support/log_lines.h"

namespace {

using hometest::Frames;
using hometest::FramesUntil;
using Orbelle::Api::ServerShared::User::LoginBonusMpo;
using testserver::FakeServer;

constexpr const char* kCheck = "/Android/User/CheckLoginBonus";
constexpr const char* kGet = "/Android/User/GetLoginBonus";
constexpr const char* kHistory = "/Android/User/InsertHistory";

std::string Bonus(int flag, int days) {
  auto bytes = platform::msgpack::EncodeAs(LoginBonusMpo{.loginBonusFlag = flag, .loginBonusDays = days});
  return {bytes.begin(), bytes.end()};
}

std::string Field(const FakeServer::Hit& hit, const std::string& name) {
  for (auto& [key, value] : testserver::FormOf(hit.body))
    if (key == name) return value;
  return "(absent)";
}

std::vector<FakeServer::Hit> HitsOn(const FakeServer& server, const std::string& path) {
  std::vector<FakeServer::Hit> hits;
  for (const auto& hit : server.Hits())
    if (hit.path == path) hits.push_back(hit);
  return hits;
}

class LoginBonus : public ::testing::Test {
 protected:
  void SetUp() override {
    Url::SetMain(server.Base());
    UserData::SetGenerateId("g-7");
    UserData::SetTutorialCategory(8);
    UserData::SetIsAppRated(true);
    UserData::SetFreeCoinCount(0);
    hometest::Register();
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  // Arrives at Home with the server answering the check with this day count.
  hometest::Scene Arrive(int days) {
    server.Answer(kCheck, {.body = Bonus(0, days)});
    server.Answer(kGet, {.body = Bonus(1, days)});
    engine::scenes::LoadNow("Home");
    hometest::Scene s = hometest::Current();
    EXPECT_TRUE(FramesUntil([&] { return s.bonus->IsOpened(); }));
    return s;
  }

  FakeServer server;
};

std::string Marks(const LoginBonusDialog& bonus) {
  std::string marks;
  for (std::size_t i = 0; i < LoginBonusDialog::kDays; ++i)
    marks += bonus.todayObject[i]->ActiveSelf() ? 'T' : bonus.alreadyGetObject[i]->ActiveSelf() ? 'x' : '.';
  return marks;
}

TEST_F(LoginBonus, TheCalendarMarksTodayInItsWeek) {
  struct Case {
    int days;
    const char* first;
    const char* marks;
  };
  for (const Case& c : {Case{1, "1", "T......"}, Case{7, "1", "xxxxxxT"}, Case{8, "8", "T......"},
                        Case{0, "1", "......."}, Case{-20, "1", "......."}}) {
    SCOPED_TRACE(c.days);
    hometest::Scene s = Arrive(c.days);
    EXPECT_EQ(UserData::TotalLogin(), c.days);
    EXPECT_EQ(s.bonus->dayTexts[0]->GetText(),
              engine::Format(Localization::GetText("161"), {std::string_view(c.first)}));
    EXPECT_EQ(Marks(*s.bonus), c.marks);
  }
}

// While today's bonus is due, every arrival at Home opens the calendar again; the day's free-coin
// videos come back with the first of those arrivals only, and again on the next day.
TEST_F(LoginBonus, TheDaysFreeCoinVideosComeBackOnceADay) {
  hometest::Scene s = Arrive(3);
  EXPECT_EQ(UserData::FreeCoinCount(), 2) << "the day's free-coin videos come back";
  EXPECT_TRUE(s.home->freeCoinButton->ActiveSelf());
  UserData::SetFreeCoinCount(0);  // both videos watched
  s.bonus->CloseAll();
  Frames(60);

  s = Arrive(3);
  EXPECT_EQ(UserData::FreeCoinCount(), 0) << "not again on the same day";
  EXPECT_FALSE(s.home->freeCoinButton->ActiveSelf());
  s.bonus->CloseAll();
  Frames(60);

  engine::clock::AddOffset(std::chrono::hours(24));
  s = Arrive(4);
  EXPECT_EQ(UserData::FreeCoinCount(), 2) << "the next day's come back";
  EXPECT_TRUE(s.home->freeCoinButton->ActiveSelf());
}

TEST_F(LoginBonus, APlainReceptionPaysTodaysCoinsOnceAndReportsThem) {
  UserData::SetCoin(100);
  hometest::Scene s = Arrive(7);
  s.bonus->TapGetButton();
  s.bonus->TapGetButton();  // while the first is out: ignored
  ASSERT_TRUE(FramesUntil([&] { return !s.bonus->Connect() && HitsOn(server, kHistory).size() == 1; }));
  EXPECT_EQ(UserData::Coin(), 120);
  EXPECT_TRUE(s.bonus->getDialog->IsOpened());
  EXPECT_EQ(HitsOn(server, kGet).size(), 1u);
  EXPECT_EQ(Field(HitsOn(server, kGet)[0], "video"), "0");
  auto history = HitsOn(server, kHistory)[0];
  EXPECT_EQ(Field(history, "coin_hst"), "2_20_120");
  EXPECT_EQ(Field(history, "reward_hst"), "");

  s.bonus->CloseAll();
  EXPECT_FALSE(s.bonus->IsOpened());
  EXPECT_FALSE(s.bonus->getDialog->IsOpened());
}

TEST_F(LoginBonus, TheVideoDoublesTheCoinsAndReportsTheReward) {
  hometest::Scene s = Arrive(8);
  s.bonus->GetReward();
  ASSERT_TRUE(FramesUntil([&] { return HitsOn(server, kHistory).size() == 1; }));
  EXPECT_EQ(UserData::Coin(), 10);
  EXPECT_TRUE(s.bonus->bonusGetDialog->IsOpened());
  EXPECT_EQ(Field(HitsOn(server, kGet)[0], "video"), "1");
  EXPECT_EQ(Field(HitsOn(server, kHistory)[0], "coin_hst"), "2_10_10");
  EXPECT_EQ(Field(HitsOn(server, kHistory)[0], "reward_hst"), "2");
}

// The reception with the video at the counts whose offer the video check test holds (0, 1, 7, 8):
// twice the day's coins, and nothing before a login is counted.
TEST_F(LoginBonus, TheVideoReceptionGrantsTwiceTheDaysCoins) {
  struct Case {
    int days;
    int coins;
  };
  for (const Case& c : {Case{0, 0}, Case{1, 5}, Case{7, 20}, Case{8, 5}}) {
    SCOPED_TRACE(c.days);
    UserData::SetCoin(0);
    hometest::Scene s = Arrive(c.days);
    std::size_t gets = HitsOn(server, kGet).size();
    s.bonus->GetReward();
    ASSERT_TRUE(FramesUntil([&] { return HitsOn(server, kGet).size() == gets + 1; }));
    Frames(30);
    EXPECT_EQ(UserData::Coin(), 2 * c.coins);
  }
}

TEST_F(LoginBonus, WhatTheServerHandedOverIsKeptWhenTheSceneIsLeftMeanwhile) {
  hometest::Scene s = Arrive(3);
  server.Answer(kGet, {.body = Bonus(1, 3), .delay = std::chrono::milliseconds(300)});
  s.bonus->TapGetButton();
  engine::scenes::LoadNow("Game");
  ASSERT_TRUE(FramesUntil([&] { return HitsOn(server, kHistory).size() == 1; }));
  EXPECT_EQ(UserData::Coin(), 15);
}

// The bonus was asked for by the account that was on the device: if another account is loaded before
// the answer, the day's goods and their history are not the loaded account's.
TEST_F(LoginBonus, ABonusAnsweredAfterAnotherAccountIsLoadedIsNotGrantedToIt) {
  hometest::Scene s = Arrive(3);
  server.Answer(kGet, {.body = Bonus(1, 3), .delay = std::chrono::milliseconds(300)});
  s.bonus->TapGetButton();
  Frames(1);
  UserData::SetGenerateId("moved-id");  // as a transfer load stores it, with the account's save
  UserData::SetCoin(300);
  ASSERT_TRUE(FramesUntil([&] { return !s.bonus->Connect(); }));
  Frames(30);
  EXPECT_EQ(UserData::Coin(), 300);
  EXPECT_FALSE(s.bonus->getDialog->IsOpened());
  EXPECT_TRUE(HitsOn(server, kHistory).empty());
}

// A check that comes back once another account is on the device speaks of the account that left: it
// opens no calendar and brings no videos back.
TEST_F(LoginBonus, ACheckAnsweredAfterAnotherAccountIsLoadedChangesNothing) {
  testenv::LogLines log;
  UserData::SetTotalLogin(9);
  server.Answer(kCheck, {.body = Bonus(0, 3), .delay = std::chrono::milliseconds(300)});
  engine::scenes::LoadNow("Home");
  hometest::Scene s = hometest::Current();
  ASSERT_TRUE(FramesUntil([&] { return !HitsOn(server, kCheck).empty(); }));
  UserData::SetGenerateId("moved-id");                          // as a transfer load stores it
  std::this_thread::sleep_for(std::chrono::milliseconds(400));  // the answer is in
  Frames(30);
  EXPECT_TRUE(log.Mentions("LoginBonusDialog.CheckLoginBonus : Failed"));
  EXPECT_FALSE(s.bonus->IsOpened());
  EXPECT_EQ(UserData::FreeCoinCount(), 0);
  EXPECT_EQ(UserData::TotalLogin(), 9);
}

TEST_F(LoginBonus, NoGrantWithoutTheServersYesOrWithoutACountedDay) {
  testenv::LogLines log;
  hometest::Scene s = Arrive(0);
  s.bonus->TapGetButton();
  ASSERT_TRUE(FramesUntil([&] { return !s.bonus->Connect(); }));
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_TRUE(log.Mentions("LoginBonusDialog.GetLoginBonus : Failed UserController.GetLoginBonus()"));

  server.Answer(kGet, {.body = Bonus(2, 4)});
  UserData::SetTotalLogin(4);
  s.bonus->TapGetButton();
  ASSERT_TRUE(FramesUntil([&] { return !s.bonus->Connect(); }));
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_TRUE(s.bonus->IsOpened());
  EXPECT_FALSE(s.bonus->getDialog->IsOpened());
  EXPECT_TRUE(HitsOn(server, kHistory).empty());
}

TEST_F(LoginBonus, AFailedOrTakenCheckOpensNothingAndTheArrivalGoesOn) {
  testenv::LogLines log;
  UserData::SetPuzzleProgress(10);
  UserData::SetIsAppRated(false);
  server.Answer(kCheck, {.status = 500});
  engine::scenes::LoadNow("Home");
  hometest::Scene s = hometest::Current();
  ASSERT_TRUE(FramesUntil([&] { return s.rate->IsOpened(); })) << "the review prompt still comes";
  EXPECT_FALSE(s.bonus->IsOpened());
  EXPECT_TRUE(log.Mentions("LoginBonusDialog.CheckLoginBonus : Failed UserController.CheckLoginBonus()"));

  server.Answer(kCheck, {.body = Bonus(1, 5)});
  UserData::SetAppRateShowedStageId(0);
  engine::scenes::LoadNow("Home");
  s = hometest::Current();
  ASSERT_TRUE(FramesUntil([&] { return s.rate->IsOpened(); }));
  EXPECT_FALSE(s.bonus->IsOpened());
  EXPECT_EQ(UserData::TotalLogin(), 0);
}

}  // namespace
