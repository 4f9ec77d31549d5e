// The four items: what they cost and when they are free, what each does to the board, and the shop
// when coins run short.
#include <gtest/gtest.h>

#include <map>

#include "board_fixture.h"
#include "engine/controls/button.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "ui/components/ui_collider.h"

namespace boardtest {
namespace {

class Items : public BoardTest {
 protected:
  // For items that really start. Where the shop is expected to open, the tests call TapItem
  // instead and close the shop themselves.
  void Use(ItemCategory item) {
    TapItem(item);
    ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  }
  std::string Price(ItemCategory item) { return Button(item).priceText->GetText(); }
  // A part that was not wired up counts as hidden.
  bool Shows(engine::Node* part) { return part && part->ActiveSelf(); }
  std::map<int, int> Faces() {
    std::map<int, int> faces;
    for (SquareData* cell : Pieces())
      if (cell->CanShuffle()) ++faces[cell->tilePattern];
    return faces;
  }
  // Runs ClickShuffle as the continue offer does, keeping its answer.
  void ContinueShuffle(std::optional<bool>& answer) {
    // The lambda captures nothing and gets the board and the answer as parameters. A coroutine
    // keeps its parameters in its own frame, while captures live in the lambda object, which is
    // gone once this statement ends. The answer stays empty until ClickShuffle returns, and it
    // must outlive the task.
    board->StartTask([](PuzzleManager* b, std::optional<bool>* out) -> engine::Task<> {
      *out = co_await b->ClickShuffle(true);
    }(board, &answer));
  }
};

// Rows of four pieces: enough pairs for a few bombs, one wrapped tile and a stone.
std::string Rows(bool wrapped = true, bool stone = true) {
  // Four rows of eight touching tiles, 32 in all, with only the two ends of a row free at first.
  // The wrapped tile comes with a plain neighbour, which keeps the number of face tiles even at
  // 34.
  Layout l(18, 20);
  for (int y = 0; y <= 12; y += 4)
    for (int x = 0; x <= 14; x += 2) l.Put('A', x, y);
  if (wrapped) l.Put('F', 0, 16).Put('A', 2, 16);
  if (stone) l.Put('H', 14, 16);
  return l.Text();
}

// The key and the hammer cost 200 each. A bomb or a shuffle costs 90 the first time and 120 after
// that, counted separately for the two: 1000 falls to 910 and 790 with two bombs, then to 700 and
// 580 with two shuffles.
TEST_F(Items, TheFirstCoinPurchaseOfABombOrShuffleCostsLessAndHeldItemsCostNothing) {
  ASSERT_TRUE(Start(Rows()));
  UserData::SetCoin(1380);
  Use(ItemCategory::ReleaseBarrier);
  EXPECT_EQ(UserData::Coin(), 1180);
  Use(ItemCategory::BreakBlock);
  EXPECT_EQ(UserData::Coin(), 980);
  UserData::SetCoin(1000);
  UserData::SetBomb(1);
  EXPECT_EQ(Price(ItemCategory::Bomb), "90");
  Use(ItemCategory::Bomb);  // held
  EXPECT_EQ(UserData::Bomb(), 0);
  EXPECT_EQ(UserData::Coin(), 1000);
  EXPECT_EQ(Price(ItemCategory::Bomb), "90") << "a held bomb leaves the price";
  Use(ItemCategory::Bomb);
  EXPECT_EQ(UserData::Coin(), 910);
  EXPECT_EQ(Price(ItemCategory::Bomb), "120");
  Use(ItemCategory::Bomb);
  EXPECT_EQ(UserData::Coin(), 790);

  Use(ItemCategory::Shuffle);
  EXPECT_EQ(UserData::Coin(), 700);
  EXPECT_EQ(Price(ItemCategory::Shuffle), "120");
  std::optional<bool> answer;
  ContinueShuffle(answer);
  // The answer is there before the board has come to rest: it tells that the shuffle was paid for
  // and started, not that its motion has ended.
  EXPECT_EQ(answer, true);
  EXPECT_EQ(UserData::Coin(), 580) << "the bar and the continue offer share the count of purchases";
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));

  Orbelle::Game::HistoryData h = board->HistoryData();
  // Uses include the held bomb, purchases do not. A continue shuffle goes into continueNum rather
  // than shuffleUse, but its price still counts in shuffleBuy.
  EXPECT_EQ(h.bombUse, 3);
  EXPECT_EQ(h.bombBuy, 2);
  EXPECT_EQ(h.shuffleUse, 1);
  EXPECT_EQ(h.continueNum, 1);
  EXPECT_EQ(h.shuffleBuy, 2);
  EXPECT_EQ(h.releaseBarrierNum, 1);
  EXPECT_EQ(h.breakBlockNum, 1);
  // 200 + 200 for the key and the hammer, 90 + 120 for the bombs and 90 + 120 for the shuffles.
  // The sum follows what was spent, so setting the coins in between does not disturb it.
  EXPECT_EQ(board->TotalUseCoin(), 400 + 420);
}

TEST_F(Items, AButtonShowsWhatIsHeldOrWhatItCostsAndAnnouncesItselfOnce) {
  // The board is started without being made ready, so that coins and held items are in place
  // before SetReady and the first announcement depends on them.
  ASSERT_TRUE(Start(Rows(false, true), 6, false, false));
  UserData::SetCoin(0);
  UserData::SetBomb(3);
  UserData::SetShuffle(0);
  // Reading the sounds also empties the record, so each later count covers only what was played
  // since the previous reading.
  Sounds();
  board->SetReady();
  PuzzleItemButton& bomb = Button(ItemCategory::Bomb);
  PuzzleItemButton& shuffle = Button(ItemCategory::Shuffle);
  PuzzleItemButton& release = Button(ItemCategory::ReleaseBarrier);
  EXPECT_TRUE(Shows(bomb.volumeObject));
  EXPECT_EQ(bomb.volumeText->GetText(), "3");
  EXPECT_FALSE(Shows(bomb.buyButtonObject));
  EXPECT_EQ(bomb.frameImage->GetSprite()->name, "bt_4_on");
  EXPECT_FALSE(Shows(shuffle.volumeObject));
  EXPECT_TRUE(Shows(shuffle.buyButtonObject));
  EXPECT_EQ(Price(ItemCategory::Shuffle), "90");
  EXPECT_EQ(shuffle.frameImage->GetSprite()->name, "bt_4_off");
  EXPECT_TRUE(Shows(release.unusableObject)) << "no wrapped or locked tile on this board";
  EXPECT_FALSE(Shows(release.buyButtonObject));
  EXPECT_FALSE(release.itemButton->Interactable());

  // Only the bomb can be paid for: it alone announces itself, and only the first time.
  EXPECT_EQ(bomb.animator->CurrentStateName(), PuzzleItemButton::kAvailableState);
  EXPECT_NE(shuffle.animator->CurrentStateName(), PuzzleItemButton::kAvailableState);
  EXPECT_EQ(Count(Sounds(), "available"), 1);
  UserData::SetCoin(500);
  // No shop was opened here; closing it is simply the way to get a redraw. With 500 coins the
  // shuffle can now be paid for and announces itself, while the bomb, already announced, stays
  // quiet. The second redraw finds nothing new.
  CloseShop();  // the bar is drawn again
  EXPECT_EQ(shuffle.animator->CurrentStateName(), PuzzleItemButton::kAvailableState);
  EXPECT_EQ(Count(Sounds(), "available"), 1);
  CloseShop();
  EXPECT_EQ(Count(Sounds(), "available"), 0);
}

TEST_F(Items, OnTheFifthStageTheFirstBombAndShuffleAreFree) {
  ASSERT_TRUE(Start(Rows(), PuzzleManager::TutorialItemStage));
  UserData::SetCoin(0);
  UserData::SetBomb(0);
  UserData::SetShuffle(0);
  PuzzleItemButton& bomb = Button(ItemCategory::Bomb);
  EXPECT_TRUE(Shows(bomb.volumeObject));
  EXPECT_EQ(bomb.volumeText->GetText(), "1");
  EXPECT_FALSE(Shows(bomb.buyButtonObject));

  std::optional<bool> answer;
  // This runs before any shuffle item is used and must leave the free one untouched: the tap on
  // the bar below still costs nothing.
  ContinueShuffle(answer);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_EQ(answer, true) << "continue shuffles stay free until a shuffle item is used";
  Use(ItemCategory::Bomb);
  Use(ItemCategory::Shuffle);
  EXPECT_EQ(shopOpened, 0);
  EXPECT_EQ(board->TotalUseCoin(), 0);
  EXPECT_TRUE(Shows(bomb.buyButtonObject));
  // A free use is not a purchase, so the lower first price is still to come.
  EXPECT_EQ(Price(ItemCategory::Bomb), "90");

  TapItem(ItemCategory::Bomb);
  EXPECT_EQ(shopOpened, 1) << "the second bomb is paid, and there are no coins";
  CloseShop();
  // The assignment yields the variable itself, so the old answer is cleared and the same variable
  // is passed on in one expression.
  ContinueShuffle(answer = std::nullopt);
  EXPECT_EQ(shopOpened, 2);
  CloseShop();
  // The waiting task needs a frame to notice that the shop has closed and to give its answer.
  Frames(1);
  EXPECT_EQ(answer, false);
  Orbelle::Game::HistoryData h = board->HistoryData();
  EXPECT_EQ(h.bombUse, 1);
  EXPECT_EQ(h.shuffleUse, 1);
  EXPECT_EQ(h.continueNum, 1);
}

TEST_F(Items, OnEarlyStagesOnlyTheItemsThatCanWorkOnTheBoardAreUsable) {
  struct Case {
    bool wrapped, stone;
  };
  for (Case c : {Case{true, false}, Case{false, true}}) {
    // On stage 3 the bomb and the shuffle are barred even with 1000 coins. The two boards are
    // opposites, so the key and the hammer are each seen once usable and once not.
    ASSERT_TRUE(Start(Rows(c.wrapped, c.stone), 3));
    UserData::SetCoin(1000);
    for (ItemCategory item : {ItemCategory::Bomb, ItemCategory::Shuffle})
      EXPECT_TRUE(Shows(Button(item).unusableObject));
    EXPECT_EQ(Shows(Button(ItemCategory::ReleaseBarrier).unusableObject), !c.wrapped);
    EXPECT_EQ(Shows(Button(ItemCategory::BreakBlock).unusableObject), !c.stone);
    EXPECT_FALSE(Button(ItemCategory::Bomb).itemButton->Interactable());
    TapItem(ItemCategory::Bomb);
    EXPECT_FALSE(board->Busy());
    EXPECT_EQ(UserData::Coin(), 1000);
    engine::scenes::Shutdown();
  }
}

TEST_F(Items, ShortOfCoinsTheShopOpensAndTheShuffleAnswersOnlyOnceItHasClosed) {
  ASSERT_TRUE(Start(Rows()));
  // 190 pays the first shuffle at 90 and leaves 100, which is 20 short of the second at 120.
  UserData::SetCoin(190);
  Use(ItemCategory::Shuffle);
  ASSERT_EQ(UserData::Coin(), 100);
  std::map<int, int> faces = Faces();
  // Faces are kept piece by piece in list order. Counts alone would not reveal a shuffle, since it
  // keeps them.
  std::vector<int> before;
  for (SquareData* cell : Pieces()) before.push_back(cell->tilePattern);
  Orbelle::Game::HistoryData history = board->HistoryData();

  std::optional<bool> answer;
  board->StartTask([](PuzzleManager* b, std::optional<bool>* out) -> engine::Task<> {
    *out = co_await b->ClickShuffle(false);
  }(board, &answer));
  EXPECT_EQ(shopOpened, 1);
  Seconds(1);
  EXPECT_FALSE(answer) << "waits while the shop is open";
  UserData::SetBomb(3);  // bought in the shop
  CloseShop();
  Frames(1);
  EXPECT_EQ(answer, false);
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(board->HistoryData(), history);
  std::vector<int> after;
  for (SquareData* cell : Pieces()) after.push_back(cell->tilePattern);
  EXPECT_EQ(after, before);
  EXPECT_EQ(Button(ItemCategory::Bomb).volumeText->GetText(), "3")
      << "the bar is drawn again when the shop closes";
}

TEST_F(Items, InTestPlayEveryItemIsFreeAndStillCounted) {
  ASSERT_TRUE(Start(Rows(), 6, true));
  UserData::SetCoin(0);
  // The key and the hammer go first, while the wrapped tile and the stone are sure to be there; a
  // bomb could take the wrapped one.
  for (ItemCategory item :
       {ItemCategory::ReleaseBarrier, ItemCategory::BreakBlock, ItemCategory::Bomb, ItemCategory::Shuffle})
    Use(item);
  EXPECT_EQ(shopOpened, 0);
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(board->TotalUseCoin(), 0);
  Orbelle::Game::HistoryData h = board->HistoryData();
  EXPECT_EQ(h.bombUse + h.shuffleUse + h.releaseBarrierNum + h.breakBlockNum, 4);
  EXPECT_EQ(h.bombBuy + h.shuffleBuy, 0);
}

TEST_F(Items, TheBombBlowsUpToFivePairsTogetherAfterItsFlight) {
  ASSERT_TRUE(Start(Rows()));
  UserData::SetBomb(1);
  std::size_t before = Pieces().size();
  TapItem(ItemCategory::Bomb);
  EXPECT_EQ(Count(Sounds(), "item_1"), 1);
  EXPECT_EQ(board->bombAnimator->CurrentStateName(), "Item1");
  EXPECT_TRUE(board->puzzleCollider->RaycastTarget());
  // The blow falls between 1.25 and 1.4 seconds after the tap. Five pairs make the upper bound of
  // 10 pieces, and pieces go in twos.
  Seconds(1.25);
  EXPECT_EQ(Pieces().size(), before) << "nothing goes before the bomb blows";
  Seconds(0.15);
  std::size_t gone = before - Pieces().size();
  EXPECT_GE(gone, 2u);
  EXPECT_LE(gone, 10u);
  EXPECT_EQ(gone % 2, 0u);
  int blown = 0;
  // A removed piece leaves the data at once, but its view stays in the list, marked as deleted.
  // Finding every one of them in the same state shows that they went together.
  for (Tile* tile : board->Tiles()) blown += tile->IsDelete() && State(*tile) == "Item1_Tile";
  EXPECT_EQ(blown, static_cast<int>(gone));
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_FALSE(board->puzzleCollider->RaycastTarget());
}

TEST_F(Items, TheBombStartsOnTheHighestLayerAndStopsOnceTheGoalsAreMet) {
  // Three pairable tiles, one of them above the others, and a fourth held by a stone and its neighbour.
  Layout l(18, 4, 2);
  // Order matters here. The bomb begins with the raised tile at x = 2 and takes the first match in
  // the list, at x = 0. The tile at x = 6 is then still shut in between x = 4 and the stone, so no
  // second pair exists and 5 - 2 = 3 pieces remain.
  l.Put('A', 0, 0).Put('A', 4, 0).Put('A', 6, 0).Put('H', 8, 0).Put('A', 2, 0, 1);
  ASSERT_TRUE(Start(l.Text()));
  UserData::SetBomb(1);
  Use(ItemCategory::Bomb);
  EXPECT_EQ(Cell(2, 0, 1).squareCategory, SquareCategory::Delete);
  EXPECT_EQ(Cell(0, 0).squareCategory, SquareCategory::Delete)
      << "its partner is the first match in list order";
  EXPECT_EQ(Pieces().size(), 3u);
  engine::scenes::Shutdown();

  // Two gold pieces on top are the stage's goal: the bomb takes them and no more.
  Layout gold(18, 4, 2);
  // The four tiles below could give the bomb more pairs. A tile it took would show "Item1_Tile";
  // the state "Delete" checked below tells the sweep from the bomb.
  gold.Put('A', 0, 0).Put('A', 4, 0).Put('A', 8, 0).Put('A', 12, 0).Put('C', 0, 0, 1).Put('C', 8, 0, 1);
  ASSERT_TRUE(Start(gold.Text()));
  UserData::SetBomb(1);
  Use(ItemCategory::Bomb);
  ASSERT_TRUE(Until([&] { return !cleared.empty(); }));
  EXPECT_EQ(Count(Sounds(), "gold_erase"), 1);
  EXPECT_EQ(State(View(0, 0)), "Delete") << "the tiles left went with the sweep, not the bomb";
}

TEST_F(Items, TheShuffleGathersTheTilesAndDealsTheSameFacesAnew) {
  ASSERT_TRUE(Start(Rows()));
  UserData::SetShuffle(1);
  std::map<int, int> faces = Faces();
  Tile& corner = View(14, 12);
  Vec2 home = corner.rect().LocalPosition();
  TapItem(ItemCategory::Shuffle);
  EXPECT_TRUE(board->shuffleCollider->node().ActiveSelf());
  EXPECT_EQ(Faces(), faces);
  // About two seconds after the tap the tiles are gathered. Only the body travels to the centre,
  // so that is what is measured there, while the tile's own position is compared with home at the
  // end.
  Seconds(1.17 + 0.5 + 0.3);
  Vec2 centre = board->centerObject->rect().Position();
  EXPECT_NEAR(corner.body->rect().Position().x, centre.x, 1);
  EXPECT_NEAR(corner.body->rect().Position().y, centre.y, 1);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_FALSE(board->shuffleCollider->node().ActiveSelf());
  EXPECT_EQ(corner.rect().LocalPosition(), home);
  EXPECT_TRUE(FreePair());
  EXPECT_EQ(UserData::Shuffle(), 0);
  EXPECT_EQ(Count(Sounds(), "item_2"), 1);
}

TEST_F(Items, AShuffleThatFindsNoClearingDealLeavesTheBoardAndGivesTheItemBack) {
  // Four pieces on one place and four beside them; once two of those four are gone, no deal of the
  // faces left can clear the board.
  Layout l(18, 4, 4);
  l.Put('A', 4, 0).Put('A', 8, 0).Put('A', 12, 0).Put('A', 16, 0);
  for (int z = 0; z < 4; ++z) l.Put('A', 0, 0, z);
  ASSERT_TRUE(Start(l.Text()));
  // Tiles of the stack cannot pair with each other, since only the top one is free. With two
  // single tiles left, they can take two from the stack, and the last two stay on top of each
  // other whatever their faces. A pair must still be free, so that play can go on after the
  // refused shuffle.
  auto moves = PlayUntil([](BoardState& s) {
    std::vector<SquareData*> left = s.Pieces();
    return left.size() == 6 && s.HasPair() &&
           std::count_if(left.begin(), left.end(), [](SquareData* c) { return c->pos.x == 0; }) == 4;
  });
  ASSERT_TRUE(moves);
  Play(*moves);
  std::vector<std::pair<int, bool>> before;
  for (SquareData* cell : Pieces()) before.emplace_back(cell->tilePattern, cell->IsSelectable());
  UserData::SetShuffle(0);
  // Enough for the first shuffle at 90, so the unchanged 100 afterwards means that a refused
  // shuffle costs nothing.
  UserData::SetCoin(100);
  Use(ItemCategory::Shuffle);
  std::vector<std::pair<int, bool>> after;
  for (SquareData* cell : Pieces()) after.emplace_back(cell->tilePattern, cell->IsSelectable());
  EXPECT_EQ(after, before);
  EXPECT_EQ(UserData::Coin(), 100);
  EXPECT_EQ(board->TotalUseCoin(), 0);
  EXPECT_EQ(board->HistoryData().shuffleUse, 0);
  EXPECT_EQ(board->HistoryData().shuffleBuy, 0);
  EXPECT_TRUE(FreePair()) << "play goes on";
  EXPECT_TRUE(continues.empty());
}

TEST_F(Items, TheKeyFreesWrappedAndLockedTilesAndTheHammerBreaksStonesBeforeTheChain) {
  // A wrapped tile held by its neighbour, a locked one by the tile below it, a bear between a stone
  // and a tile.
  Layout l(18, 10);
  l.Put('F', 0, 0).Put('A', 2, 0).Put('A', 4, 0).Put('G', 10, 0).Put('A', 10, 2).Put('A', 14, 0);
  l.Put('H', 0, 6).Put('B', 2, 6).Put('A', 4, 6).Put('A', 10, 6).Put('H', 14, 6);
  ASSERT_TRUE(Start(l.Text()));
  // The wrapped tile is held by the one at x = 2 and the locked tile by the one below it. Both
  // must be shut in beforehand, or their being free later would prove nothing.
  ASSERT_FALSE(Cell(0, 0).IsSelectable());
  ASSERT_FALSE(Cell(10, 0).IsSelectable());
  UserData::SetReleaseBarrier(1);
  TapItem(ItemCategory::ReleaseBarrier);
  // No frame has run since the tap: the data changes at once, and the views only follow about a
  // second and a half later.
  EXPECT_EQ(Cell(0, 0).squareCategory, SquareCategory::Tile);
  EXPECT_TRUE(Cell(0, 0).IsSelectable()) << "a plain tile with one neighbour is free";
  EXPECT_TRUE(Cell(10, 0).IsSelectable()) << "and one with a tile below it";
  Seconds(1.45);
  EXPECT_EQ(View(0, 0).effectAnimator->CurrentStateName(), "Item3_Tile");
  EXPECT_EQ(View(0, 0).tileImage->GetColor(), engine::Color::White());
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  std::vector<std::string> sounds = Sounds();
  EXPECT_EQ(Count(sounds, "item_3"), 1);
  EXPECT_EQ(Count(sounds, "bubble_erase"), 0);

  UserData::SetBreakBlock(1);
  TapItem(ItemCategory::BreakBlock);
  // The hammer lands between 0.95 and 1.05 seconds after the tap and breaks both stones at the
  // same moment.
  Seconds(0.95);
  EXPECT_NE(State(View(0, 6)), "Item4_Tile");
  Seconds(0.1);
  EXPECT_EQ(State(View(0, 6)), "Item4_Tile");
  EXPECT_EQ(State(View(14, 6)), "Item4_Tile");
  EXPECT_NE(State(View(2, 6)), "ObjectI_Tile") << "the freed bear waits for the hammer";
  ASSERT_TRUE(Until([&] { return State(View(2, 6)) == "ObjectI_Tile"; }));
  // The stage ends with plain tiles still lying there, because clearing depends on the goal and
  // not on an empty board.
  ASSERT_TRUE(Until([&] { return !cleared.empty(); })) << "the bear was the goal";
}

}  // namespace
}  // namespace boardtest
