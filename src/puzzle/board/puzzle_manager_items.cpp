// The four items: the bomb removes up to five pairs chosen for the player, the shuffle deals the faces
// on the board anew, the release item frees every wrapped and locked tile, and the break-block item
// removes every stone. Each is paid with a held item, else with coins, else the shop opens; some uses
// are free. The item bar is redrawn here.
#include <algorithm>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/motion/animator.h"
#include "frame/sound_manager.h"
#include "puzzle/board/puzzle_config.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/puzzle_item_button.h"
#include "puzzle/views/tile.h"
#include "ui/components/ui_collider.h"
#include "ui/ui_utility.h"

namespace Orbelle::Game {
namespace {

// Waits from an item's effect to the moment it works on the board.
constexpr double kBombDelay = 1.333;
constexpr double kShuffleDelay = 1.17;
constexpr float kShuffleFlight = 0.5f;
// As long as kShuffleFlight, so the tiles have arrived before the rest begins; the new faces
// appear 1.17 + 0.5 + 0.67 = 2.34 seconds after the effect starts.
constexpr double kShuffleGather = 0.5;
constexpr double kShuffleRest = 0.67;
constexpr double kReleaseDelay = 1.416;
constexpr double kBreakDelay = 1.0;

constexpr ItemCategory kBarOrder[] = {ItemCategory::Bomb, ItemCategory::Shuffle, ItemCategory::ReleaseBarrier,
                                      ItemCategory::BreakBlock};

void SetHeld(ItemCategory category, int count) {
  switch (category) {
    case ItemCategory::Bomb:
      UserData::SetBomb(count);
      break;
    case ItemCategory::Shuffle:
      UserData::SetShuffle(count);
      break;
    case ItemCategory::ReleaseBarrier:
      UserData::SetReleaseBarrier(count);
      break;
    case ItemCategory::BreakBlock:
      UserData::SetBreakBlock(count);
      break;
    default:
      break;
  }
}

}  // namespace

void PuzzleManager::ClickItem(ItemCategory itemCategory) {
  if (!board_ || Busy() || finished_) return;
  switch (itemCategory) {
    case ItemCategory::Shuffle:
      StartTask(engine::Discard(ClickShuffle(false)));
      break;
    case ItemCategory::Bomb:
      ClickBomb();
      break;
    case ItemCategory::ReleaseBarrier:
      StartTask(ClickReleaseBarrier());
      break;
    case ItemCategory::BreakBlock:
      StartTask(ClickBreakBlock());
      break;
    default:
      break;
  }
}

int PuzzleManager::GetItemPrice(ItemCategory category) const {
  switch (category) {
    case ItemCategory::ReleaseBarrier:
      return PuzzleConfig::ReleaseBarrierPrice;
    case ItemCategory::BreakBlock:
      return PuzzleConfig::BreakBlockPrice;
    case ItemCategory::Shuffle:
      // Counts purchases, not uses: after a held or free shuffle the price is still 90, and after
      // one paid with coins it is 120.
      return PuzzleConfig::GetShufflePrice(historyData_.shuffleBuy);
    case ItemCategory::Bomb:
      return PuzzleConfig::GetBombPrice(historyData_.bombBuy);
    default:
      return 0;
  }
}

void PuzzleManager::InitializeItem(bool showEffect, bool tutorialBomb, bool tutorialShuffle,
                                   bool tutorialReleaseBarrier, bool tutorialBreakBlock,
                                   bool showTutorialFinger) {
  if (!board_ || !itemButtonBase) return;
  // Here released tells that a wrapped or locked piece is still on the board, which makes the
  // release button interactable.
  bool released = false, stones = false;
  for (SquareData* cell : board_->Pieces()) {
    released |= cell->squareCategory == SquareCategory::WrappedTile ||
                cell->squareCategory == SquareCategory::LockedTile;
    stones |= cell->squareCategory == SquareCategory::Stone;
  }
  const int stage = stageData_->Id();
  const int coins = UserData::Coin();
  struct Look {
    bool canUse, interactable, isTutorial, isFreeUse;
  };
  auto look = [&](ItemCategory item) -> Look {
    int price = GetItemPrice(item);
    bool held = UserData::GetItemNum(item) > 0;
    switch (item) {
      case ItemCategory::Bomb:
        return {tutorialBomb || held || coins >= price, stage >= TutorialItemStage, tutorialBomb,
                tutorialBomb || (stage == TutorialItemStage && historyData_.bombUse == 0)};
      case ItemCategory::Shuffle:
        return {tutorialShuffle || held || coins >= price, stage >= TutorialItemStage, tutorialShuffle,
                tutorialShuffle || (stage == TutorialItemStage && historyData_.shuffleUse == 0)};
      case ItemCategory::ReleaseBarrier:
        return {tutorialReleaseBarrier || held || coins >= price, released, tutorialReleaseBarrier,
                tutorialReleaseBarrier};
      default:
        return {tutorialBreakBlock || held || coins >= price, stones, tutorialBreakBlock, tutorialBreakBlock};
    }
  };
  auto buttons = UiUtility::CreateNode(itemButtonBase, static_cast<int>(std::size(kBarOrder)), &itemButtons_);
  PuzzleItemButton::ClickAction click = [this](ItemCategory item) { ClickItem(item); };
  bool announced = false;
  for (std::size_t i = 0; i < std::size(kBarOrder); ++i) {
    ItemCategory item = kBarOrder[i];
    Look l = look(item);
    // The call stands on the right of |=, so it runs for all four buttons even once one has
    // announced itself; the sound then plays once.
    announced |= buttons[i]->Initialize(item, l.canUse && showEffect, l.interactable, l.isTutorial,
                                        l.isFreeUse, showTutorialFinger, click, GetItemPrice(item));
  }
  if (announced) SoundManager::PlaySe("available");
}

// Tries the cheapest way first and takes nothing when the shop opens. With 2 held and 500 coins a
// use leaves 1 held and 500 coins; with none held and 90 coins, a price of 90 leaves 0.
PuzzleManager::Payment PuzzleManager::Pay(ItemCategory category, bool freeUse, int price) {
  if (freeUse) return Payment::Free;
  int held = UserData::GetItemNum(category);
  if (held > 0) {
    SetHeld(category, held - 1);
    return Payment::Held;
  }
  if (UserData::Coin() >= price) {
    UserData::SetCoin(UserData::Coin() - price);
    totalUseCoin_ += price;
    if (category == ItemCategory::Bomb) ++historyData_.bombBuy;
    if (category == ItemCategory::Shuffle) ++historyData_.shuffleBuy;
    return Payment::Coins;
  }
  ShopOpen();
  return Payment::Shop;
}

// Undoes Pay, given the same payment and price. Taking the purchase count back as well makes the
// next purchase cost 90 again when the returned one was the first. A free use returns nothing.
void PuzzleManager::GiveBack(ItemCategory category, Payment payment, int price) {
  if (payment == Payment::Held) SetHeld(category, UserData::GetItemNum(category) + 1);
  if (payment != Payment::Coins) return;
  UserData::SetCoin(UserData::Coin() + price);
  totalUseCoin_ -= price;
  if (category == ItemCategory::Bomb) --historyData_.bombBuy;
  if (category == ItemCategory::Shuffle) --historyData_.shuffleBuy;
}

void PuzzleManager::ShopOpen() {
  if (shopOpen)
    shopOpen();
  else
    engine::log::Warning("PuzzleManager.ShopOpen : this scene has no shop");
}

// Holds the board while the shop is open, so ClickItem refuses other items meanwhile. Without a
// wired shopIsOpen there is nothing to wait for.
engine::Task<> PuzzleManager::WaitShopClosed() {
  Hold(false);
  engine::Ref<PuzzleManager> self = this;
  co_await engine::Until([self] { return !self || !self->shopIsOpen || !self->shopIsOpen(); });
  Let();
}

void PuzzleManager::PlayEffect(engine::Animator* animator, const char* state) {
  if (!animator) return;
  if (!animator->node().ActiveSelf()) animator->node().SetActive(true);
  animator->SetEnabled(true);
  animator->Play(state);
}

void PuzzleManager::ClickBomb() {
  if (!board_ || Busy() || finished_) return;
  // Worked out before bombUse goes up: on stage 5 the first bomb is free and the second, with
  // bombUse at 1, has to be paid.
  bool free =
      isTestPlay_ || isTutorial_ || (stageData_->Id() == TutorialItemStage && historyData_.bombUse == 0);
  if (Pay(ItemCategory::Bomb, free, GetItemPrice(ItemCategory::Bomb)) == Payment::Shop) return;
  ++historyData_.bombUse;
  // A tutorial step gets the event instead of a redraw, because InitializeItem(true) passes no
  // tutorial flags and would set the lifted button back.
  if (isTutorial_)
    onUseBomb.Invoke();
  else
    InitializeItem(true);
  StartTask(UseBomb());
}

engine::Task<> PuzzleManager::UseBomb() {
  Hold(true);
  // The bomb may remove the tile the player has selected, so the selection is dropped first.
  ResetSelectedTile();
  SoundManager::PlaySe("item_1");
  PlayEffect(bombAnimator, "Item1");
  co_await engine::Seconds(kBombDelay);
  co_await UpdateBomb(PuzzleConfig::BombDeletePair, bombAnimator);
  Let();
  onFinishItem.Invoke();
}

engine::Task<> PuzzleManager::UpdateBomb(int deleteNum, engine::Animator* animator) {
  // Each pair is chosen on the board as the pairs before it, and what they free, will leave it.
  std::unique_ptr<StageData> copy = stageData_->Clone();
  BoardState plan(*copy);
  std::vector<Tile*> chosen;
  // TileOf compares addresses and the plan's cells lie in the copy, so the live cell is looked up
  // by layer, x and y.
  auto liveView = [this](const SquareData& planned) {
    return TileOf(
        stageData_->squareDatas[static_cast<std::size_t>(planned.pos.z)].At(planned.pos.x, planned.pos.y));
  };
  while (deleteNum > 0) {
    auto pair = PickPair(plan);
    if (!pair) break;
    plan.Remove(*pair->first, *pair->second);
    // Pieces freed by this pair can then be picked for the next one.
    plan.ReleaseAll();
    for (SquareData* planned : {pair->first, pair->second})
      if (Tile* view = liveView(*planned)) chosen.push_back(view);
    // Once the goals are met in the plan no further pair is chosen: if that happens at the second
    // of five, chosen holds at most four tiles.
    if (plan.IsCleared()) break;
    --deleteNum;
  }
  if (!chosen.empty()) co_await DeleteTile(DeleteFactor::Bomb, std::move(chosen), animator);
}

engine::Task<bool> PuzzleManager::ClickShuffle(bool isContinue) {
  // The continue offer may come while the chain that found the stalemate is still ending.
  if (!board_ || finished_ || (Busy() && !isContinue)) co_return false;
  bool free =
      isTestPlay_ || isTutorial_ || (stageData_->Id() == TutorialItemStage && historyData_.shuffleUse == 0);
  // Read before Pay, which raises shuffleBuy: the first shuffle costs 90, and a later read would
  // give 120, so GiveBack would return too much.
  int price = GetItemPrice(ItemCategory::Shuffle);
  Payment payment = Pay(ItemCategory::Shuffle, free, price);
  // Coming back from the shop answers false whatever was bought there; the shuffle must be asked
  // for again.
  if (payment == Payment::Shop) {
    co_await WaitShopClosed();
    co_return false;
  }
  // A continue leaves shuffleUse alone, so it does not use up the free shuffle of stage 5.
  if (isContinue)
    ++historyData_.continueNum;
  else
    ++historyData_.shuffleUse;
  if (isTutorial_)
    onUseShuffle.Invoke();
  else
    InitializeItem(true);
  if (isContinue) {
    // Started without waiting, so the continue offer gets its answer while the shuffle is still
    // going on. Below, a shuffle from the bar is awaited, and its answer is true even when it was
    // given back.
    StartTask(engine::Discard(UpdateShuffle(payment, price, true)));
    onFinishItem.Invoke();
    co_return true;
  }
  co_await UpdateShuffle(payment, price, false);
  onFinishItem.Invoke();
  co_return true;
}

engine::Task<bool> PuzzleManager::UpdateShuffle(Payment payment, int price, bool isContinue) {
  // The tap shield is not asked for, since shuffleCollider is shown from the deal until the effect
  // has ended.
  Hold(false);
  if (shuffleCollider) shuffleCollider->node().SetActive(true);
  ResetSelectedTile();
  bool dealt = co_await Deal(stageData_.get(), true, -1);
  if (!dealt) {
    // The re-deal gave up: the board stays as it was and the shuffle is given back.
    engine::log::Warning(
        "PuzzleManager.UpdateShuffle : no clearing deal of stage {} was found; the shuffle is "
        "given back",
        stageData_->Id());
    GiveBack(ItemCategory::Shuffle, payment, price);
    // Must come before the redraw, which reads shuffleUse to decide whether stage 5 still shows a
    // free shuffle.
    --(isContinue ? historyData_.continueNum : historyData_.shuffleUse);
    InitializeItem(true);
    if (shuffleCollider) shuffleCollider->node().SetActive(false);
    Let();
    // A continue starts from a stalemate, where no tap can remove a pair, so the check of the
    // unchanged board is run from here.
    if (isContinue) {
      Hold(true);
      co_await CheckFinish();
      Let();
    }
    co_return false;
  }
  board_->Refresh();
  SoundManager::PlaySe("item_2");
  PlayEffect(shuffleAnimator, "Item2");
  co_await engine::Seconds(kShuffleDelay);
  engine::Vec2 centre = centerObject ? centerObject->rect().Position() : engine::Vec2{};
  for (Tile* tile : tileList_) tile->MoveToCenter(centre, kShuffleFlight);
  co_await engine::Seconds(kShuffleGather);
  co_await engine::Seconds(kShuffleRest);
  // The tiles are set up again while they lie gathered at the centre, and MoveToDefault then
  // carries the new faces to their places.
  InitializeTile(false);
  for (Tile* tile : tileList_) tile->MoveToDefault(kShuffleFlight);
  co_await WaitAnimator(shuffleAnimator);
  if (shuffleCollider) shuffleCollider->node().SetActive(false);
  Let();
  co_return true;
}

engine::Task<> PuzzleManager::ClickReleaseBarrier() {
  if (!board_ || Busy() || finished_) co_return;
  // Unlike the bomb and the shuffle, this item has no free first use on stage 5.
  bool free = isTestPlay_ || isTutorial_;
  if (Pay(ItemCategory::ReleaseBarrier, free, PuzzleConfig::ReleaseBarrierPrice) == Payment::Shop) co_return;
  ++historyData_.releaseBarrierNum;
  Hold(true);
  for (StageLayer& layer : stageData_->squareDatas)
    for (int x = 0; x < layer.Width(); ++x)
      for (int y = 0; y < layer.Height(); ++y) {
        SquareData& cell = layer.At(x, y);
        if (cell.squareCategory == SquareCategory::WrappedTile ||
            cell.squareCategory == SquareCategory::LockedTile)
          cell.squareCategory = SquareCategory::Tile;
      }
  // The categories were changed directly in the stage data, so the board state has to be brought
  // up to date before InitializeItem reads its pieces.
  board_->Refresh();
  if (isTutorial_)
    onUseReleaseBarrier.Invoke();
  else
    InitializeItem(true);
  SoundManager::PlaySe("item_3");
  PlayEffect(releaseBarrierAnimator, "Item3");
  co_await engine::Seconds(kReleaseDelay);
  InitializeTile(false);
  co_await WaitAnimator(releaseBarrierAnimator);
  Let();
  onFinishItem.Invoke();
}

engine::Task<> PuzzleManager::ClickBreakBlock() {
  if (!board_ || Busy() || finished_) co_return;
  bool free = isTestPlay_ || isTutorial_;
  if (Pay(ItemCategory::BreakBlock, free, PuzzleConfig::BreakBlockPrice) == Payment::Shop) co_return;
  ++historyData_.breakBlockNum;
  Hold(true);
  std::vector<SquareData*> stones;
  std::vector<Tile*> views;
  for (StageLayer& layer : stageData_->squareDatas)
    for (int x = 0; x < layer.Width(); ++x)
      for (int y = 0; y < layer.Height(); ++y) {
        SquareData& cell = layer.At(x, y);
        if (cell.squareCategory != SquareCategory::Stone) continue;
        stones.push_back(&cell);
        if (Tile* view = TileOf(cell)) views.push_back(view);
      }
  // The stones leave the data before the bar is drawn, so InitializeItem finds none and the button
  // stops being interactable. Their views, collected above, are removed only after the effect has
  // run for a second.
  board_->Remove(stones);
  if (isTutorial_)
    onUseBreakBlock.Invoke();
  else
    InitializeItem(true);
  SoundManager::PlaySe("item_4");
  PlayEffect(breakBlockAnimator, "Item4");
  co_await engine::Seconds(kBreakDelay);
  // Pairing keeps its default of false, so broken stones do not raise onPairingTile.
  co_await UpdateDeleteTile(std::move(views), DeleteFactor::BreakBlock, breakBlockAnimator, false);
  Let();
  onFinishItem.Invoke();
}

}  // namespace Orbelle::Game
