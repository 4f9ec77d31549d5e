/*
 * Checks the puzzle rules on small boards written as text, where commas part the rows, & parts the
 * layers, a letter marks a piece's top left cell, 1 its other cells and 0 an empty one. The usual
 * path is to parse a layout, take the pieces with GetTileList, run CheckSelectable and then, where
 * pairs matter, CheckPairable. That order counts, because pairing depends on which pieces are
 * free. The piece pointers lead into the parsed stage, so the stage has to stay alive while they
 * are used. Random heaps are also held against the plainly written free test in the reference
 * namespace.
 */
#include "puzzle/puzzle_rules.h"

#include <gtest/gtest.h>

#include <vector>

#include "boards.h"
#include "reference_deal.h"

namespace {

using namespace Orbelle::Game;
using boards::At;
using boards::Parse;

// Keeps the list's order, so a comparison of positions also fixes the order in which obstacles are
// reported.
std::vector<Vec3i> Positions(const SquareData::ObstacleList& list) {
  std::vector<Vec3i> out;
  for (SquareData* c : list) out.push_back(c->pos);
  return out;
}

TEST(PuzzleRules, FreeTest) {
  struct Case {
    const char* what;
    const char* layout;
    Vec3i piece;
    std::vector<Vec3i> obstacles;  // empty: free
  };
  // Tiles are two cells wide and high, so touching is a matter of exact edges. In the
  // one-cell-away row the pieces start at columns 0, 2 and 5; the middle one ends at column 3,
  // which leaves column 4 open and only the left side touched. In the half-covered row the lower
  // tile spans columns 0 and 1 and the upper one 1 and 2, so sharing column 1 is enough to block.
  const Case cases[] = {
      {"a neighbour on one side", "A1A1,1111", {2, 0, 0}, {}},
      {"neighbours on both sides", "A1A1A1,111111", {2, 0, 0}, {{0, 0, 0}, {4, 0, 0}}},
      {"a neighbour one row lower still touches", "A10000,11A1A1,001111", {2, 1, 0}, {{0, 0, 0}, {4, 1, 0}}},
      {"a piece one cell away is no neighbour", "A1A10A1,1111011", {2, 0, 0}, {}},
      {"wrapped, neighbour on one side", "F1A1,1111", {0, 0, 0}, {{2, 0, 0}}},
      {"wrapped, alone", "F10A1,11011", {0, 0, 0}, {}},
      {"locked, piece above in its layer", "A100,1100,0G10,0110", {1, 2, 0}, {{0, 0, 0}}},
      {"locked, sides first, then below",
       "A1G1A1,111111,00A100,001100",
       {2, 0, 0},
       {{0, 0, 0}, {4, 0, 0}, {2, 2, 0}}},
      {"plain tile ignores pieces above in its layer", "A1,11,A1,11", {0, 2, 0}, {}},
      {"half covered from the next layer", "A1A1,1111&0A10,0110", {0, 0, 0}, {{1, 0, 1}}},
      {"two layers up does not cover", "A1,11&00,00&A1,11", {0, 0, 0}, {}},
      {"sides, then covers", "A1A1A1,111111&00A100,001100", {2, 0, 0}, {{0, 0, 0}, {4, 0, 0}, {2, 0, 1}}},
      {"a suitcase is free even when surrounded",
       "A1D11111A1,1111111111,0011111100,0011111100&00A1000000,0011000000,0000000000,0000000000",
       {2, 0, 0},
       {}},
      {"a stone blocks itself", "H1,11", {0, 0, 0}, {{0, 0, 0}}},
      {"a large bear is covered by what overlaps it",
       "I111A1,111111,111100,111100&000A10,000110,000000,000000",
       {0, 0, 0},
       {{3, 0, 1}}},
  };
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    ASSERT_TRUE(stage) << c.what;
    std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
    PuzzleRules::CheckSelectable(list);
    SquareData& piece = At(*stage, c.piece.x, c.piece.y, c.piece.z);
    // A null list would also count as free, so this makes sure the test really ran before the list
    // is read.
    ASSERT_TRUE(piece.obstacleList) << c.what;
    EXPECT_EQ(Positions(*piece.obstacleList), c.obstacles) << c.what;
    EXPECT_EQ(piece.IsSelectable(), c.obstacles.empty()) << c.what;
  }
}

// Being free depends on the list handed in, not on what stands on the stage. That lets a caller
// ask about a board with some pieces taken away without changing its cells.
TEST(PuzzleRules, FreeTestCountsOnlyListedPiecesAndNeverEditsASharedList) {
  auto stage = Parse("A1A1A1,111111");
  std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
  PuzzleRules::CheckSelectable(list);
  SquareData& middle = At(*stage, 2, 0);
  auto before = middle.obstacleList;
  EXPECT_FALSE(middle.IsSelectable());
  // The left tile is still on the stage but not in this list, so the middle one has a neighbour on
  // the right only and becomes free.
  std::vector<SquareData*> twoLeft = {&middle, &At(*stage, 4, 0)};
  PuzzleRules::CheckSelectable(twoLeft);
  EXPECT_TRUE(middle.IsSelectable());
  EXPECT_EQ(before->size(), 2u);             // the old list object is untouched
  EXPECT_TRUE(SquareData().IsSelectable());  // never tested: free
}

TEST(PuzzleRules, FreeTestMatchesThePlainRuleOnRandomHeaps) {
  engine::random::Seed(41);
  // The first layout argument runs through 1, 2, 3, 4 and starts again, so each value gets ten of
  // the forty boards.
  for (int board = 0; board < 40; ++board) {
    auto stage = Parse(boards::RandomLayout(1 + board % 4, 70));
    ASSERT_TRUE(stage);
    std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
    PuzzleRules::CheckSelectable(list);
    // Compares the pointers themselves, so both versions must name the same pieces in the same
    // order. The board number is printed to find the failing heap.
    for (SquareData* p : list) ASSERT_EQ(*p->obstacleList, reference::Obstacles(list, *p)) << board;
  }
}

TEST(PuzzleRules, TileListGoesLayerColumnRow) {
  // The piece at column 0, row 2 comes before the one at column 2, row 0, which tells column-first
  // order from row-first. The dash in the upper layer adds no piece.
  auto stage = Parse("A1A1,1111,A100,1100&A1-0,1100,0000,0000");
  std::vector<Vec3i> order;
  for (SquareData* c : PuzzleRules::GetTileList(*stage)) order.push_back(c->pos);
  EXPECT_EQ(order, (std::vector<Vec3i>{{0, 0, 0}, {0, 2, 0}, {2, 0, 0}, {0, 0, 1}}));
}

TEST(PuzzleRules, Pairable) {
  struct Case {
    const char* what;
    const char* layout;
    std::vector<int> faces;  // by GetTileList order
    std::vector<bool> pairable;
  };
  // Faces follow list order, bottom layer first. In the covered case index 0 lies under index 2,
  // so the pair is made by index 1 on the bottom and the cover itself, though all three show a
  // five.
  const Case cases[] = {
      {"two free fives", "A10A1,11011", {5, 5}, {true, true}},
      {"different faces", "A10A1,11011", {5, 6}, {false, false}},
      {"a covered five", "A10A1,11011&A1000,11000", {5, 5, 5}, {false, true, true}},
      {"locked pairs with plain", "G10A1,11011", {5, 5}, {true, true}},
      {"three free gold", "C10C10C1,11011011", {0, 0, 0}, {true, true, true}},
      {"a free bear never", "B10B1,11011", {0, 0}, {false, false}},
  };
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    ASSERT_TRUE(stage) << c.what;
    std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
    ASSERT_EQ(list.size(), c.faces.size()) << c.what;
    // Parsed tiles carry no face yet, so faces are set by hand, and before CheckPairable, which
    // compares them.
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->tilePattern = c.faces[i];
    PuzzleRules::CheckSelectable(list);
    PuzzleRules::CheckPairable(list);
    for (std::size_t i = 0; i < list.size(); ++i)
      EXPECT_EQ(list[i]->isPairable, c.pairable[i]) << c.what << " " << i;
  }
}

// The pieces start at columns 0, 3, 6, 9 and 12 with a gap between each, so none is blocked and
// only face and kind decide. A plain and a locked tile count as one kind here.
TEST(PuzzleRules, CanPairingNeedsBothPairableWithOneKindAndFace) {
  auto stage = Parse("A10G10A10C10C1,11011011011011");
  std::vector<SquareData*> l = PuzzleRules::GetTileList(*stage);
  l[0]->tilePattern = l[1]->tilePattern = 4;
  l[2]->tilePattern = 9;
  PuzzleRules::CheckSelectable(l);
  PuzzleRules::CheckPairable(l);
  EXPECT_TRUE(PuzzleRules::CanPairing(*l[0], *l[1]));
  EXPECT_FALSE(PuzzleRules::CanPairing(*l[0], *l[2]));
  EXPECT_TRUE(PuzzleRules::CanPairing(*l[3], *l[4]));
  l[4]->tilePattern = 4;  // gold with a tile's face is still gold
  // Both pieces are now pairable and both show face 4, so only the difference in kind can refuse
  // them.
  l[0]->isPairable = true;
  EXPECT_FALSE(PuzzleRules::CanPairing(*l[0], *l[4]));
}

// Obstacle lists are set by hand, so the choice among candidates is tested apart from the board. A
// blocked bear is passed over for a free one.
TEST(PuzzleRules, ReleaseOrder) {
  auto stage = Parse("B10B10E10E1D11111,11011011011111111,00000000000111111,00000000000111111");
  std::vector<SquareData*> l = PuzzleRules::GetTileList(*stage);
  SquareData *bear1 = l[0], *bear2 = l[1], *bag1 = l[2], *bag2 = l[3], *suitcase = l[4];
  // Lists the piece as its own obstacle; what matters is only that the list is not empty.
  auto block = [](SquareData* c) {
    c->obstacleList = std::make_shared<const SquareData::ObstacleList>(1, c);
  };
  auto unblock = [](SquareData* c) { c->obstacleList = std::make_shared<const SquareData::ObstacleList>(); };
  block(bear1);
  unblock(bear2);
  std::vector<SquareData*> bears = {bear1, bear2}, none;
  EXPECT_EQ(PuzzleRules::CheckReleasedBear(bears), bear2);
  block(bear2);
  EXPECT_EQ(PuzzleRules::CheckReleasedBear(bears), nullptr);
  EXPECT_EQ(PuzzleRules::CheckReleasedBear(none), nullptr);

  std::vector<SquareData*> cases = {suitcase}, bags = {bag1, bag2};
  block(bag1);
  block(bag2);
  // The suitcase is held back while any baggage remains, even if none of it can be released yet.
  // It is returned only once the baggage list is empty, as the later checks show.
  EXPECT_EQ(PuzzleRules::CheckReleasedSuitcase(cases, bags), nullptr);
  unblock(bag2);
  EXPECT_EQ(PuzzleRules::CheckReleasedSuitcase(cases, bags), bag2);
  EXPECT_EQ(PuzzleRules::CheckReleasedSuitcase(none, bags), bag2);
  EXPECT_EQ(PuzzleRules::CheckReleasedSuitcase(cases, none), suitcase);
  EXPECT_EQ(PuzzleRules::CheckReleasedSuitcase(none, none), nullptr);
}

TEST(PuzzleRules, Mission) {
  struct Case {
    const char* what;
    const char* layout;
    bool cleared;
  };
  const Case cases[] = {
      {"pairs left", "A1H1,1111", false},
      {"only stones left", "-1H1,1111", true},
      {"gold left", "A1C1,1111", false},
      {"a bear left", "A1B1,1111", false},
  };
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    EXPECT_EQ(PuzzleRules::CheckMission(*stage), c.cleared) << c.what;
  }
  // With a bear and gold on the board both goals must be met. The goals were set when the layout
  // was parsed, so marking the bear as deleted does not drop its goal, and the gold still holds
  // the mission open.
  auto bears = Parse("A1B1C1,111111");
  At(*bears, 2, 0).squareCategory = SquareCategory::Delete;
  EXPECT_FALSE(PuzzleRules::CheckMission(*bears));  // gold still there
  At(*bears, 4, 0).squareCategory = SquareCategory::Delete;
  EXPECT_TRUE(PuzzleRules::CheckMission(*bears));  // the tile may stay
}

}  // namespace
