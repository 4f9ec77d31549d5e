// The idle hint and the tutorial's marks.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/text/text.h"
#include "puzzle/puzzle_rules.h"

namespace boardtest {
namespace {

// Adds a way to read the hint off the screen: the tests compare which pieces carry a pointing
// finger before and after a wait, a tap or a tutorial step.
class BoardHint : public BoardTest {
 protected:
  std::vector<Tile*> Pointing() const {
    std::vector<Tile*> pointing;
    for (Tile* tile : board->Tiles())
      if (tile->tutorialObject->ActiveSelf()) pointing.push_back(tile);
    return pointing;
  }
};

// Free pieces on two layers.
std::string TwoLayers(int rows = 2) {
  // Each row of eight cells adds four pieces below and one above, five in all, so rows must be
  // even for the faces to pair up. With rows = 2 the upper pieces sit at (2, 4) and (10, 4),
  // between the lower rows, and cover nothing.
  Layout l(18, 8 * rows, 2);
  for (int r = 0; r < rows; ++r) {
    for (int x : {0, 4, 8, 12}) l.Put('A', x, 8 * r);
    l.Put('A', 2 + 8 * (r % 2), 4 + 8 * (r / 2), 1);
  }
  return l.Text();
}

TEST_F(BoardHint, AStageWithoutATutorialNeverHints) {
  ASSERT_TRUE(Start(TwoLayers()));
  Seconds(30);
  EXPECT_TRUE(Pointing().empty());
}

TEST_F(BoardHint, TenSecondsWithoutATapPointAtAMatchingPairOnTheHighestLayerFirst) {
  ASSERT_TRUE(Start(TwoLayers()));
  // This call, with no step and true, starts the idle count. The test above leaves it out and sees
  // no hint in thirty seconds.
  board->SetTutorialPhase(nullptr, true);
  // 9.9 seconds are 594 frames and the next 0.2 are 12 more, so the two checks stand on either
  // side of the ten second mark.
  Seconds(9.9);
  EXPECT_TRUE(Pointing().empty());
  Seconds(0.2);
  std::vector<Tile*> pointing = Pointing();
  ASSERT_EQ(pointing.size(), 2u);
  SquareData& a = *pointing[0]->squareData();
  SquareData& b = *pointing[1]->squareData();
  EXPECT_TRUE(PuzzleRules::CanPairing(a, b));
  // The faces are dealt at random, so an upper piece may have no free partner. The layer is
  // checked only when one has.
  bool topFree = false;
  for (SquareData* c : Pieces()) topFree |= c->pos.z == 1 && c->isPairable;
  if (topFree) EXPECT_TRUE(a.pos.z == 1 || b.pos.z == 1);

  Tap(0, 0);  // any tap on a tile puts it away and starts the count again
  EXPECT_TRUE(Pointing().empty());
  Seconds(9.5);
  EXPECT_TRUE(Pointing().empty());
  Seconds(0.6);
  EXPECT_EQ(Pointing().size(), 2u);
}

TEST_F(BoardHint, DuringATutorialStepTheCountStandsStillAndGoesOnAfterwards) {
  ASSERT_TRUE(Start(TwoLayers()));
  board->SetTutorialPhase(nullptr, true);
  Seconds(6);
  TutorialPhase tap;  // a step that marks nothing
  board->SetTutorialPhase(&tap, true);
  Seconds(20);
  // Outside a step this tap would start the count again. Here the six seconds gathered before
  // survive it: 6 + 3.9 is still short of ten, and 0.2 more passes it.
  Tap(0, 0);
  EXPECT_TRUE(Pointing().empty());
  board->SetTutorialPhase(nullptr, true);
  Seconds(3.9);
  EXPECT_TRUE(Pointing().empty());
  Seconds(0.2);
  EXPECT_EQ(Pointing().size(), 2u) << "ten seconds in all, without the step's";
}

TEST_F(BoardHint, ABombWhileTheHintShowsPutsItAwayUntilTheNextTap) {
  ASSERT_TRUE(Start(TwoLayers(4)));
  board->SetTutorialPhase(nullptr, true);
  Seconds(10.1);
  ASSERT_EQ(Pointing().size(), 2u);
  UserData::SetBomb(1);
  TapItem(ItemCategory::Bomb);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_TRUE(Pointing().empty());
  // Longer than the idle limit, which shows that the bomb stops the count and does not merely
  // restart it. The tap on a piece below sets it going again.
  Seconds(15);
  EXPECT_TRUE(Pointing().empty());
  auto pair = FreePair();
  ASSERT_TRUE(pair);
  Tap(*pair->first);
  Seconds(10.1);
  EXPECT_EQ(Pointing().size(), 2u);
}

TEST_F(BoardHint, TutorialStepsMarkTheirPiecesAboveTheFilterAndLiftTheirItem) {
  Layout l(18, 14, 2);
  l.Put('D', 0, 0)
      .Put('E', 0, 6)
      .Put('A', 2, 6)
      .Put('A', 6, 6)
      .Put('C', 12, 0)
      .Put('C', 12, 6)
      .Put('A', 14, 10);
  l.Put('A', 12, 0, 1);
  ASSERT_TRUE(Start(l.Text()));
  UserData::SetCoin(0);
  // The gold piece at (12, 0) lies under a tile, so the marks below also fall on a piece that
  // can't be played yet.
  ASSERT_FALSE(Cell(2, 6).IsSelectable() && Cell(12, 0).IsSelectable());

  // The suitcase highlight takes in the baggage at (0, 6) as well, while the gold piece stays
  // unmarked.
  TutorialPhase suitcase{.showFinger = true, .highlightTile = HighlightTile::Suitcase};
  board->SetTutorialPhase(&suitcase, false);
  EXPECT_TRUE(View(0, 0).HasTutorialCanvas());
  EXPECT_TRUE(View(0, 6).HasTutorialCanvas());
  EXPECT_TRUE(View(0, 6).tutorialObject->ActiveSelf());
  EXPECT_FALSE(View(12, 0).HasTutorialCanvas());

  TutorialPhase gold{.highlightTile = HighlightTile::Gold, .highlightItem = HighlightItem::Bomb};
  board->SetTutorialPhase(&gold, false);
  EXPECT_TRUE(View(0, 0).HasTutorialCanvas()) << "marks add up";
  EXPECT_TRUE(View(12, 0).HasTutorialCanvas());
  EXPECT_EQ(View(12, 0).tileImage->GetColor(), engine::Color::White())
      << "a marked piece is drawn in full colour";
  EXPECT_FALSE(View(12, 0).tutorialObject->ActiveSelf());
  PuzzleItemButton& bomb = Button(ItemCategory::Bomb);
  EXPECT_TRUE(bomb.HasTutorialCanvas());
  EXPECT_EQ(bomb.volumeText->GetText(), "1");
  EXPECT_FALSE(Button(ItemCategory::Shuffle).HasTutorialCanvas());

  // Every item is free during a step, though only the step's is lifted.
  int events = 0;
  board->onUseShuffle.Add([&] { ++events; });
  board->onFinishItem.Add([&] { ++events; });
  TapItem(ItemCategory::Shuffle);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_EQ(shopOpened, 0);
  EXPECT_EQ(events, 2);

  // A step without highlights takes off the piece marks that the two steps before it built up. The
  // bomb button is checked only after the null phase, which ends the tutorial.
  TutorialPhase none;
  board->SetTutorialPhase(&none, false);
  EXPECT_FALSE(View(0, 0).HasTutorialCanvas());
  EXPECT_FALSE(View(12, 0).HasTutorialCanvas());
  board->SetTutorialPhase(nullptr, false);
  EXPECT_FALSE(bomb.HasTutorialCanvas());
}

}  // namespace
}  // namespace boardtest
