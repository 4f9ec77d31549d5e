// Whole plays of the shop as a player meets it: coin packs, packages and the coin bank bought through
// the store's sheet, items, lives and unlimited time bought for coins behind their confirmation,
// free coins and a life for videos; each also cancelled or tried a coin short, each video also
// skipped and failed. After each, the server's records say exactly what was reported and saved.
#include <algorithm>

#include "data/shared/save_data_formatter.h"
#include "platform/ad_network.h"
#include "play_fixture.h"

namespace {

using namespace playtest;
using Orbelle::Api::ServerShared::Data::SaveDataFormatter;

class Shop : public PlayTest {
 protected:
  // A returning player at Home with the arrival's dialogs closed, today's bonus left for later so
  // that the balance stays as arranged.
  void AtHome(std::vector<std::pair<std::string_view, int>> more = {}) {
    more.emplace_back(UserData::IsAppRatedKey, 1);
    ArrangeReturning(30, more);
    Launch();
    ASSERT_TRUE(Until(
        [&] {
          if (CanTap("loginBonusDialog/window/closeButton")) Tap("loginBonusDialog/window/closeButton");
          return Scene() == "Home" && CanTap("playButton");
        },
        30, 0.5));
    Step(1);
    saveBefore = ServerSave();
  }

  void OpenShopTab() {
    Tap("shopButton");
    Step(1.5);
  }

  // The buy button of the shop's card or row that shows text, brought into the list's view.
  std::optional<Seen> BuyButtonOf(std::string_view text) {
    for (int attempt = 0; attempt < 30; ++attempt) {
      std::vector<Seen> seen = Look();
      auto label = std::ranges::find_if(seen, [&](const Seen& s) {
        return s.text == text && s.path.find("/scroll/content/") != std::string::npos;
      });
      if (label == seen.end()) break;
      float cx = label->x + label->w / 2, cy = label->y + label->h / 2;
      auto inside = [](const Seen& box, float x, float y) {
        return x >= box.x && x <= box.x + box.w && y >= box.y && y <= box.y + box.h;
      };
      std::optional<Seen> card;
      for (const Seen& s : seen)
        if ((s.sprite == "panel_card" || s.sprite == "panel_row") && inside(s, cx, cy)) card = s;
      if (!card) break;
      for (const Seen& s : seen)
        if (s.EndsWith("/buyButton/face") && inside(*card, s.x + s.w / 2, s.y + s.h / 2) && s.tappable &&
            s.tapY > 200 && s.tapY < 1050)
          return s;
      // Drags the list towards the card; a flick carries the list about three times as far.
      float by = std::clamp((card->y + card->h / 2 - 640) / 3, -150.0f, 150.0f);
      Do("drag 360 " + std::to_string(700) + " 360 " + std::to_string(700 - by));
      Step(1.5);
    }
    ADD_FAILURE() << "no buy button for " << text;
    return std::nullopt;
  }
  bool TapBuy(std::string_view text) {
    auto buy = BuyButtonOf(text);
    if (!buy) return false;
    TapSeen(*buy);
    Step(0.8);
    return true;
  }
  // Taps the button and waits for its dialog's closing.
  void TapAndWait(const std::string& name) {
    Tap(name);
    Step(0.8);
  }
  // Two taps on the same spot as fast as a finger gives them, the second as the first takes effect.
  void TapTwice(const std::string& name) {
    std::optional<Seen> button;
    for (const Seen& s : Look())
      if (s.tappable && s.EndsWith(name)) button = s;
    ASSERT_TRUE(button) << name;
    TapSeen(*button);
    TapSeen(*button);
    Step(1);
  }

  // What the server holds of this player.
  std::optional<std::string> ServerSave() {
    auto lock = server->Lock();
    auto player = server->Store().FindPlayer(UserData::GenerateId());
    return player ? player->saveData : std::nullopt;
  }
  std::vector<int> RewardHistory() {
    auto lock = server->Lock();
    return server->Store().RewardHistory(kPlayer);
  }
  // The histories once count entries have come, or as they stand after a while.
  std::vector<std::string> CoinHistoryWhen(std::size_t count) {
    Until([&] { return CoinHistory().size() >= count; }, 5);
    Step(0.5);
    return CoinHistory();
  }
  // The save that reached the server, once it is the player's state as the device holds it; the
  // unlimited-life clock, which the device writes every few seconds, aside.
  static std::string WithoutClock(const std::string& save) {
    constexpr std::size_t kLeft = 5, kWritten = 6;  // the unlimited-life seconds left and when
    std::vector<std::string> values{""};
    for (char c : save)
      if (c == '&')
        values.emplace_back();
      else
        values.back() += c;
    if (values.size() > kWritten) values[kLeft] = values[kWritten] = "";
    std::string joined;
    for (const std::string& value : values) joined += value + "&";
    return joined;
  }
  bool SavedAsHeld() {
    return Until(
        [&] { return WithoutClock(ServerSave().value_or("")) == WithoutClock(UserData::GetSaveData()); }, 5);
  }
  // What the shop's balance and the stored balance say.
  void ExpectCoins(int coins) {
    EXPECT_EQ(UserData::Coin(), coins);
    Step(1.5);  // the balance counts to its new value
    EXPECT_EQ(TextOf("coinCounter/value"), std::to_string(coins)) << "the balance in view";
  }

  std::optional<std::string> saveBefore;
};

// Real-money goods: through the store's sheet, cancelled first, then bought.
class RealMoneyGoods;
struct RealMoney {
  const char* name;
  int coins, deposit;  // arranged
  const char* opener;  // "shop": a card of the Shop tab; else the Home button that opens the dialog
  const char* marker;  // the text that marks its card
  const char* buy;     // the dialog's buy button when not in the shop
  int gained;          // coins delivered
  std::string history;
  std::function<void(RealMoneyGoods&)> more;  // what else the delivery leaves
  friend void PrintTo(const RealMoney& c, std::ostream* os) { *os << c.name; }
};

class RealMoneyGoods : public Shop, public ::testing::WithParamInterface<RealMoney> {
 public:
  static std::vector<RealMoney> Cases();

 protected:
  void OpenSheet() {
    const RealMoney& c = GetParam();
    if (std::string_view(c.opener) == "shop") {
      OpenShopTab();
      ASSERT_TRUE(TapBuy(c.marker));
    } else {
      if (!CanTap(c.buy)) TapAndWait(c.opener);  // a dialog left open after a failure stays open
      ASSERT_TRUE(Shows(c.marker));
      TapTwice(c.buy);
    }
    ASSERT_TRUE(Shows("This is a test store. No money is charged."));
  }
};

TEST_P(RealMoneyGoods, CancelledOnTheSheetThenBoughtWithItsHistoryAndSave) {
  const RealMoney& c = GetParam();
  AtHome({{UserData::CoinKey, c.coins}, {UserData::DepositKey, c.deposit}});

  OpenSheet();
  TapAndWait("storeSheet/panel/cancelButton");
  EXPECT_TRUE(Shows("Purchase failed"));
  TapAndWait("purchaseFailedDialog/window/okButton");
  EXPECT_EQ(UserData::Coin(), c.coins);
  EXPECT_EQ(UserData::Deposit(), c.deposit);
  EXPECT_FALSE(UserData::IsPurchased());
  EXPECT_TRUE(CoinHistoryWhen(1).empty());
  EXPECT_EQ(ServerSave(), saveBefore) << "a cancelled purchase saves nothing";

  if (std::string_view(c.opener) == "shop") TapAndWait("homeButton");
  OpenSheet();
  TapTwice("storeSheet/panel/confirmButton");
  ASSERT_TRUE(Shows("Your goods have arrived."));
  TapAndWait("purchaseSuccessDialog/window/okButton");
  EXPECT_EQ(UserData::Coin(), c.coins + c.gained);
  EXPECT_TRUE(UserData::IsPurchased());
  std::vector<std::string> expected;
  if (!c.history.empty()) expected.push_back(c.history);
  EXPECT_EQ(CoinHistoryWhen(expected.size()), expected);
  EXPECT_TRUE(SavedAsHeld()) << "the last save carries the goods: " << ServerSave().value_or("")
                             << " against " << UserData::GetSaveData();
  auto saved = SaveDataFormatter::ConvertToMpo(ServerSave().value_or(""));
  EXPECT_EQ(saved.coin, c.coins + c.gained);
  EXPECT_EQ(saved.is_purchased, 1);
  if (c.more) c.more(*this);
}

std::vector<RealMoney> RealMoneyGoods::Cases() {
  return {RealMoney{"CoinPack", 40, 0, "shop", "×550", nullptr, 550, "4_550_590",
                    [](RealMoneyGoods& t) { t.ExpectCoins(590); }},
          // The starter pack may be bought once: it leaves the shop, also after a restart.
          RealMoney{"PackageUpToItsLimit", 40, 0, "shop", "Starter pack", nullptr, 300, "",
                    [](RealMoneyGoods& t) {
                      t.ExpectCoins(340);
                      EXPECT_EQ(UserData::Shuffle(), 2);
                      EXPECT_EQ(UserData::Bomb(), 2);
                      EXPECT_FALSE(t.Shows("Starter pack")) << "at its limit";
                      EXPECT_TRUE(t.Shows("Garden pack"));
                      t.Launch();
                      t.Step(5);
                      if (t.CanTap("loginBonusDialog/window/closeButton"))
                        t.Tap("loginBonusDialog/window/closeButton");
                      t.Step(1);
                      t.Tap("shopButton");
                      t.Step(1.5);
                      EXPECT_TRUE(t.Shows("Garden pack"));
                      EXPECT_FALSE(t.Shows("Starter pack")) << "still at its limit after a restart";
                    }},
          RealMoney{"Deposit", 40, 320, "depositButton", "Ready to open!",
                    "depositDialog/window/purchaseButton", 320, "5_320_360", [](RealMoneyGoods& t) {
                      EXPECT_EQ(UserData::Deposit(), 0);
                      t.Step(1.5);
                      EXPECT_EQ(t.Deposit(), "0");
                      EXPECT_EQ(t.Coins(), "360");
                    }}};
}
INSTANTIATE_TEST_SUITE_P(Play, RealMoneyGoods, ::testing::ValuesIn(RealMoneyGoods::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Coin-priced goods behind the confirmation: cancelled and bought once, and tried a coin short on
// a dearer row first, or on the same row after the purchase.
class CoinPricedGoods;
struct CoinPriced {
  const char* name;
  int coins;           // arranged
  const char* marker;  // the text that marks the row bought
  const char* asked;   // the confirmation's question
  int price;
  std::string history;  // empty: none is written
  std::vector<std::pair<std::string_view, int>> arranged;
  const char* shortMarker;  // the row tried a coin short
  bool shortFirst;
  std::function<void(CoinPricedGoods&)> more;
  friend void PrintTo(const CoinPriced& c, std::ostream* os) { *os << c.name; }
};

class CoinPricedGoods : public Shop, public ::testing::WithParamInterface<CoinPriced> {
 public:
  static std::vector<CoinPriced> Cases();

 protected:
  void TryACoinShort() {
    const CoinPriced& c = GetParam();
    int coins = UserData::Coin();
    ASSERT_TRUE(TapBuy(c.shortMarker));
    EXPECT_FALSE(Shows("Confirm purchase"));
    EXPECT_TRUE(Shows("You need more coins."));
    TapAndWait("notEnoughCoinsDialog/window/okButton");
    EXPECT_EQ(UserData::Coin(), coins) << "nothing spent";
  }
};

TEST_P(CoinPricedGoods, CancelledBoughtOnceAndTriedACoinShort) {
  const CoinPriced& c = GetParam();
  auto arranged = c.arranged;
  arranged.emplace_back(UserData::CoinKey, c.coins);
  AtHome(arranged);
  OpenShopTab();
  if (c.shortFirst) TryACoinShort();

  ASSERT_TRUE(TapBuy(c.marker));
  ASSERT_TRUE(Shows(c.asked));
  EXPECT_EQ(TextOf("purchaseCheckDialog/window/price/priceText"), std::to_string(c.price));
  TapAndWait("purchaseCheckDialog/window/cancelButton");
  EXPECT_EQ(UserData::Coin(), c.coins);

  ASSERT_TRUE(TapBuy(c.marker));
  TapTwice("purchaseCheckDialog/window/purchaseButton");
  ASSERT_TRUE(Shows("Your goods have arrived."));
  TapAndWait("purchaseSuccessDialog/window/okButton");
  ExpectCoins(c.coins - c.price);
  if (c.more) c.more(*this);
  if (!c.shortFirst) TryACoinShort();

  std::vector<std::string> expected;
  if (!c.history.empty()) expected.push_back(c.history);
  EXPECT_EQ(CoinHistoryWhen(expected.size() + 1), expected);
  EXPECT_EQ(ServerSave(), saveBefore) << "coin-priced goods send no save";
}

std::vector<CoinPriced> CoinPricedGoods::Cases() {
  return {CoinPriced{"Item",
                     119,
                     "Shuffle",
                     "Buy Shuffle?",
                     90,
                     "",
                     {},
                     "Bomb",
                     true,
                     [](CoinPricedGoods&) { EXPECT_EQ(UserData::Shuffle(), 1); }},
          CoinPriced{
              "Lives",
              199,
              "Full lives",
              "Buy Full lives?",
              100,
              "7_-100_99",
              {{UserData::LifeKey, 1}},
              "Full lives",
              false,
              [](CoinPricedGoods&) { EXPECT_EQ(UserData::GetLife(), 1 + UserData::LifeMax) << "five more"; }},
          // Once the day runs, its rows are covered.
          CoinPriced{"UnlimitedTime",
                     1199,
                     "1 day",
                     "Buy Unlimited lives?",
                     600,
                     "8_-600_599",
                     {{UserData::LifeKey, 2}},
                     "3 days",
                     true,
                     [](CoinPricedGoods& t) {
                       EXPECT_TRUE(UserData::IsUnlimitedLife());
                       EXPECT_EQ(UserData::GetLife(), UserData::LifeMax);
                       EXPECT_TRUE(t.Shows("Unlimited now"));
                     }}};
}
INSTANTIATE_TEST_SUITE_P(Play, CoinPricedGoods, ::testing::ValuesIn(CoinPricedGoods::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Rewarded videos: skipped, failed, then watched to the end.
class VideoRewards;
struct Video {
  const char* name;
  std::vector<std::pair<std::string_view, int>> arranged;
  const char* opener;       // the Home button that opens the dialog
  const char* videoButton;  // its video button
  int coinsPerVideo;
  int rewardType;
  std::function<void(VideoRewards&)> more;  // after the first reward
  friend void PrintTo(const Video& c, std::ostream* os) { *os << c.name; }
};

class VideoRewards : public Shop, public ::testing::WithParamInterface<Video> {
 public:
  static std::vector<Video> Cases();

 protected:
  enum class Viewing { Skipped, Failed, Watched };
  void TapVideo(Viewing viewing) {
    const Video& c = GetParam();
    if (!CanTap(c.videoButton)) TapAndWait(c.opener);
    if (viewing == Viewing::Failed) platform::ads::SetBehaviour({.failShows = true});
    Tap(c.videoButton);
    if (viewing == Viewing::Failed) {
      Step(2);
      platform::ads::SetBehaviour({});
      EXPECT_TRUE(CanTap(c.videoButton)) << "the busy cover has gone";
      return;
    }
    ASSERT_TRUE(Until([&] { return CanTap("adScreens/video/closeButton"); }, 10));
    Step(viewing == Viewing::Watched ? 6 : 1);
    EXPECT_EQ(Shows("Reward earned!"), viewing == Viewing::Watched);
    TapAndWait("adScreens/video/closeButton");
  }
  // A video's coins and reward are reported once; lives go unreported in the coin history.
  void ExpectReported(int videos, int coinsBefore) {
    const Video& c = GetParam();
    std::vector<std::string> coins;
    for (int i = 1; c.coinsPerVideo > 0 && i <= videos; ++i)
      coins.push_back("1_" + std::to_string(c.coinsPerVideo) + "_" +
                      std::to_string(coinsBefore + i * c.coinsPerVideo));
    Until([&] { return RewardHistory().size() >= static_cast<std::size_t>(videos); }, 5);
    Step(0.5);
    EXPECT_EQ(CoinHistory(), coins);
    EXPECT_EQ(RewardHistory(), std::vector<int>(videos, c.rewardType));
  }
};

TEST_P(VideoRewards, ASkippedOrFailedVideoGivesNothingAndAWatchedOneOnce) {
  const Video& c = GetParam();
  auto arranged = c.arranged;
  arranged.emplace_back(UserData::CoinKey, 40);
  AtHome(arranged);
  const int lives = UserData::GetLife();

  TapVideo(Viewing::Skipped);
  TapVideo(Viewing::Failed);
  EXPECT_EQ(UserData::Coin(), 40);
  EXPECT_EQ(UserData::GetLife(), lives);
  ExpectReported(0, 40);

  TapVideo(Viewing::Watched);
  EXPECT_EQ(UserData::Coin(), 40 + c.coinsPerVideo);
  ExpectReported(1, 40);
  c.more(*this);
  EXPECT_EQ(ServerSave(), saveBefore) << "a video's reward sends no save";
}

std::vector<Video> VideoRewards::Cases() {
  return {
      // Two videos a day: the dialog left open gives no third.
      Video{.name = "FreeCoins",
            .arranged = {{UserData::FreeCoinCountKey, 2}},
            .opener = "freeCoinButton",
            .videoButton = "freeCoinDialog/window/videoButton",
            .coinsPerVideo = 5,
            .rewardType = 1,
            .more =
                [](VideoRewards& t) {
                  EXPECT_TRUE(t.Shows("You got 5 coins!"));
                  EXPECT_EQ(UserData::FreeCoinCount(), 1);
                  t.TapAndWait("bonusGetDialog/window/okButton");
                  EXPECT_FALSE(t.CanTap("freeCoinDialog/window/videoButton")) << "closed with its notice";
                  t.TapVideo(Viewing::Watched);
                  t.TapAndWait("bonusGetDialog/window/okButton");
                  EXPECT_EQ(UserData::FreeCoinCount(), 0);
                  EXPECT_FALSE(t.CanTap("freeCoinButton")) << "none left today";
                  t.ExpectReported(2, 40);
                  EXPECT_EQ(UserData::Coin(), 50);
                }},
      Video{.name = "ALifeOutOfLives",
            .arranged = {{UserData::LifeKey, 0}},
            .opener = "playButton",
            .videoButton = "lifeDialog/window/videoButton",
            .coinsPerVideo = 0,
            .rewardType = 3,
            .more =
                [](VideoRewards& t) {
                  EXPECT_EQ(UserData::GetLife(), 1);
                  EXPECT_FALSE(t.Shows("Out of lives")) << "the dialog makes way";
                  EXPECT_EQ(t.Lives(), "1");
                }},
  };
}
INSTANTIATE_TEST_SUITE_P(Play, VideoRewards, ::testing::ValuesIn(VideoRewards::Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

// The out-of-lives dialog sells full lives for the last coins, and makes way for the coin shop
// when a coin is missing.
TEST_F(Shop, OutOfLivesTheDialogSellsLivesForTheLastCoins) {
  AtHome({{UserData::LifeKey, 0}, {UserData::CoinKey, 100}});
  TapAndWait("playButton");
  ASSERT_TRUE(Shows("Out of lives"));
  TapAndWait("lifeDialog/window/purchaseButton");
  ASSERT_TRUE(Shows("Buy Full lives?"));
  TapAndWait("purchaseCheckDialog/window/cancelButton");
  EXPECT_EQ(UserData::Coin(), 100);
  TapAndWait("lifeDialog/window/purchaseButton");
  TapTwice("purchaseCheckDialog/window/purchaseButton");
  EXPECT_TRUE(Shows("Your goods have arrived."));
  TapAndWait("purchaseSuccessDialog/window/okButton");
  EXPECT_FALSE(Shows("Out of lives"));
  EXPECT_EQ(UserData::GetLife(), UserData::LifeMax);
  ExpectCoins(0);
  EXPECT_EQ(CoinHistoryWhen(2), std::vector<std::string>{"7_-100_0"});
  EXPECT_EQ(ServerSave(), saveBefore);
}

TEST_F(Shop, OutOfLivesAndACoinShortTheDialogMakesWayForTheCoinShop) {
  AtHome({{UserData::LifeKey, 0}, {UserData::CoinKey, 99}});
  TapAndWait("playButton");
  TapAndWait("lifeDialog/window/purchaseButton");
  EXPECT_FALSE(Shows("Out of lives"));
  EXPECT_TRUE(Shows("You need more coins."));
  TapAndWait("notEnoughCoinsDialog/window/okButton");
  auto coins = Find("shop/window/scroll/content/coinPurchaseNodeManager/heading/title");
  ASSERT_TRUE(coins);
  EXPECT_LT(coins->y, 300) << "the Coin section at the top of the Shop tab";
  EXPECT_EQ(UserData::Coin(), 99);
  EXPECT_TRUE(CoinHistoryWhen(1).empty());
}

// In a stage, the shop that opens when coins are short for an item holds coin packs and packages
// only; a pack bought there pays for the item.
TEST_F(Shop, CoinsBoughtInAStageShopPayForTheItem) {
  ArrangeReturning(6, {{UserData::CoinKey, 10}});
  Launch();
  ASSERT_TRUE(Play());
  const int coins = UserData::Coin();  // with the day's bonus
  std::size_t reported = CoinHistoryWhen(1).size();
  auto useShuffle = [&] {
    for (const Seen& s : Look())
      if (s.sprite == "item_puzzle_2" && s.EndsWith("/face/icon")) return TapAt(s.x + s.w / 2, s.y + s.h / 2);
    ADD_FAILURE() << "no shuffle in the bar";
  };
  useShuffle();
  Step(1);
  ASSERT_TRUE(Shows("You need more coins."));
  TapAndWait("notEnoughCoinsDialog/window/okButton");
  EXPECT_TRUE(Find("shop/window/scroll/content/packageNodeManager/heading/title"));
  EXPECT_TRUE(Find("shop/window/scroll/content/coinPurchaseNodeManager/heading/title"));
  for (const char* section : {"lifeNodeManager", "unlimitedLifeNodeManager", "itemShopNodeManager"})
    EXPECT_FALSE(Find(std::string("shop/window/scroll/content/") + section + "/heading/title")) << section;

  ASSERT_TRUE(TapBuy("×120"));
  TapTwice("storeSheet/panel/confirmButton");
  ASSERT_TRUE(Shows("Your goods have arrived."));
  TapAndWait("purchaseSuccessDialog/window/okButton");
  EXPECT_EQ(UserData::Coin(), coins + 120);
  EXPECT_TRUE(SavedAsHeld());
  TapAndWait("shop/window/closeButton");
  useShuffle();
  Step(4);
  EXPECT_EQ(UserData::Coin(), coins + 30);
  Quit();  // the stage's item coins are reported as it ends
  std::vector<std::string> history = CoinHistoryWhen(reported + 2);
  history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(reported));
  EXPECT_EQ(history, (std::vector<std::string>{"4_120_" + std::to_string(coins + 120),
                                               "6_-90_" + std::to_string(coins + 30)}));
}

}  // namespace
