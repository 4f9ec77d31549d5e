// Treasure chests: counted, paid and reported only once their opening has played.
#include <gtest/gtest.h>

#include <string>

#include "data/user/user_data.h"
#include "home_fixture.h"
#include "platform/preference_store.h"
#include "server/fake_server.h"
#include "server/network/url.h"

namespace {

using hometest::Frames;
using hometest::FramesUntil;
using testserver::FakeServer;

// Three seconds of 1/60 s frames, 180 in all. The tests stop shortly before and shortly after this
// count, so a change in the opening's length has to be followed here.
constexpr int kOpeningFrames = 3 * 60;

// The server address and the player's state are set before Home is loaded, because the arrival
// already sends the login check and may bring up the review prompt. The pointers in s belong to
// that first scene; a test that loads another must call Current again.
class Chest : public ::testing::Test {
 protected:
  void SetUp() override {
    Url::SetMain(server.Base());
    UserData::SetTutorialCategory(8);
    UserData::SetIsAppRated(true);
    hometest::Register();
    engine::scenes::LoadNow("Home");
    s = hometest::Current();
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  // The coin histories in the order the server received them, each ending in the coins gained and
  // the new balance: 40 coins and a chest of 15 give "3_15_55".
  std::vector<std::string> Histories() const {
    std::vector<std::string> coins;
    for (const auto& hit : server.Hits())
      if (hit.path == "/Android/User/InsertHistory")
        for (auto& [key, value] : testserver::FormOf(hit.body))
          if (key == "coin_hst") coins.push_back(value);
    return coins;
  }

  FakeServer server;
  hometest::Scene s;
};

std::string Sprite(engine::Image* image) { return image->GetSprite() ? image->GetSprite()->name : ""; }

TEST_F(Chest, EachChestPaysItsGoodWhenTheOpeningEnds) {
  UserData::SetPuzzleProgress(15);
  UserData::SetCoin(40);
  // Home drew its counters when it was loaded, before this progress was set. At five stages a
  // chest, 15 stages make three chests due.
  s.home->ApplyUserData();

  s.home->TapTreasureChestButton();
  EXPECT_FALSE(s.home->treasureEffect->ActiveSelf());
  EXPECT_FALSE(s.chest->getFrame->ActiveSelf());
  EXPECT_TRUE(s.chest->treasureAnim->node().ActiveSelf());
  Frames(kOpeningFrames - 10);
  EXPECT_EQ(UserData::CollectTreasure(), 0);
  // Taken at frame 170 of 180, so the next 20 frames hold the end of the opening and the commit it
  // makes.
  auto commits = platform::Prefs().Commits();
  Frames(20);
  EXPECT_EQ(UserData::CollectTreasure(), 1);
  EXPECT_EQ(platform::Prefs().Commits(), commits + 1) << "the count and its good in one commit";
  EXPECT_TRUE(UserData::IsUnlimitedLife());
  EXPECT_EQ(s.chest->volumeText->GetText(), "");
  EXPECT_EQ(Sprite(s.chest->itemIcon), "icon_life_5");
  EXPECT_TRUE(s.chest->getFrame->ActiveSelf());
  EXPECT_FALSE(s.chest->treasureAnim->node().ActiveSelf());
  // Ten stages are still uncollected, but the counter stops at a full chest.
  EXPECT_EQ(s.home->treasureProgressText->GetText(), "5/5");

  s.chest->dialog->Close();
  s.home->TapTreasureChestButton();
  Frames(kOpeningFrames + 2);
  EXPECT_EQ(UserData::Coin(), 55);
  EXPECT_EQ(s.chest->volumeText->GetText(), "×15");
  ASSERT_TRUE(FramesUntil([&] { return Histories().size() == 1; }));
  EXPECT_EQ(Histories()[0], "3_15_55");

  s.chest->dialog->Close();
  s.home->TapTreasureChestButton();
  Frames(kOpeningFrames + 2);
  EXPECT_EQ(UserData::Shuffle(), 1);
  EXPECT_EQ(s.chest->volumeText->GetText(), "×1");
  EXPECT_EQ(UserData::CollectTreasure(), 3);
  EXPECT_EQ(s.home->treasureProgressText->GetText(), "0/5");
  EXPECT_FALSE(s.home->treasureEffect->ActiveSelf());
  Frames(30);
  EXPECT_EQ(Histories().size(), 1u) << "only coins go to the coin history";
}

TEST_F(Chest, LeavingDuringTheOpeningCollectsNothing) {
  UserData::SetPuzzleProgress(5);
  s.home->ApplyUserData();
  s.home->TapTreasureChestButton();
  Frames(60);
  // Home is replaced after 60 of the 180 frames, and s points into the scene that is gone.
  engine::scenes::LoadNow("Home");
  Frames(kOpeningFrames);
  EXPECT_EQ(UserData::CollectTreasure(), 0);
  EXPECT_TRUE(hometest::Current().home->CanOpenTreasureChest());
}

}  // namespace
