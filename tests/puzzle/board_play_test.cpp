// Playing the board through taps: selection, pairs, blocked pieces, the release chain, the clear
// sweep and the stalemate offer.
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "engine/motion/particle_system.h"
#include "engine/text/text.h"
#include "ui/components/ui_collider.h"

namespace boardtest {
namespace {

class BoardPlay : public BoardTest {};

// Eight pieces apart from each other, and a row of four whose middle two are held from both sides.
std::string Scattered() {
  Layout l(18, 12);
  for (int x : {0, 4, 8, 12}) l.Put('A', x, 0).Put('A', x, 4);
  // Pieces are two cells wide, so these four touch: those at x = 2 and x = 4 have a neighbour on
  // either side, those at 0 and 6 an open end.
  for (int x : {0, 2, 4, 6}) l.Put('A', x, 8);
  return l.Text();
}

TEST_F(BoardPlay, TapsSelectDeselectAndMoveTheSelectionAndABlockedTapShakesWhatHoldsIt) {
  ASSERT_TRUE(Start(Scattered()));
  SquareData& a = Cell(0, 0);
  SquareData* other = nullptr;
  // The deal decides the faces, so a free piece with another face is looked up. One with the same
  // face would pair with the first and vanish instead of taking over the selection.
  for (SquareData* c : Pieces())
    if (c->IsSelectable() && c->tilePattern != a.tilePattern) other = c;
  ASSERT_NE(other, nullptr);

  Tap(a);
  EXPECT_EQ(board->SelectedTile(), &View(0, 0));
  EXPECT_TRUE(View(0, 0).selectObject->ActiveSelf());
  Tap(a);
  EXPECT_EQ(board->SelectedTile(), nullptr);
  EXPECT_FALSE(View(0, 0).selectObject->ActiveSelf());
  Tap(a);
  Tap(*other);
  EXPECT_EQ(board->SelectedTile(), board->TileOf(*other));
  EXPECT_FALSE(View(0, 0).selectObject->ActiveSelf());
  // One sound for each tap so far: select, deselect, select, move. Reading the sounds also empties
  // the list, so the check further down hears the blocked tap alone.
  EXPECT_EQ(Count(Sounds(), "tile_choice"), 4);

  ASSERT_FALSE(Cell(2, 8).IsSelectable());
  Tap(2, 8);
  EXPECT_EQ(board->SelectedTile(), board->TileOf(*other)) << "a miss leaves the selection";
  EXPECT_NE(View(0, 8).body->rect().LocalRotation(), 0);
  EXPECT_NE(View(4, 8).body->rect().LocalRotation(), 0);
  EXPECT_EQ(View(6, 8).body->rect().LocalRotation(), 0) << "only what holds the piece shakes";
  EXPECT_EQ(Sounds(), std::vector<std::string>{"tile_choice"});
  EXPECT_EQ(board->HistoryData().missSelectNum, 1);
  // 37 frames, enough for the shake to end. The checks are exact because a leftover angle or scale
  // would stay on the piece.
  Seconds(0.62);
  EXPECT_EQ(View(0, 8).body->rect().LocalRotation(), 0);
  EXPECT_EQ(View(0, 8).body->rect().LocalScale(), (Vec2{1, 1}));
}

TEST_F(BoardPlay, APairPopsWithASparkleAndTheNextTapIsTakenAtOnce) {
  ASSERT_TRUE(Start(Scattered()));
  auto pair = FreePair();
  ASSERT_TRUE(pair);
  Tap(*pair->first);
  // Throws away the first tap's choice sound, so the counts below belong to the second tap.
  Sounds();
  Tap(*pair->second);
  std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(Count(sounds, "tile_erase"), 1);
  EXPECT_EQ(Count(sounds, "tile_choice"), 0);
  Tile& popped = *board->TileOf(*pair->first);
  EXPECT_TRUE(popped.IsDelete());
  EXPECT_EQ(State(popped), "Delete");
  auto& sparkles = *engine::scenes::Active()->root().FindDeep("sparkles")->Get<engine::ParticleSystem>();
  EXPECT_GT(sparkles.ParticleCount(), 0u);
  // A plain pair with nothing to release doesn't hold the board. The stage data has already
  // dropped both pieces, which lets FreePair find the next pair while the views are still popping.
  EXPECT_FALSE(board->Busy());

  auto next = FreePair();
  ASSERT_TRUE(next);
  Tap(*next->first);
  EXPECT_EQ(board->SelectedTile(), board->TileOf(*next->first)) << "taken while the pair still pops";

  Seconds(0.3);
  EXPECT_EQ(popped.body->rect().LocalScale().x, 0);
  EXPECT_FALSE(popped.tileAnimator->Enabled()) << "a removed piece's animator rests once played";
  // The view outlives its piece, so it must stop catching taps or it would shield what lies behind
  // it.
  EXPECT_FALSE(popped.tileImage->RaycastTarget());
}

TEST_F(BoardPlay, RunsOfPairsAndMissesAreCountedAndGoldPairsSoundTheirOwn) {
  Layout l(18, 12);
  for (int x : {0, 4, 8, 12}) l.Put('C', x, 0).Put('C', x, 4);
  for (int x : {0, 2, 4, 6}) l.Put('A', x, 8);
  ASSERT_TRUE(Start(l.Text()));
  // Gold pieces are tapped without looking for a match, as any two of them pair here. Six taps
  // make three pairs, and two golds stay so that the stage goes on.
  const Vec2i golds[] = {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {0, 4}, {4, 4}};
  for (int i = 0; i < 6; i += 2) {
    Tap(golds[i].x, golds[i].y);
    Tap(golds[i + 1].x, golds[i + 1].y);
  }
  std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(Count(sounds, "gold_erase"), 3);
  EXPECT_EQ(Count(sounds, "tile_erase"), 0);
  EXPECT_EQ(board->HistoryData().continueSelectNum, 3);
  // The blocked piece at (2, 8) breaks the run: the current count falls from 3 to 0 while the
  // longest run keeps its 3.
  Tap(2, 8);
  EXPECT_EQ(board->HistoryData().continueSelectNum, 0);
  EXPECT_EQ(board->HistoryData().maxSelectNum, 3);
  EXPECT_EQ(board->HistoryData().missSelectNum, 1);
}

TEST_F(BoardPlay, BearsFreedTogetherHopOffOneAfterTheOtherAndThenTheRestIsSwept) {
  Layout l(18, 8, 2);
  l.Put('B', 0, 0).Put('B', 6, 0).Put('A', 12, 0).Put('A', 12, 4);
  l.Put('A', 0, 0, 1).Put('A', 6, 0, 1);
  ASSERT_TRUE(Start(l.Text(), 7));
  // Taking the two upper tiles uncovers both bears at once, which gives the release chain two
  // pieces to order.
  Tap(0, 0, 1);
  Tap(6, 0, 1);
  EXPECT_TRUE(board->Busy()) << "the chain holds the board";
  ASSERT_TRUE(Until([&] { return State(View(0, 0)) == "ObjectI_Tile"; }));
  EXPECT_NE(State(View(6, 0)), "ObjectI_Tile") << "the second bear waits for the first";
  ASSERT_TRUE(Until([&] { return State(View(6, 0)) == "ObjectI_Tile"; }));

  // The bears were the goal: what is left goes, bottom row first, a twentieth of a second apart.
  ASSERT_TRUE(Until([&] { return Cell(12, 4).squareCategory == SquareCategory::Delete; }));
  // y grows downwards, so y = 4 is the bottom row. In the frame its tile goes, the one at y = 0
  // still stands.
  EXPECT_NE(Cell(12, 0).squareCategory, SquareCategory::Delete);
  ASSERT_TRUE(Until([&] { return !cleared.empty(); }));
  EXPECT_EQ(cleared, std::vector<int>{7});
  std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(Count(sounds, "object_erase"), 2);
  EXPECT_EQ(Count(sounds, "tile_clear"), 2);
  EXPECT_TRUE(board->IsFinished());
  // The stage is reported cleared only after the sweep, so no piece is left when the callback has
  // run.
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(BoardPlay, FreeBaggageFliesIntoTheSuitcaseOneAfterTheOtherAndTheSuitcaseShuts) {
  Layout l(18, 14);
  l.Put('D', 0, 0);
  for (auto [x, y] : {std::pair{0, 6}, {4, 6}, {8, 6}, {12, 6}, {0, 10}, {4, 10}}) l.Put('E', x, y);
  l.Put('A', 8, 10).Put('A', 12, 10);
  ASSERT_TRUE(Start(l.Text()));
  Tile& suitcase = View(0, 0);
  // All the baggage is free from the start, yet none has been delivered: the chain waits for the
  // first pair to be removed.
  EXPECT_EQ(suitcase.suitcaseText->GetText(), "0/6");
  Tap(8, 10);  // a tap on the suitcase does nothing
  EXPECT_EQ(board->SelectedTile(), &View(8, 10));
  Tap(0, 0);
  EXPECT_EQ(board->SelectedTile(), &View(8, 10));
  // Completes the pair and so starts the chain. No tile is left for a sweep afterwards, only the
  // baggage and the suitcase.
  Tap(12, 10);

  // Found column by column: the numbers they carry, in that order.
  std::vector<int> expected;
  for (auto [x, y] : {std::pair{0, 6}, {0, 10}, {4, 6}, {4, 10}, {8, 6}, {12, 6}})
    expected.push_back(Cell(x, y).tilePattern);
  ASSERT_TRUE(Until([&] { return board->baggageEffect->node().ActiveSelf(); }));
  EXPECT_FALSE(View(0, 6).tileImage->node().ActiveSelf()) << "the piece leaves its place as its icon flies";
  ASSERT_TRUE(Until([&] { return State(suitcase) == "Case_Close"; }));
  EXPECT_EQ(board->DeleteBaggagePatterns(), expected);
  EXPECT_EQ(suitcase.suitcaseText->GetText(), "6/6");
  ASSERT_EQ(suitcase.BaggageEffects().size(), 6u);
  EXPECT_TRUE(suitcase.BaggageEffects().back()->tileImage->node().ActiveSelf());
  ASSERT_TRUE(Until([&] { return !cleared.empty(); }));
  std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(Count(sounds, "tile_case"), 6);
  EXPECT_EQ(Count(sounds, "case_erase"), 1);
}

TEST_F(BoardPlay, TheLastPairClearsTheStageOnceWhateverIsTappedDuringTheSweep) {
  Layout l(18, 4);
  // The stones at x = 8 and x = 12 are no goal, so the stage is won with them still on the board
  // once the tiles are gone.
  l.Put('A', 0, 0).Put('A', 4, 0).Put('H', 8, 0).Put('H', 12, 0);
  ASSERT_TRUE(Start(l.Text(), 9));
  UserData::SetBomb(3);
  Tap(0, 0);
  Tap(4, 0);
  EXPECT_TRUE(board->Busy());
  // Both this tap and the bomb fall while the sweep holds the board. Neither may change anything,
  // and the three bombs must still be there at the end.
  Tap(8, 0);
  TapItem(ItemCategory::Bomb);
  ASSERT_TRUE(Until([&] { return !cleared.empty(); }));
  // The callback adds to a list, so waiting on and tapping once more would show a second report as
  // a second 9.
  Seconds(1);
  Tap(12, 0);
  EXPECT_EQ(cleared, std::vector<int>{9});
  EXPECT_EQ(State(View(8, 0)), "Item4_Tile") << "the stones go with the sweep";
  EXPECT_EQ(UserData::Bomb(), 3);
  EXPECT_TRUE(continues.empty());
}

// Two pieces on two, and four beside them. Some deals let a player take the four and leave two
// stacks whose tops each match the other's bottom: a stalemate that a shuffle mends.
std::string Stacks() {
  Layout l(18, 8, 2);
  l.Put('A', 0, 0).Put('A', 4, 0).Put('A', 10, 0).Put('A', 14, 0).Put('A', 10, 4).Put('A', 14, 4);
  l.Put('A', 0, 0, 1).Put('A', 4, 0, 1);
  return l.Text();
}

// Four pieces without a free pair are the two stacks. With 1 over 2 on the left and 2 over 1 on
// the right, the free faces are 1 and 2, which don't match, though each has its partner
// underneath.
bool CrossedStacks(BoardState& s) { return s.Outcome() == BoardOutcome::Stalemate && s.Pieces().size() == 4; }

TEST_F(BoardPlay, AStalemateThatAShuffleCanMendIsOfferedOneAtTheFirstPrice) {
  // The search plays on the stage data and DealUntil leaves that same deal on the screen, so the
  // moves it returns can be tapped as they are.
  std::optional<Moves> moves = DealUntil(Stacks(), CrossedStacks);
  ASSERT_TRUE(moves);
  Play(*moves);
  ASSERT_TRUE(Until([&] { return !continues.empty(); }));
  EXPECT_EQ(continues, (std::vector<std::pair<bool, int>>{{true, 90}}));

  // The offer's shuffle is paid and starts at once; the board can be played again afterwards.
  UserData::SetCoin(100);
  bool result = false, done = false;
  // The lambda captures nothing on purpose. It is a temporary that is gone after this statement,
  // and a coroutine that resumed later would read its captures from freed memory, whereas
  // parameters are kept in the coroutine's own frame.
  board->StartTask([](PuzzleManager* b, bool* r, bool* d) -> engine::Task<> {
    *r = co_await b->ClickShuffle(true);
    *d = true;
  }(board, &result, &done));
  // No frame has run since StartTask, so the purchase finishes within that call and only the
  // shuffle's animation is left to wait for.
  EXPECT_TRUE(done && result);
  EXPECT_EQ(board->HistoryData().continueNum, 1);
  // The first price of 90 comes off the 100 coins.
  EXPECT_EQ(UserData::Coin(), 10);
  EXPECT_EQ(board->TotalUseCoin(), 90);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_TRUE(FreePair());
}

TEST_F(BoardPlay, AShuffleTakenWhileTheOfferIsMadeLetsTheShieldsDownOnceDone) {
  std::optional<Moves> moves = DealUntil(Stacks(), CrossedStacks);
  ASSERT_TRUE(moves);
  UserData::SetShuffle(1);
  // Must be set before Play, since the callback runs inside the board's stalemate call. The
  // shuffle therefore begins before that call has returned, and it takes the one in stock.
  onContinue = [this](bool, int) { board->StartTask(engine::Discard(board->ClickShuffle(true))); };
  Play(*moves);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_EQ(UserData::Shuffle(), 0);
  // Either shield left up would swallow the taps, which the pair at the end then proves by being
  // removed.
  EXPECT_FALSE(board->puzzleCollider->RaycastTarget());
  EXPECT_FALSE(board->shuffleCollider->node().ActiveSelf());
  auto pair = FreePair();
  ASSERT_TRUE(pair);
  TapPair(*pair);
  EXPECT_TRUE(pair->first->squareCategory == SquareCategory::Delete) << "taps reach the board again";
}

TEST_F(BoardPlay, AfterAShuffleBoughtFromTheBarTheOfferCostsTheLaterPrice) {
  // DealUntil runs this on each deal before searching it, so the moves fit the faces after the
  // shuffle. The coins are set anew each time because an earlier seed has already spent some.
  std::optional<Moves> moves = DealUntil(Stacks(), CrossedStacks, [&] {
    UserData::SetCoin(100);
    TapItem(ItemCategory::Shuffle);
    EXPECT_TRUE(Until([&] { return !board->Busy(); }));
  });
  ASSERT_TRUE(moves);
  EXPECT_EQ(board->HistoryData().shuffleBuy, 1);
  Play(*moves);
  ASSERT_TRUE(Until([&] { return !continues.empty(); }));
  // The bought shuffle raises the offer from 90 to 120.
  EXPECT_EQ(continues, (std::vector<std::pair<bool, int>>{{true, 120}}));
}

TEST_F(BoardPlay, AStalemateNoShuffleCanMendSaysSoAfterTheTriesSpreadOverFrames) {
  // One piece on another and a pair beside them, all of one face: taking the pair leaves two that
  // can never meet.
  Layout l(18, 4, 2);
  l.Put('A', 0, 0).Put('A', 10, 0).Put('A', 14, 0).Put('A', 0, 0, 1);
  ASSERT_TRUE(Start(l.Text()));
  Tap(10, 0);
  Tap(14, 0);
  int frames = 0;
  while (continues.empty() && frames < 600) Frames(1), ++frames;
  // Counted from the second tap. The loop gives up after 600 frames, so an offer that never came
  // fails below instead of hanging.
  EXPECT_GE(frames, 4) << "the five hundred tries keep the frame alive";
  EXPECT_EQ(continues, (std::vector<std::pair<bool, int>>{{false, 90}}));
  EXPECT_TRUE(cleared.empty());
  EXPECT_FALSE(board->Busy());
}

TEST_F(BoardPlay, ABoardWithoutALayoutOrWithoutAClearingDealIsRefused) {
  EXPECT_FALSE(Start(""));
  EXPECT_EQ(board->Stage(), nullptr);
  // The first screen has to go before Start builds another under the same scene name. Start then
  // points board at the new one.
  engine::scenes::Shutdown();
  // Two pieces, one on the other: no order of play can clear them.
  Layout stacked(18, 4, 2);
  stacked.Put('A', 0, 0).Put('A', 0, 0, 1);
  EXPECT_FALSE(Start(stacked.Text()));
  EXPECT_EQ(board->Stage(), nullptr);
  EXPECT_TRUE(board->Tiles().empty());
  // The listener keeps only lines above Info, so the refusal has to be logged as a warning or
  // worse to be found here.
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged.back().find("could not be dealt"), std::string::npos);
  EXPECT_FALSE(board->shuffleCollider->node().ActiveSelf()) << "the shields come down again";
}

}  // namespace
}  // namespace boardtest
