// How a play ends when the board is stuck, and the other ways out: a paid continue, the offer's
// time-out, a board no shuffle can save, a retry with and without lives, and a quit, each with its
// lives, coins and report.
#include "play_fixture.h"

namespace {

using namespace playtest;

class Endings : public PlayTest {
 protected:
  static constexpr int kStage = 7;
  static constexpr int kTries = 30;

  // Plays stage 7 as a returning player, each try with its own deal and choices, until the board
  // is stuck; what the player holds is arranged anew for every try.
  bool StuckOnAStage(const std::vector<std::pair<std::string_view, int>>& holding, int stage = kStage,
                     End wanted = End::Stuck) {
    for (int seed = 1; seed <= kTries; ++seed) {
      NewPlayer();
      ArrangeReturning(stage - 1, holding);
      Launch(seed);
      if (!Play()) return false;
      std::mt19937 chooser(static_cast<std::mt19937::result_type>(seed));
      End end = PlayOn(&chooser);
      if (end == wanted) return true;
    }
    return false;
  }
  // The failure window, open and taking taps (after an interstitial, when one comes).
  bool UntilFailureWindow() {
    return Until(
        [&] {
          Settle();
          return CanTap("retryButton");
        },
        15);
  }
};

TEST_F(Endings, APaidContinuePlaysOnAndItsCoinsAreReported) {
  ASSERT_TRUE(StuckOnAStage({{UserData::CoinKey, 1000}}));
  EXPECT_EQ(TextOf("shuffleButton/cost/shuffleText"), "90") << "no shuffle held: the coin price";
  Tap("shuffleButton");
  ASSERT_TRUE(Until([&] { return !Shows(kStuck); }, 5));
  ASSERT_TRUE(Until([&] { return !FreePairs().empty(); }, 5)) << "the board plays on";
  Quit();
  auto reports = ReportsWhen(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, 2);
  EXPECT_EQ(reports[0].continueNum, 1);
  EXPECT_EQ(reports[0].shuffle, 0) << "a continue is not a shuffle item";
  ASSERT_TRUE(Until([&] { return !CoinHistory().empty() && CoinHistory().back().starts_with("6_"); }, 5));
  EXPECT_EQ(CoinHistory().back(), "6_-90_" + Coins());
  EXPECT_EQ(Lives(), "4");
}

TEST_F(Endings, TheOfferRunningOutFailsThePlayAndTheFailureWindowGoesHome) {
  ASSERT_TRUE(StuckOnAStage({}));
  EXPECT_TRUE(Shows("10")) << "the countdown opens on ten";
  ASSERT_TRUE(UntilFailureWindow());
  auto reports = ReportsWhen(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, 1);
  Tap("homeButton");
  ASSERT_TRUE(Until([&] { return Scene() == "Home"; }));
  Step(2);
  EXPECT_EQ(Lives(), "4") << "a failed play keeps its life";
}

TEST_F(Endings, ARetryStartsTheStageAgainWithALifeOfItsOwn) {
  ASSERT_TRUE(StuckOnAStage({}));
  ASSERT_TRUE(UntilFailureWindow());
  Tap("retryButton");
  ASSERT_TRUE(
      Until([&] { return CanTap("pauseButton") && !Shows(kFailed) && !Shows("Goals for this stage"); }));
  EXPECT_EQ(TextOf("levelText"), std::to_string(kStage));
  Quit();
  Step(2);
  EXPECT_EQ(Lives(), "3");
  auto reports = ReportsWhen(2);
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].result, 1);
  EXPECT_EQ(reports[1].result, 2);
}

TEST_F(Endings, ARetryWithoutALifeLeftOffersLivesInstead) {
  ASSERT_TRUE(StuckOnAStage({{UserData::LifeKey, 1}}));
  ASSERT_TRUE(UntilFailureWindow());
  Tap("retryButton");
  ASSERT_TRUE(UntilShows("Out of lives", 5));
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(ReportsWhen(1).size(), 1u) << "no second play began";
}

TEST_F(Endings, AQuitFromThePauseMenuLosesTheLifeAndIsReported) {
  ArrangeReturning(kStage - 1);
  Launch();
  ASSERT_TRUE(Play());
  ASSERT_TRUE(TakePair());
  Quit();
  Step(2);
  EXPECT_EQ(Lives(), "4");
  auto reports = ReportsWhen(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, 2);
  EXPECT_EQ(reports[0].stageId, kStage);
}

TEST_F(Endings, ABoardNoShuffleCanSaveFailsAtOnce) {
  // Stage 4's columns stand piece on piece: played carelessly, a stack can be all that is left.
  ASSERT_TRUE(StuckOnAStage({}, 4, End::Impossible));
  EXPECT_FALSE(Shows(kStuck)) << "no offer: the board cannot be saved";
  auto reports = ReportsWhen(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].result, 1);
  ASSERT_TRUE(Until([&] { return CanTap("okButton"); }, 5));
  Tap("okButton");
  ASSERT_TRUE(UntilFailureWindow());
  Tap("homeButton");
  ASSERT_TRUE(Until([&] { return Scene() == "Home"; }));
  Step(2);
  EXPECT_EQ(Lives(), "5") << "stage 4 teaches, and takes no life";
}

}  // namespace
