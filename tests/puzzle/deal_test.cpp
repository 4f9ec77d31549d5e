/*
 * Runs the clearing deal on boards written as text and on random heaps, then checks the faces,
 * marks, failure counts and frame waits it leaves. Parse turns a layout into a stage, GetTileList
 * gives pointers to that stage's pieces, and the deal writes its result through them, so the stage
 * must outlive both the list and the deal. Layouts and deals draw from one shared random source,
 * so a test that compares two deals seeds it again before each.
 */
#include "puzzle/clearable_deal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "boards.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/board_state.h"
#include "puzzle/puzzle_rules.h"
#include "reference_deal.h"
#include "support/frames.h"

namespace {

using namespace Orbelle::Game;
using boards::At;
using boards::Parse;

// Only pieces that pass CanShuffle are counted; a tile that has not been dealt yet counts under
// face 0.
std::map<int, int> FaceCounts(StageData& stage) {
  std::map<int, int> counts;
  for (SquareData* c : PuzzleRules::GetTileList(stage))
    if (c->CanShuffle()) ++counts[c->tilePattern];
  return counts;
}

// n rows of tiles, each row touching, filling a layer of 18 x 20.
std::string FullLayers(int tilesOnTop) {
  // The lower layer is complete, 10 rows of 9 tiles, so the total is 90 plus tilesOnTop: 54 makes
  // 144.
  std::string bottom, top;
  for (int y = 0; y < 20; ++y) {
    if (y) bottom += ',', top += ',';
    bottom += y % 2 ? "111111111111111111" : "A1A1A1A1A1A1A1A1A1";
    std::string row(18, '0');
    for (int x = 0; x < 18; x += 2) {
      // Tiles are numbered in reading order. Both text rows of a tile give the same y / 2, so a
      // tile is written whole or left out: x = 4 gives index 56 at y = 12 and again at y = 13.
      int index = (y / 2) * 9 + x / 2;
      if (index < tilesOnTop) row[x] = y % 2 ? '1' : 'A', row[x + 1] = '1';
    }
    top += row;
  }
  return bottom + "&" + top;
}

// Four tiles share a face, and a pair left over gets a face to itself. Six tiles are three pairs,
// hence the sizes 2 and 4; 144 tiles take 36 faces of four.
TEST(ClearableDeal, FacesComeInPairsOfTwoPairsEach) {
  struct Case {
    const char* what;
    std::string layout;
    std::vector<int> tilesPerFace;  // sorted
  };
  const Case cases[] = {
      {"two tiles", "A10A1,11011", {2}},
      {"six tiles", "A1A1A1,111111,A1A1A1,111111", {2, 4}},
      {"eight tiles", "A1A1A1A1,11111111,A1A1A1A1,11111111", {4, 4}},
      {"144 tiles", FullLayers(54), std::vector<int>(36, 4)},
  };
  engine::random::Seed(3);
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    ASSERT_TRUE(stage) << c.what;
    ASSERT_TRUE(SetClearableStage(PuzzleRules::GetTileList(*stage), false, -1)) << c.what;
    std::vector<int> sizes;
    for (auto [face, n] : FaceCounts(*stage)) {
      EXPECT_GE(face, 1) << c.what;
      EXPECT_LE(face, kTilePatternNum) << c.what;
      sizes.push_back(n);
    }
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, c.tilesPerFace) << c.what;
  }
}

TEST(ClearableDeal, TwoTilesGetAFaceChosenAtRandom) {
  std::map<int, int> seen;
  for (int run = 0; run < 200; ++run) {
    auto stage = Parse("A10A1,11011");
    ASSERT_TRUE(SetClearableStage(PuzzleRules::GetTileList(*stage), false, -1));
    ASSERT_EQ(At(*stage, 0, 0).tilePattern, At(*stage, 3, 0).tilePattern);
    ++seen[At(*stage, 0, 0).tilePattern];
  }
  // With 36 equally likely faces, 200 draws would leave about 0.13 of them unseen on average, so
  // the bound tolerates chance but not a narrow choice.
  EXPECT_GT(seen.size(), 30u);
}

TEST(ClearableDeal, AReDealMovesTheFacesTheBoardHolds) {
  auto stage = Parse("A1A1A1,111111&0A1000,011000");
  std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
  // One entry for each of the layout's four tiles; a larger layout would read past the array.
  int faces[] = {3, 9, 3, 9};
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->tilePattern = faces[i];
  for (int run = 0; run < 20; ++run) {
    ASSERT_TRUE(SetClearableStage(list, true, kStalemateDealAttempts));
    EXPECT_EQ(FaceCounts(*stage), (std::map<int, int>{{3, 2}, {9, 2}}));
  }
}

TEST(ClearableDeal, LeavesGoldStonesAndBaggageAloneAndMarksPairs) {
  auto stage = Parse("A1C1A1H1C1A1,111111111111,E1A1D1111100,111111111100,000011111100,000011111100");
  std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
  int baggage = At(*stage, 0, 2).tilePattern;
  ASSERT_TRUE(SetClearableStage(list, false, -1));
  EXPECT_EQ(At(*stage, 2, 0).tilePattern, 0);
  EXPECT_EQ(At(*stage, 6, 0).tilePattern, 0);
  EXPECT_EQ(At(*stage, 0, 2).tilePattern, baggage);
  for (SquareData* c : list) {
    ASSERT_TRUE(c->obstacleList);
    // The expected mark is worked out afresh from the finished board. Comparing it for equality
    // catches a surplus mark as well as a missing one.
    bool partner = std::any_of(list.begin(), list.end(), [&](SquareData* o) {
      return o != c && o->IsSelectable() && o->NeedPairing() &&
             o->ConvertToPairingCategory() == c->ConvertToPairingCategory() &&
             o->tilePattern == c->tilePattern;
    });
    EXPECT_EQ(c->isPairable, c->IsSelectable() && c->NeedPairing() && partner);
  }
}

TEST(ClearableDeal, EndsWhenOnlyStonesRemainWhateverWentLast) {
  // The bear under the pair is the last piece to go.
  auto stage = Parse("0B10H1,011011&A1A100,111100");
  // The limit of 1 ends the deal at its first failure, so the first attempt has to succeed with
  // the stone still lying there.
  ASSERT_TRUE(SetClearableStage(PuzzleRules::GetTileList(*stage), false, 1));
}

// Step answers Running once per hundred failures, so 500 failures make 5 waits and 3 make none. Of
// two stacked tiles only the upper is free, so no attempt can pair them. An odd number of face
// tiles fails before any attempt is counted.
TEST(ClearableDeal, LimitsAndFrameWaits) {
  struct Case {
    const char* what;
    const char* layout;
    int checkCount;
    int failures;
    int waits;
  };
  const Case cases[] = {
      {"stacked tiles, limit 500", "A1,11&A1,11", 500, 500, 5},
      {"no limit gives up", "A1,11&A1,11", -1, kUnlimitedDealAttempts,
       kUnlimitedDealAttempts / kDealAttemptsPerFrame},
      {"limit 0", "A10A1,11011", 0, 0, 0},
      {"odd faces", "A10A10A1,11011011", -1, 0, 0},
      {"a suitcase with no baggage", "A10A1D11111,11011111111,00000111111,00000111111", 3, 3, 0},
      // The play releases such baggage; the deal packs baggage only into a suitcase.
      {"baggage with no suitcase", "A10A10E1,11011011", 3, 3, 0},
  };
  for (const Case& c : cases) {
    auto stage = Parse(c.layout);
    std::vector<SquareData*> list = PuzzleRules::GetTileList(*stage);
    ClearableDeal deal(list, false, c.checkCount);
    int waits = 0;
    while (deal.Step() == DealProgress::Running) ++waits;
    EXPECT_EQ(deal.Progress(), DealProgress::Failed) << c.what;
    EXPECT_EQ(deal.Failures(), c.failures) << c.what;
    EXPECT_EQ(waits, c.waits) << c.what;
    for (SquareData* cell : list)
      if (cell->CanShuffle()) EXPECT_EQ(cell->tilePattern, 0) << c.what;
  }
}

// The board's own deal waits a frame after every hundred failures and keeps its caller's faces on
// failure; a board that can be cleared deals before its first frame ends.
TEST(ClearableDeal, TheBoardsDealWaitsFramesBetweenHundreds) {
  auto stacked = Parse("A1,11&A1,11");
  auto failed = testenv::Start(PuzzleManager::SetClearableStage(
      ClearCondition::AllDelete, PuzzleRules::GetTileList(*stacked), false, 500));
  int frames = 0;
  while (!failed->done && frames < 100) testenv::Frame(), ++frames;
  EXPECT_EQ(failed->value, false);
  EXPECT_EQ(frames, 5);
  EXPECT_EQ(At(*stacked, 0, 0, 0).tilePattern, 0);

  auto pair = Parse("A10A1,11011");
  auto dealt = testenv::Start(PuzzleManager::SetClearableStage(ClearCondition::AllDelete,
                                                               PuzzleRules::GetTileList(*pair), false, -1));
  // The task may finish while it is being started or during one frame, but no later.
  if (!dealt->done) testenv::Frame();
  EXPECT_EQ(dealt->value, true);
  EXPECT_NE(At(*pair, 0, 0, 0).tilePattern, 0);
  EXPECT_TRUE(At(*pair, 0, 0, 0).isPairable);
}

TEST(ClearableDeal, MoreThan144FaceTilesFailAtOnce) {
  // 90 + 56 = 146 tiles. The number is even, so the refusal is due to the size alone, and it is
  // already settled when the constructor returns.
  auto stage = Parse(FullLayers(56));
  ClearableDeal deal(PuzzleRules::GetTileList(*stage), false, -1);
  EXPECT_EQ(deal.Progress(), DealProgress::Failed);
  EXPECT_EQ(deal.Step(), DealProgress::Failed);
  EXPECT_EQ(deal.Failures(), 0);
}

// The real deal makes the same choices as the plain one from the same random source: same outcome,
// same failures, same faces, same marks, and the source left in the same state.
TEST(ClearableDeal, AgreesWithThePlainDealOnRandomHeaps) {
  int dealt = 0;
  for (int board = 0; board < 40; ++board) {
    engine::random::Seed(1000 + board);
    std::string layout = boards::RandomLayout(1 + board % 4, board % 3 ? 40 : 90);
    bool shuffle = board % 5 == 4;
    auto fast = Parse(layout), plain = fast->Clone();
    std::vector<SquareData*> fastList = PuzzleRules::GetTileList(*fast),
                             plainList = PuzzleRules::GetTileList(*plain);
    if (shuffle) {
      // List neighbours share a face, cycling through 1 to 5: entries 0 and 1 get 1, and so do 10
      // and 11. Pieces without a face use up a place too, so a face can occur an odd number of
      // times.
      for (std::size_t i = 0; i < fastList.size(); ++i)
        fastList[i]->tilePattern = plainList[i]->tilePattern =
            fastList[i]->CanShuffle() ? 1 + (i / 2) % 5 : 0;
    }
    constexpr int kLimit = 30;
    engine::random::Seed(board);
    ClearableDeal deal(fastList, shuffle, kLimit);
    int waits = 0;
    while (deal.Step() == DealProgress::Running) ++waits;
    // One more draw after each deal shows where it left the source. Had either deal drawn a number
    // more or less than the other, the two values would almost surely differ.
    std::uint64_t fastNext = engine::random::Bits();
    engine::random::Seed(board);
    reference::Result result = reference::Deal(plainList, shuffle, kLimit);
    std::uint64_t plainNext = engine::random::Bits();

    ASSERT_EQ(deal.Progress() == DealProgress::Dealt, result.dealt) << layout;
    EXPECT_EQ(deal.Failures(), result.failures) << layout;
    EXPECT_EQ(waits, result.frameWaits) << layout;
    EXPECT_EQ(fastNext, plainNext) << layout;
    dealt += result.dealt;
    for (std::size_t i = 0; i < fastList.size(); ++i) {
      EXPECT_EQ(fastList[i]->tilePattern, plainList[i]->tilePattern) << layout;
      if (!result.dealt) continue;
      EXPECT_EQ(fastList[i]->isPairable, plainList[i]->isPairable) << layout;
      ASSERT_EQ(fastList[i]->obstacleList->size(), plainList[i]->obstacleList->size()) << layout;
      // The obstacles belong to two separate stages, so their positions are compared, not their
      // pointers.
      for (std::size_t k = 0; k < fastList[i]->obstacleList->size(); ++k)
        EXPECT_EQ((*fastList[i]->obstacleList)[k]->pos, (*plainList[i]->obstacleList)[k]->pos);
    }
  }
  EXPECT_GT(dealt, 6);  // the heaps must not all be hopeless
}

TEST(ClearableDeal, ReplayingTheDealsOwnOrderEmptiesTheBoard) {
  engine::random::Seed(77);
  for (int board = 0; board < 30; ++board) {
    auto stage = Parse(boards::RandomLayout(1 + board % 4, 40));
    ClearableDeal deal(PuzzleRules::GetTileList(*stage), false, 200);
    if (!deal.Run()) continue;
    BoardState state(*stage);
    state.ReleaseAll();  // a heap may start with free bears, which the deal takes first
    // Each pair must be legal at the moment it is played, so whatever a removal frees has to be
    // released before the next pair is checked.
    for (auto [first, second] : deal.PlayOrder()) {
      ASSERT_TRUE(PuzzleRules::CanPairing(*first, *second));
      state.Remove(*first, *second);
      state.ReleaseAll();
    }
    for (SquareData* c : state.Pieces()) EXPECT_EQ(c->squareCategory, SquareCategory::Stone);
  }
}

}  // namespace
