// The four items from the item bar: held ones used first, then bought with coins at the rising price,
// free where a stage gives them, and the shop when coins are short.
#include "play_fixture.h"

namespace {

using namespace playtest;

// Each test arranges a stored player, launches, plays one stage and uses items through the bar,
// reading counts and prices off the screen. The server's report and coin history are checked after
// Quit, which also brings up the screen where Coins() can be read.
class Items : public PlayTest {
 protected:
  // The icons of the bar, in its order.
  static constexpr const char* kBomb = "item_puzzle_1";
  static constexpr const char* kShuffle = "item_puzzle_2";
  static constexpr const char* kRelease = "item_puzzle_3";
  static constexpr const char* kHammer = "item_puzzle_4";

  // The icon of the item's button; the four buttons are alike but for where they stand.
  std::optional<Seen> Icon(const std::string& icon) {
    // A miss is a non-fatal failure, so callers must handle the empty result themselves; Use then
    // taps nothing and Badge returns an empty text.
    for (const Seen& s : Look())
      if (s.sprite == icon && s.EndsWith("/face/icon")) return s;
    ADD_FAILURE() << "no button shows " << icon;
    return std::nullopt;
  }
  // What its badges say: the count held, and the coin price when none is held.
  std::string Held(const std::string& icon) { return Badge(icon, "/face/volume/count"); }
  std::string Price(const std::string& icon) { return Badge(icon, "/face/buy/price"); }
  std::string Badge(const std::string& icon, std::string_view part) {
    auto button = Icon(icon);
    if (!button) return {};
    // Badges are matched by place, since their paths are the same for all four buttons. The span
    // is twice the icon's width, centred on it: an icon at x 100 and 60 wide accepts badge centres
    // between 70 and 190. Nearly transparent badges are skipped, so a hidden count reads as empty.
    float left = button->x - button->w / 2, right = button->x + button->w * 1.5f;
    for (const Seen& s : Look())
      if (s.EndsWith(part) && s.a > 0.05f && s.x + s.w / 2 > left && s.x + s.w / 2 < right) return s.text;
    return {};
  }
  void Use(const std::string& icon) {
    auto button = Icon(icon);
    if (!button) return;
    TapAt(button->x + button->w / 2, button->y + button->h / 2);
    Step(4);  // the item's effect plays out
  }
  int Count(const std::string& sprite) {
    int n = 0;
    for (const Seen& s : Look()) n += s.sprite == sprite;
    return n;
  }
  int Faces() {
    // Counts greyed faces as well as free ones, so the number changes when tiles go, not when they
    // are merely uncovered.
    int n = 0;
    for (const Seen& s : Look()) n += s.EndsWith("/face") && s.sprite.starts_with("tile_");
    return n;
  }
  const local_server::StageResultRow& Report() {
    // Kept in a member because the caller gets a reference into it; another call to Report
    // replaces the rows and invalidates that reference.
    reports_ = ReportsWhen(1);
    EXPECT_EQ(reports_.size(), 1u);
    return reports_.back();
  }
  bool ItemCoins(const std::string& entry) {
    // Polls for up to five seconds of stepped play, since the entry may reach the server after the
    // scene has changed.
    return Until(
        [&] {
          for (const std::string& e : CoinHistory())
            if (e == entry) return true;
          return false;
        },
        5);
  }

 private:
  std::vector<local_server::StageResultRow> reports_;
};

TEST_F(Items, AHeldBombGoesFirstThenOneIsBoughtAtNinetyAndTheNextCostsMore) {
  ArrangeReturning(6, {{UserData::BombKey, 1}, {UserData::CoinKey, 1000}});
  Launch();
  ASSERT_TRUE(Play());
  EXPECT_EQ(Held(kBomb), "1");
  int faces = Faces();
  Use(kBomb);
  EXPECT_LT(Faces(), faces) << "the bomb took pairs";
  EXPECT_EQ(Held(kBomb), "");
  EXPECT_EQ(Price(kBomb), "90");
  Use(kBomb);
  // Only the bought bomb raises the price: it was still 90 after the held one was used.
  EXPECT_EQ(Price(kBomb), "120");
  Quit();
  EXPECT_EQ(Report().bomb, 2);
  // An entry joins 6, the change and the balance left: 1000 coins less 90 gives "6_-90_910".
  EXPECT_TRUE(ItemCoins("6_-90_" + Coins())) << "only the bought one cost coins";
}

TEST_F(Items, ShortOfCoinsTheShopOpensAndNothingIsUsed) {
  ArrangeReturning(6, {{UserData::CoinKey, 10}});
  Launch();
  ASSERT_TRUE(Play());
  int faces = Faces();
  Use(kShuffle);
  EXPECT_TRUE(Shows("Not enough coins"));
  EXPECT_TRUE(Shows("Shop") || Shows("shop"));
  Tap("okButton");
  Step(0.8);
  Tap("shop/window/closeButton");
  Step(1);
  EXPECT_EQ(Faces(), faces);
  EXPECT_EQ(Price(kShuffle), "90") << "nothing bought, the price stands";
  Quit();
  EXPECT_EQ(Report().shuffle, 0);
}

TEST_F(Items, TheReleaseItemFreesEveryWrappedTileForTwoHundredCoins) {
  ArrangeReturning(22, {{UserData::CoinKey, 1000}});
  Launch();
  ASSERT_TRUE(Play());
  // Without wrapped tiles at the start, the zero count after the item would prove nothing.
  ASSERT_GT(Count("ef_tile_lock1"), 0) << "stage 23 has wrapped tiles";
  EXPECT_EQ(Price(kRelease), "200");
  Use(kRelease);
  EXPECT_EQ(Count("ef_tile_lock1"), 0);
  Quit();
  EXPECT_EQ(Report().releaseBarrier, 1);
  EXPECT_TRUE(ItemCoins("6_-200_" + Coins()));
}

TEST_F(Items, TheHammerBreaksEveryStoneWithAHeldOne) {
  ArrangeReturning(51, {{UserData::BreakBlockKey, 2}});
  Launch();
  ASSERT_TRUE(Play());
  ASSERT_GT(Count("tile_block"), 0) << "stage 52 has stones";
  EXPECT_EQ(Held(kHammer), "2");
  Use(kHammer);
  EXPECT_EQ(Count("tile_block"), 0);
  Quit();
  EXPECT_EQ(Report().breakBlock, 1);
  EXPECT_TRUE(CoinHistory().empty() || !CoinHistory().back().starts_with("6_")) << "a held one costs nothing";
}

TEST_F(Items, StageFivesFirstBombAndShuffleAreFree) {
  // With no coins at all, neither item could have been paid for.
  ArrangeReturning(4, {{UserData::CoinKey, 0}});
  Launch();
  ASSERT_TRUE(Play());
  EXPECT_EQ(Held(kBomb), "1") << "shown as one free";
  Use(kBomb);
  Step(2);
  Use(kShuffle);
  Step(2);
  TapAt(360, 640);  // the tutorial's last word
  Step(1);
  Quit();
  const auto& report = Report();
  EXPECT_EQ(report.bomb, 1);
  EXPECT_EQ(report.shuffle, 1);
  for (const std::string& entry : CoinHistory()) EXPECT_FALSE(entry.starts_with("6_")) << entry;
}

}  // namespace
