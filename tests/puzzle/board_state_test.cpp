/*
 * Plays the board's rules on stage data alone, with no screen or frames. Text layouts are parsed
 * into a stage, and a BoardState works directly on its cells, so tests read the marks from the
 * cells themselves. Faces and kinds written onto cells by hand need a Refresh before the state is
 * asked anything. After Remove, ReleaseAll lets freed bears, baggage and the suitcase go, and only
 * then is Outcome read.
 */
#include "puzzle/board_state.h"

#include <gtest/gtest.h>

#include <vector>

#include "boards.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "reference_deal.h"

namespace {

using namespace Orbelle::Game;
using boards::At;
using boards::Parse;

// The board's marks are what the plain free test and the pairable test find on GetTileList.
void ExpectMarksAsFromScratch(StageData& stage, const char* when) {
  std::vector<SquareData*> list = PuzzleRules::GetTileList(stage);
  std::vector<bool> pairable;
  for (SquareData* c : list) {
    // A fatal failure leaves only this helper, and the caller goes on playing.
    ASSERT_EQ(*c->obstacleList, reference::Obstacles(list, *c)) << when;
    pairable.push_back(c->isPairable);
  }
  // CheckPairable writes its result onto the same cells, so the state's marks had to be copied out
  // first.
  PuzzleRules::CheckPairable(list);
  for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i]->isPairable, pairable[i]) << when;
}

TEST(BoardState, KeepsTheMarksOfEveryPieceThroughRandomPlay) {
  engine::random::Seed(5);
  int played = 0;
  for (int board = 0; board < 25; ++board) {
    auto stage = Parse(boards::RandomLayout(2 + board % 3, 60));
    // Some random layouts have no clearing deal and are skipped. The count at the end makes sure
    // enough were played for the test to mean something.
    if (!SetClearableStage(PuzzleRules::GetTileList(*stage), false, 100)) continue;
    ++played;
    BoardState state(*stage);
    ExpectMarksAsFromScratch(*stage, "at the start");
    while (auto pair = state.RandomPair()) {
      ASSERT_TRUE(PuzzleRules::CanPairing(*pair->first, *pair->second));
      state.Remove(*pair->first, *pair->second);
      state.ReleaseAll();
      ExpectMarksAsFromScratch(*stage, "after a removal");
      EXPECT_EQ(state.IsCleared(), PuzzleRules::CheckMission(*stage));
      // Pairs may still be free once the goals are met, so the loop can't rely on RandomPair
      // running out.
      if (state.Outcome() != BoardOutcome::Playing) break;
    }
  }
  EXPECT_GT(played, 5);
}

TEST(BoardState, TheChainReleasesOneAtATimeUntilNothingMoreIsFree) {
  // Baggage, a bear, baggage and the suitcase in a row; the pair on top holds down the first baggage.
  auto stage = Parse(
      "E1B1E1D11111,111111111111,000000111111,000000111111&"
      "A1000000A100,110000001100,000000000000,000000000000");
  ASSERT_TRUE(stage);
  BoardState board(*stage);
  // Equal faces make the two upper pieces a pair that Remove may take.
  At(*stage, 0, 0, 1).tilePattern = At(*stage, 8, 0, 1).tilePattern = 2;
  board.Refresh();
  EXPECT_EQ(board.NextRelease(), nullptr);
  board.Remove(At(*stage, 0, 0, 1), At(*stage, 8, 0, 1));
  std::vector<Vec3i> order;
  for (SquareData* c : board.ReleaseAll()) order.push_back(c->pos);
  // Each piece that leaves opens the left side of its neighbour, so the row empties from x = 0 to
  // the suitcase at x = 6.
  EXPECT_EQ(order, (std::vector<Vec3i>{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}}));
  std::vector<int> delivered = {At(*stage, 0, 0).tilePattern, At(*stage, 4, 0).tilePattern};
  EXPECT_EQ(board.DeliveredBaggage(), delivered);
  EXPECT_EQ(board.Outcome(), BoardOutcome::Cleared);

  // A bear freed together with a piece of baggage goes first; the chain stops at a blocked one.
  auto held = Parse(
      "B1A1E1E1D11111,11111111111111,00000000111111,00000000111111&"
      "A1A10000000000,11110000000000,00000000000000,00000000000000");
  ASSERT_TRUE(held);
  BoardState state(*held);
  At(*held, 0, 0, 1).tilePattern = At(*held, 2, 0, 1).tilePattern = 8;
  state.Refresh();
  state.Remove(At(*held, 0, 0, 1), At(*held, 2, 0, 1));
  order.clear();
  for (SquareData* c : state.ReleaseAll()) order.push_back(c->pos);
  // With the bear gone, the tile at (2, 0) is free but has no partner, and it still blocks the
  // baggage at (4, 0). Nothing more can move, hence the stalemate.
  EXPECT_EQ(order, (std::vector<Vec3i>{{0, 0, 0}}));
  EXPECT_EQ(state.Outcome(), BoardOutcome::Stalemate);
}

TEST(BoardState, RefreshFollowsKindsChangedOnTheCells) {
  auto stage = Parse("F1A1,1111");
  BoardState state(*stage);
  SquareData& wrapped = At(*stage, 0, 0);
  EXPECT_FALSE(wrapped.IsSelectable());
  wrapped.squareCategory = SquareCategory::Tile;
  state.Refresh();
  EXPECT_TRUE(wrapped.IsSelectable());
  EXPECT_TRUE(state.HasPair());  // both faces are 0
}

TEST(BoardState, GoalsAndStalemate) {
  struct Case {
    const char* what;
    const char* layout;
    BoardOutcome outcome;
  };
  // Parsed pieces all have face 0, so these match without a deal and only their places decide. The
  // stacked pair fails because the upper piece covers its only partner.
  const Case cases[] = {
      {"free pair", "A10A1,11011", BoardOutcome::Playing},
      {"stones only", "H10H1,11011", BoardOutcome::Cleared},
      {"stacked pair", "A1,11&A1,11", BoardOutcome::Stalemate},
  };
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    BoardState state(*stage);
    EXPECT_EQ(state.Outcome(), c.outcome) << c.what;
  }
  auto bears = Parse("B10A10A1,11011011&A1000000,11000000");
  BoardState state(*bears);
  At(*bears, 0, 0, 1).tilePattern = 4;
  At(*bears, 3, 0).tilePattern = 4;
  state.Refresh();
  state.Remove(At(*bears, 0, 0, 1), At(*bears, 3, 0));
  EXPECT_EQ(state.ReleaseAll().size(), 1u);
  EXPECT_EQ(state.Outcome(), BoardOutcome::Cleared);  // the tile at (6, 0) may stay
}

}  // namespace
