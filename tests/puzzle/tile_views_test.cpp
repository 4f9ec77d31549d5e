// What the views draw: where pieces sit and in which order, the wrap and the lock coming off, and the
// goal counters.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/core/random.h"
#include "engine/text/text.h"

namespace boardtest {
namespace {

// Starts small boards through the fixture and reads the resulting nodes back: positions, sibling
// order, images, animator states and counters. Each test writes a layout with Put, hands its text
// to Start and then finds pieces by cell through View, Cell or Tap. Start is asserted because
// nothing can be looked up without a board.
class TileViews : public BoardTest {};

TEST_F(TileViews, PiecesSitOnTheirCellsAndTheOnesRightAndBelowAreDrawnOver) {
  Layout l(18, 20, 3);
  l.Put('A', 0, 0).Put('A', 2, 0).Put('A', 0, 2).Put('A', 8, 9);
  l.Put('A', 6, 14, 2).Put('A', 10, 14, 2);
  ASSERT_TRUE(Start(l.Text()));
  EXPECT_EQ(View(0, 0).rect().LocalPosition(), (Vec2{-373, 423}));
  // Each column moves a piece 41 to the right and each row 42 down: -373 + 8 * 41 = -45 and 423 -
  // 9 * 42 = 45.
  EXPECT_EQ(View(8, 9).rect().LocalPosition(), (Vec2{-45, 45})) << "the middle of the grid";
  EXPECT_EQ(View(6, 14, 2).node().parent()->parent()->rect().LocalPosition(), (Vec2{-14, 14}))
      << "a layer sits up and to the left of the one below";
  auto order = [&](int x, int y) { return View(x, y).node().SiblingIndex(); };
  EXPECT_LT(order(0, 0), order(2, 0));
  EXPECT_LT(order(0, 0), order(0, 2));
  EXPECT_LT(order(2, 0), order(0, 2)) << "lower left over upper right";
  // A piece stands on two columns (82) and two rows (84) but is 90 each way, so neighbours overlap
  // and the sibling order decides whose edge shows.
  EXPECT_EQ(View(0, 0).rect().Size(), (Vec2{90, 90}));
}

TEST_F(TileViews, AWrapOrALockComesOffWithABurstAtTheFirstDrawAfterItsTileIsFree) {
  // A wrapped tile held by its neighbour, a locked one by the tile below it.
  Layout l(18, 10);
  l.Put('F', 0, 0).Put('A', 2, 0).Put('G', 10, 0).Put('A', 10, 2).Put('A', 14, 0).Put('A', 14, 6);
  for (int seed = 0; seed < 50; ++seed) {
    engine::random::Seed(static_cast<std::uint64_t>(seed));
    ASSERT_TRUE(Start(l.Text()));
    EXPECT_TRUE(View(0, 0).effectImage->node().ActiveSelf());
    EXPECT_TRUE(View(10, 0).effectImage->node().ActiveSelf());
    EXPECT_EQ(View(0, 0).tileImage->GetColor(), Tile::kBlockedColor);
    EXPECT_NE(View(10, 0).effectImage->node().parent(), &View(10, 0).node()) << "locks lie over the layer";
    // Both holders, at (2, 0) and (10, 2), have to leave in the first move, with four pieces
    // remaining. Only a deal that makes those two a pair allows it, hence the search over seeds.
    auto moves = PlayUntil([](BoardState& s) {
      return s.Pieces().size() == 4 && s.Stage().squareDatas[0].At(0, 0).IsSelectable() &&
             s.Stage().squareDatas[0].At(10, 0).IsSelectable();
    });
    if (!moves) {
      engine::scenes::Shutdown();
      continue;
    }
    // Drops the sounds made so far, so that the count below holds one burst for each of the two
    // tiles.
    Sounds();
    Play(*moves);
    EXPECT_EQ(Cell(0, 0).squareCategory, SquareCategory::Tile);
    EXPECT_EQ(Cell(10, 0).squareCategory, SquareCategory::Tile);
    EXPECT_EQ(View(0, 0).effectAnimator->CurrentStateName(), "Burst");
    EXPECT_EQ(View(10, 0).effectAnimator->CurrentStateName(), "Burst");
    EXPECT_EQ(View(0, 0).tileImage->GetColor(), engine::Color::White());
    EXPECT_EQ(Count(Sounds(), "bubble_erase"), 2);
    Seconds(0.4);
    EXPECT_FALSE(View(0, 0).effectImage->node().ActiveSelf());
    EXPECT_FALSE(View(10, 0).effectImage->node().ActiveSelf());
    return;
  }
  FAIL() << "no deal let both come free together";
}

TEST_F(TileViews, GoalCountersShowWhatIsLeftAndACheckOnceMetAndNothingBeforeTheStart) {
  Layout l(18, 8, 2);
  l.Put('B', 0, 0).Put('C', 6, 0).Put('C', 10, 0).Put('A', 0, 0, 1).Put('A', 14, 0);
  ASSERT_TRUE(Start(l.Text(), 6, false, false));
  ASSERT_TRUE(nodes);
  ASSERT_EQ(nodes->size(), 2u);
  MissionNode& bears = *(*nodes)[0];
  MissionNode& gold = *(*nodes)[1];
  EXPECT_EQ(bears.clearCondition(), ClearCondition::Bear);
  EXPECT_EQ(gold.clearCondition(), ClearCondition::Gold);
  EXPECT_FALSE(bears.conditionImage->node().ActiveSelf());
  EXPECT_FALSE(bears.numText->node().ActiveSelf());
  board->SetReady();
  EXPECT_TRUE(bears.conditionImage->node().ActiveSelf());
  EXPECT_EQ(gold.numText->GetText(), "2");
  EXPECT_FALSE(gold.clearObject->ActiveSelf());
  // The two C pieces are the whole gold goal, so this one pair meets it. The B still lies under an
  // A, so its counter keeps showing a number.
  Tap(6, 0);
  Tap(10, 0);
  EXPECT_TRUE(gold.clearObject->ActiveSelf());
  EXPECT_FALSE(gold.numText->node().ActiveSelf());
  EXPECT_TRUE(bears.numText->node().ActiveSelf());
}

}  // namespace
}  // namespace boardtest
