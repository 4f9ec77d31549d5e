// Lives, the deposit and free coins: the out-of-lives dialog and the life rows, the countdown, the
// deposit's meter and payout, videos that pay once, and the counting labels.
#include <limits>

#include "../data/player_clock.h"
#include "data/user/user_store.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "shop/coins/diamond_text_set.h"
#include "shop/lives/life_node_manager.h"
#include "shop/lives/life_timer.h"
#include "shop/lives/unlimited_life_node_manager.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop_fixture.h"

namespace {

using namespace shoptest;
namespace screen = platform::ads::screen;

class LifeAndCoinScreens : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    testclock::Start();
    // The server comes first because LoadCatalogue falls back to the few built-in entries without
    // one, and these tests need the full rows.
    StartServer();
    LoadCatalogue();
    Open("Home");
  }
  // Zeroing the stored count may not be enough, since lives also come back with the time passed.
  // Taking away whatever GetLife still reports brings the player to none, and the countdown then
  // starts from a full span, which the first test reads as 30:01.
  void NoLives() {
    UserData::SetLife(0);
    UserData::SetLifeDateTime(UserData::LifeDateTime());
    UserData::AddLife(-UserData::GetLife(), false);
  }
  // Plays the rewarded video to its end (or skips it after a moment) and closes it, until its close
  // has come back from the network's thread (the busy cover goes with it).
  void Watch(bool toTheEnd) {
    ASSERT_TRUE(Until([] { return screen::Current().kind == screen::Kind::Video; }));
    screen::Play(toTheEnd ? screen::Current().length : 1.0);
    screen::Close();
    ASSERT_TRUE(Until([] { return !LoadingEffect::IsLoading(); }));
    Frames(10);
  }
};

TEST_F(LifeAndCoinScreens, TheOutOfLivesDialogSellsLivesForTheLastCoinsAndClosesWhenALifeIsBack) {
  NoLives();
  UserData::SetCoin(100);
  life->Open();
  Frames(40);
  ASSERT_TRUE(life->dialog->IsOpened());
  EXPECT_EQ(life->priceText->GetText(), "100");
  EXPECT_EQ(life->lifeRecoveryTimeLeft->GetText(), "30:01");
  ASSERT_TRUE(Tap(life->node(), "purchaseButton"));
  // Both dialogs have a button of this name; the node passed to Tap picks the one to press, first
  // the offer's and then the confirmation's.
  ASSERT_TRUE(Tap(dialogs->check.node(), "purchaseButton"));
  EXPECT_EQ(UserData::GetLife(), 5);
  EXPECT_EQ(UserData::Coin(), 0);
  Frames(40);
  EXPECT_FALSE(life->dialog->IsOpened()) << "lives are back";
  // Reports reach the server after the purchase itself, so the history is waited for. An entry
  // holds a number, the change and the balance after it: 100 - 100 = 0.
  ASSERT_TRUE(Until([&] { return !CoinHistory().empty(); }));
  EXPECT_EQ(CoinHistory(), (std::vector<std::string>{"7_-100_0"}));

  NoLives();
  life->Open();
  Frames(40);
  testclock::Move(UserData::LifeRecoveryTime);
  Frames(2);
  // Two frames may be too few for the dialog to finish closing, so this reads OpenFlag and not
  // IsOpened, which the check above reads after 40 frames.
  EXPECT_FALSE(life->dialog->OpenFlag()) << "a life came back by itself";
}

TEST_F(LifeAndCoinScreens, OneCoinShortInHomeTheDialogMakesWayForTheCoinShop) {
  NoLives();
  UserData::SetCoin(99);
  life->Open();
  ASSERT_TRUE(Tap(life->node(), "purchaseButton"));
  Frames(40);
  EXPECT_FALSE(life->dialog->IsOpened());
  EXPECT_EQ(homeShopOpened, (std::vector<std::pair<ShopCategory, bool>>{{ShopCategory::Coin, true}}));
  EXPECT_TRUE(dialogs->notEnoughCoins.IsOpened());
  EXPECT_EQ(UserData::Coin(), 99);
}

TEST_F(LifeAndCoinScreens, AVideoGivesOneLifeOnceAndASkippedOneNone) {
  NoLives();
  life->Open();
  ASSERT_TRUE(Tap(life->node(), "videoButton"));
  life->MovieShow();  // a second tap before the video shows
  Watch(false);
  EXPECT_EQ(UserData::GetLife(), 0);
  EXPECT_FALSE(LoadingEffect::IsLoading());
  ASSERT_TRUE(Tap(life->node(), "videoButton"));
  Watch(true);
  EXPECT_EQ(UserData::GetLife(), 1);
  ASSERT_TRUE(Until([&] { return !RewardHistory().empty(); }));
  // Frames for a second report to arrive in, which the exact list would then show: the repeated
  // request must not pay twice.
  Frames(30);
  EXPECT_EQ(RewardHistory(), (std::vector<int>{3}));
}

TEST_F(LifeAndCoinScreens, UnlimitedTimeIsNotSoldWhileItRunsAndTheRowsOpenAgainWhenItEnds) {
  UserData::SetCoin(1200);
  shop->Open(ShopCategory::UnlimitedLife, false);
  Frames(40);
  auto& rows = shop->unlimitedLifeNodeManager->lifeNodeList;
  ASSERT_EQ(rows.size(), 3u);
  Reveal(rows[1]->node());
  ASSERT_TRUE(Tap(rows[1]->node(), "buyButton"));
  ASSERT_TRUE(Tap(dialogs->check.node(), "purchaseButton"));
  EXPECT_EQ(UserData::Coin(), 0);
  // Three days in seconds, 3 × 86400, shown as 72 hours.
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 259200);
  EXPECT_EQ(LifeTimer::Text(), "72:00");
  Frames(40);
  EXPECT_TRUE(rows[0]->purchaseFilter->ActiveSelf());
  UserData::SetCoin(600);
  // The row is covered now, so the manager is called directly: it has to refuse by itself. The new
  // coins keep an empty balance from being the reason.
  shop->unlimitedLifeNodeManager->PurhcaseUnlimitedLife(rows[0]->shopMpo);
  Frames(40);
  EXPECT_FALSE(dialogs->check.checkDialog->IsOpened()) << "nothing is sold while unlimited lives run";
  ASSERT_TRUE(Until([&] { return !CoinHistory().empty(); }));
  EXPECT_EQ(CoinHistory(), (std::vector<std::string>{"8_-1200_0"}));

  // Takes off the entire remaining time at once; zero left is already enough to open the rows.
  UserData::Update(259200);
  Frames(1);
  EXPECT_FALSE(rows[0]->purchaseFilter->ActiveSelf());
}

TEST_F(LifeAndCoinScreens, TheCountdownShowsUnlimitedTimeTheNextLifeOrFullLives) {
  struct Case {
    int unlimited, lives;
    double since;
    const char* shows;
  };
  // A running time shows one second more than is left. 3599 s of unlimited time count as 3600 and
  // read as hours and minutes, 01:00, while 58 s read as minutes and seconds, 00:59. The next life
  // takes 1800 s, so after 1799 s the label shows 1 + 1 = 2 s. Unlimited time is shown even with
  // five lives; full lives without it show no time.
  for (Case c : {Case{3599, 5, 0, "01:00"}, Case{58, 5, 0, "00:59"}, Case{0, 5, 0, "--:--"},
                 Case{0, 3, 1799, "00:02"}, Case{0, 3, 0, "30:01"}}) {
    UserData::SetUnlimitedLifeTimeLeft(c.unlimited);
    UserData::SetLife(c.lives);
    UserData::SetLifeDateTime(UtcTime{testclock::Ago(c.since)});
    EXPECT_EQ(LifeTimer::Text(), c.shows) << c.unlimited << " " << c.lives << " " << c.since;
  }
}

TEST_F(LifeAndCoinScreens, TheDepositShowsItsMeterAndPaysOutOnceInOneCommit) {
  struct Case {
    int deposit;
    const char* explain;
    float fill;
    bool buyable, full;
  };
  // The cases sit on the edges: 249 is one short of the 250 needed to buy and fills 0.996 of the
  // meter, 250 fills it and opens the button, and 400 counts as full. From 250 on the fill stays
  // at 1.
  for (Case c : {Case{249, "111", 249.0f / 250, false, false}, Case{250, "112", 1, true, false},
                 Case{400, "113", 1, true, true}}) {
    UserData::SetDeposit(c.deposit);
    deposit->Open();
    EXPECT_EQ(deposit->explainText->GetText(), Localization::GetText(c.explain));
    EXPECT_FLOAT_EQ(deposit->depositMeterImage->FillAmount(), c.fill);
    EXPECT_EQ(deposit->purchaseButton->Interactable(), c.buyable);
    EXPECT_EQ(deposit->buttonFilter->ActiveSelf(), !c.buyable);
    EXPECT_EQ(deposit->maxObject->ActiveSelf(), c.full);
    EXPECT_EQ(deposit->depositMeterFrameImage->GetSprite()->name, c.full ? "meter_frame_2" : "meter_frame_1");
    EXPECT_EQ(deposit->priceText->GetText(), "¥370");
  }

  UserData::SetDeposit(320);
  UserData::SetCoin(50);
  Frames(40);
  deposit->Open();
  ASSERT_TRUE(Tap(deposit->node(), "purchaseButton"));
  deposit->TapPurchase();  // a second tap while the sheet asks
  // One commit covers the coins, 50 + 320 = 370, and the emptied deposit together: with two, a
  // stop between them could pay out and still leave the deposit.
  std::int64_t before = platform::Prefs().Commits();
  ASSERT_TRUE(Tap(sheet->node(), "confirmButton"));
  EXPECT_EQ(platform::Prefs().Commits(), before + 1);
  EXPECT_EQ(UserData::Coin(), 370);
  EXPECT_EQ(UserData::Deposit(), 0);
  EXPECT_EQ(homeRefreshes, 1);
  ASSERT_TRUE(Until([&] { return !CoinHistory().empty(); }));
  EXPECT_EQ(CoinHistory(), (std::vector<std::string>{"5_320_370"}));
}

TEST_F(LifeAndCoinScreens, FreeCoinsPayFiveAVideoOnceAndNoThirdVideoWhileTheDialogStaysOpen) {
  UserData::SetCoin(10);
  UserData::SetFreeCoinCount(2);
  freeCoin->Open();
  Frames(40);
  EXPECT_EQ(freeCoin->limitNumText->GetText(), "動画を見ると5コインもらえます。\n今日はあと2回");
  ASSERT_TRUE(Tap(freeCoin->node(), "videoButton"));
  Watch(false);
  EXPECT_EQ(UserData::Coin(), 10) << "skipped";

  for (int video = 0; video < 3; ++video) {
    Frames(40);
    freeCoin->TapVideoShowButton();
    freeCoin->TapVideoShowButton();
    // The day's allowance is used up, so no video comes, and Watch would wait for one and fail.
    if (video == 2) break;
    Watch(true);
  }
  Frames(40);
  EXPECT_EQ(screen::Current().kind, screen::Kind::None) << "no third video";
  EXPECT_EQ(UserData::Coin(), 20);
  EXPECT_EQ(UserData::FreeCoinCount(), 0);
  EXPECT_FALSE(freeCoin->videoButton->Interactable());
  // One refresh for each paid video; the skipped one gives none.
  EXPECT_EQ(homeRefreshes, 2);
  ASSERT_TRUE(Until([&] { return CoinHistory().size() == 2; }));
  EXPECT_EQ(CoinHistory(), (std::vector<std::string>{"1_5_15", "1_5_20"}));
  EXPECT_EQ(RewardHistory(), (std::vector<int>{1, 1}));
}

// A balance near the top, as a present or a restored save can bring, stops there: it never wraps
// round to a debt.
TEST_F(LifeAndCoinScreens, AVideoOrAPayoutStopsCoinsAtTheTopOfTheirRange) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // Two below the top plus five coins would pass it by three. The cap has to act before the
  // addition overflows, because signed overflow is undefined in C++.
  UserData::SetCoin(kMost - 2);
  UserData::SetFreeCoinCount(2);
  freeCoin->Open();
  Frames(40);
  ASSERT_TRUE(Tap(freeCoin->node(), "videoButton"));
  Watch(true);
  EXPECT_EQ(UserData::Coin(), kMost);
  EXPECT_EQ(UserData::FreeCoinCount(), 1);
  freeCoin->CloseAll();
  Frames(40);

  // Here 320 coins meet room for 100: the other 220 are lost to the cap, and the deposit is still
  // emptied in full.
  UserData::SetCoin(kMost - 100);
  UserData::SetDeposit(320);
  deposit->Open();
  Frames(40);
  ASSERT_TRUE(Tap(deposit->node(), "purchaseButton"));
  ASSERT_TRUE(Tap(sheet->node(), "confirmButton"));
  EXPECT_EQ(UserData::Coin(), kMost);
  EXPECT_EQ(UserData::Deposit(), 0);
}

TEST_F(LifeAndCoinScreens, AVideoThatFailsPaysNothingAndLetsThePlayerTryAgain) {
  UserData::SetCoin(10);
  UserData::SetFreeCoinCount(2);
  freeCoin->Open();
  Frames(40);
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.failShows = true;
  platform::ads::SetBehaviour(behaviour);
  ASSERT_TRUE(Tap(freeCoin->node(), "videoButton"));
  ASSERT_TRUE(Until([] { return !LoadingEffect::IsLoading(); }));
  EXPECT_EQ(UserData::Coin(), 10);
  EXPECT_EQ(UserData::FreeCoinCount(), 2);
  EXPECT_TRUE(freeCoin->videoButton->Interactable());
}

TEST_F(LifeAndCoinScreens, CountingLabelsStepATenthOfTheGapAndOneTowardsTheValue) {
  UserData::SetCoin(0);
  Node& node = engine::scenes::Active()->root().AddChild("label");
  auto& text = node.Add<engine::Text>();
  auto& label = node.Add<DiamondTextSet>();
  Frames(1);
  std::vector<std::string> shown;
  UserData::SetCoin(100);
  for (int i = 0; i < 23; ++i) {
    Frames(1);
    shown.push_back(text.GetText());
  }
  // Each frame adds a tenth of the gap plus one, keeps the fraction and shows the whole part: 0 +
  // 11 = 11, then 11 + 9.9 = 20.9 shown as 20, then 20.9 + 8.91 = 29.81 shown as 29. The plus one
  // lets the count arrive; the 23rd step goes from about 99.2 past 100 and is held there.
  EXPECT_EQ(shown,
            (std::vector<std::string>{"11", "20", "29", "37", "45", "51", "57", "62", "67", "71", "75", "78",
                                      "82", "84", "87", "89", "91", "93", "95", "96", "97", "99", "100"}));
  UserData::SetCoin(0);
  Frames(30);
  EXPECT_EQ(text.GetText(), "0");

  label.itemType = DiamondTextSet::ItemType::Life;
  UserData::SetUnlimitedLifeTimeLeft(60);
  Frames(1);
  EXPECT_EQ(text.GetText(), "∞");
  UserData::Update(61);
  Frames(30);
  EXPECT_EQ(text.GetText(), std::to_string(UserData::GetLife()));
}

}  // namespace
