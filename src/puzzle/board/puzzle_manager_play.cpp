// The play flow: building the stage, taps and selection, pair removal, the release chain of bears,
// baggage and suitcase, the clear sweep and the stalemate test.
#include <algorithm>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "frame/sound_manager.h"
#include "puzzle/board/board_tween.h"
#include "puzzle/board/puzzle_config.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/chain_rules.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/mission_node.h"
#include "puzzle/views/tile.h"
#include "ui/components/ui_collider.h"
#include "ui/ui_utility.h"

namespace Orbelle::Game {
namespace {

// In seconds; the icon's move and its two-part pulse start together, and the pulse adds up to the
// same 0.2 + 0.2 = 0.4, so the icon is back at scale 1 as it lands.
constexpr float kBaggageFlight = 0.4f;
constexpr float kBaggagePulse = 0.2f;
constexpr float kBaggagePulseScale = 1.2f;
constexpr double kSweepStep = 0.05;

// Fixes the order of clearConditions_ and so of the mission nodes: a stage with Suitcase | Bear (8
// + 2 = 10) lists Bear first, then Suitcase.
constexpr ClearCondition kGoalOrder[] = {ClearCondition::AllDelete, ClearCondition::Bear,
                                         ClearCondition::Gold, ClearCondition::Suitcase};

engine::Task<> Pulse(engine::Ref<engine::Node> icon) {
  co_await BoardTween::UpdateScale(icon, kBaggagePulseScale, kBaggagePulse);
  co_await BoardTween::UpdateScale(icon, 1, kBaggagePulse);
}

}  // namespace

// Yields the mission nodes, or nullopt when the stage data cannot be built or dealt; in both cases
// it ends before the goals, items and history are set.
engine::Task<std::optional<std::vector<MissionNode*>>> PuzzleManager::Initialize(
    int stageId, std::string stageDataString, ClearAction clearAction, ContinueAction continueAction,
    bool isTestPlay) {
  clearAction_ = std::move(clearAction);
  continueAction_ = std::move(continueAction);
  isTestPlay_ = isTestPlay;
  stageData_ = StageData::Create(stageId, stageDataString);
  if (!stageData_) co_return std::nullopt;

  SetShields(true);
  bool dealt = co_await Deal(stageData_.get(), false, -1);
  if (!dealt) {
    // A board shown without a clearing order could never be finished.
    engine::log::Error("PuzzleManager.Initialize : stage {} could not be dealt so that it can be cleared",
                       stageId);
    SetShields(false);
    stageData_.reset();
    co_return std::nullopt;
  }
  // BoardState keeps a reference to the stage and pointers to its cells, so it is built only after
  // the deal has settled them, and stageData_ has to outlive it.
  board_ = std::make_unique<BoardState>(*stageData_);
  // The order matters: the views are made first, AdjustBoardInfo measures them to choose the
  // target, and PlaceBoardAtTarget jumps there at once instead of easing.
  InitializeTile(true);
  AdjustBoardInfo(true);
  PlaceBoardAtTarget();
  SetShields(false);

  clearConditions_.clear();
  for (ClearCondition goal : kGoalOrder)
    if (HasFlag(stageData_->clearCondition, goal)) clearConditions_.push_back(goal);
  std::vector<MissionNode*> nodes = UpdateMissionText(false);
  InitializeItem(false);
  if (baggageEffect) baggageEffect->node().SetAsLastSibling();
  // The hook is set once per manager, however many stages are initialized, and the callback tests
  // its own reference because the shop can close later than this call.
  if (shopSetCloseEvent && !shopHooked_) {
    shopHooked_ = true;
    engine::Ref<PuzzleManager> self = this;
    shopSetCloseEvent([self] {
      if (self) self->InitializeItem(true);
    });
  }
  historyData_.stageId = stageId;
  historyData_.startDateTime = UtcTime::Now();
  co_return nodes;
}

void PuzzleManager::SetReady() {
  UpdateMissionText(true);
  InitializeItem(true);
}

// Counts afresh from the cells, so a removal has to be written to the board before this is called.
// Without a stage the counters show 0.
std::vector<MissionNode*> PuzzleManager::UpdateMissionText(bool disp) {
  std::vector<MissionNode*> nodes =
      UiUtility::CreateNode(missionNodeBase, static_cast<int>(clearConditions_.size()), &missionNodes_);
  PiecesLeft left;
  if (stageData_)
    for (SquareData* cell : PuzzleRules::GetTileList(*stageData_)) left.Add(*cell);
  for (std::size_t i = 0; i < clearConditions_.size(); ++i)
    nodes[i]->Initialize(clearConditions_[i], left.For(clearConditions_[i]), disp);
  return nodes;
}

std::vector<SquareData*> PuzzleManager::GetTileList(StageData& stageData) {
  return PuzzleRules::GetTileList(stageData);
}

void PuzzleManager::CheckSelectable(std::span<SquareData* const> tileList) {
  PuzzleRules::CheckSelectable(tileList);
}

void PuzzleManager::CheckPairable(std::span<SquareData* const> tileList) {
  PuzzleRules::CheckPairable(tileList);
}

bool PuzzleManager::CanPairing(const SquareData& data1, const SquareData& data2) {
  return PuzzleRules::CanPairing(data1, data2);
}

SquareData* PuzzleManager::CheckReleasedBear(std::span<SquareData* const> bearList) {
  return PuzzleRules::CheckReleasedBear(bearList);
}

SquareData* PuzzleManager::CheckReleasedSuitcase(std::span<SquareData* const> suitcaseList,
                                                 std::span<SquareData* const> baggageList) {
  return PuzzleRules::CheckReleasedSuitcase(suitcaseList, baggageList);
}

// Runs one Step a frame, so a long search does not stall the game. The deal works on pointers to
// the caller's cells, which must stay alive until the task ends.
engine::Task<bool> PuzzleManager::SetClearableStage(ClearCondition, std::vector<SquareData*> tileList,
                                                    bool isShuffle, int checkCount) {
  ClearableDeal deal(std::move(tileList), isShuffle, checkCount);
  while (deal.Step() == DealProgress::Running) co_await engine::NextFrame();
  co_return deal.Progress() == DealProgress::Dealt;
}

engine::Task<bool> PuzzleManager::Deal(StageData* stage, bool isShuffle, int checkCount) {
  co_return co_await SetClearableStage(stage->clearCondition, PuzzleRules::GetTileList(*stage), isShuffle,
                                       checkCount);
}

void PuzzleManager::ClickTile(Tile& tile) { StartTask(TapTile(&tile)); }

// A first tap selects, a second on the same tile deselects, a second on a match removes the pair,
// and one on a mismatch moves the selection. Taps are dropped while the manager is busy or after
// the stage is finished.
engine::Task<> PuzzleManager::TapTile(Tile* tile) {
  if (!board_ || Busy() || finished_) co_return;
  ResetHighlightTile();
  SquareData* piece = tile->squareData();
  if (!piece || !piece->IsTile()) co_return;  // a piece on its way out

  if (piece->IsSelectable()) {
    if (!selectedTile_) {
      selectedTile_ = tile;
      tile->SetSelect(true);
    } else if (selectedTile_ == tile) {
      ResetSelectedTile();
    } else if (!PuzzleRules::CanPairing(*selectedTile_->squareData(), *piece)) {
      ResetSelectedTile();
      selectedTile_ = tile;
      tile->SetSelect(true);
    } else {
      // Kept in a local because ResetSelectedTile sets the member to null.
      Tile* first = selectedTile_;
      ResetSelectedTile();
      // The await below lets other taps come in while the pair, its release chain and the finish
      // test run; Hold and Let bracket all of it.
      Hold(true);
      co_await DeleteTile(DeleteFactor::Normal, {first, tile}, nullptr);
      Let();
      // Counts pairs since the last tap on a blocked piece: pair, pair, blocked, pair gives 1, 2,
      // 0, 1 and leaves the maximum at 2. Tapping a free tile that does not match leaves the run
      // alone.
      ++historyData_.continueSelectNum;
      historyData_.maxSelectNum = std::max(historyData_.maxSelectNum, historyData_.continueSelectNum);
      co_return;
    }
  } else {
    // A blocked piece cannot be chosen; the pieces holding it shake instead. The list may be null,
    // and a blocker may have no view.
    if (piece->obstacleList)
      for (SquareData* blocker : *piece->obstacleList)
        if (Tile* view = TileOf(*blocker)) view->Shake();
    historyData_.continueSelectNum = 0;
    ++historyData_.missSelectNum;
  }
  SoundManager::PlaySe("tile_choice");
}

void PuzzleManager::ResetSelectedTile() {
  if (!selectedTile_) return;
  selectedTile_->SetSelect(false);
  selectedTile_ = nullptr;
}

engine::Task<bool> PuzzleManager::DeleteTile(DeleteFactor factor, std::vector<Tile*> tiles,
                                             engine::Animator* waitAnimator) {
  bool isGold = false;
  std::vector<SquareData*> pieces;
  for (Tile* tile : tiles) {
    // Read before Remove, which overwrites the category with Delete.
    isGold |= tile->squareData()->squareCategory == SquareCategory::Gold;
    pieces.push_back(tile->squareData());
  }
  // The data changes first and the views follow, so the counters, the release chain and the finish
  // test already see the board without these pieces.
  board_->Remove(pieces);
  co_return co_await UpdateDeleteTile(std::move(tiles), factor, waitAnimator, isGold, true);
}

// Expects the pieces to be off the board already. Plays their removal, then lets the release chain
// run dry before testing for the end. The result is CheckFinish's: true when the stage is cleared
// or stuck, false when play goes on.
engine::Task<bool> PuzzleManager::UpdateDeleteTile(std::vector<Tile*> tiles, DeleteFactor factor,
                                                   engine::Animator* waitAnimator, bool isGold,
                                                   bool pairing) {
  UpdateMissionText(true);
  for (Tile* tile : tiles) {
    engine::Animator* played = tile->DeleteTile(factor);
    // An animator passed in by the caller wins; otherwise the first view that plays something sets
    // the wait for the chain.
    if (!waitAnimator) waitAnimator = played;
  }
  // A tutorial step that waits for the pair redraws the board when it moves on; raised before the
  // removal had started, that redraw would leave the pair's views with nothing to play and the pair
  // standing on the board.
  if (pairing) onPairingTile.Invoke();
  if (!tiles.empty()) {
    if (isGold)
      SoundManager::PlaySe("gold_erase");
    else if (factor == DeleteFactor::Normal)
      SoundManager::PlaySe("tile_erase");
  }

  // One release a pass, bears first; each waits for the removal that began the chain.
  while (SquareData* next = board_->NextRelease()) {
    co_await WaitAnimator(waitAnimator);
    // Redraws while the next piece is still on the board, so that its view stands ready for its
    // own exit. This rebuilds tileList_, which is why views are looked up anew afterwards.
    UpdateTileAndBoard();
    if (next->IsBear()) {
      board_->Release(*next);
      co_await UpdateBearAnimation(next);
    } else if (next->squareCategory == SquareCategory::Baggage) {
      board_->Release(*next);
      co_await UpdateBaggageAnimation(next);
    } else {
      SoundManager::PlaySe("case_erase");
      Tile* view = TileOf(*next);
      board_->Release(*next);
      engine::Animator* closing = view ? view->DeleteTile(factor) : nullptr;
      co_await WaitAnimator(closing);
    }
    UpdateMissionText(true);
  }
  // Shows what the last removal freed; without a release this is the only redraw of the move.
  UpdateTileAndBoard();
  InitializeItem(true);
  co_return co_await CheckFinish();
}

engine::Task<> PuzzleManager::WaitAnimator(engine::Animator* animator) {
  if (!animator) co_return;
  co_await engine::WaitForStateEnd(animator);
}

engine::Task<> PuzzleManager::UpdateBearAnimation(SquareData* bear) {
  Tile* view = TileOf(*bear);
  SoundManager::PlaySe("object_erase");
  if (!view) co_return;
  co_await WaitAnimator(view->DeleteBear());
}

// Flies an icon from the baggage to the suitcase. The suitcase is still there because the chain
// takes it only once no baggage is left.
engine::Task<> PuzzleManager::UpdateBaggageAnimation(SquareData* baggage) {
  Tile* view = TileOf(*baggage);
  Tile* suitcase = nullptr;
  for (Tile* tile : tileList_)
    if (tile->squareData()->squareCategory == SquareCategory::Suitcase) {
      suitcase = tile;
      break;
    }
  // Without a view, a suitcase or the icon there is nothing to fly, so the piece just goes and the
  // chain continues.
  if (!view || !suitcase || !baggageEffect) {
    if (view) view->DeleteBaggage();
    co_return;
  }
  const std::vector<int>& delivered = DeleteBaggagePatterns();
  engine::Vec2 landing = co_await suitcase->CreateBaggage(delivered);
  engine::Node& icon = baggageEffect->node();
  engine::RectTransform& space = icon.parent()->rect();
  // Both ends of the flight are converted to the space of the icon's parent, since the icon's
  // local position is set there and the tiles lie under other nodes.
  engine::Vec2 target = space.InverseTransformPoint(landing);
  engine::Vec2 half = TileHalfSize();
  // A view's position is its top left corner with y growing upwards, so the offset goes right and
  // down into the piece.
  engine::Vec2 start = space.InverseTransformPoint(view->rect().TransformPoint({half.x, -half.y}));

  if (auto name =
          SquareData::GetSpriteName(SquareCategory::Baggage, delivered.back(), UserData::TileDesign()))
    baggageEffect->SetSprite(tileAtlas ? tileAtlas->GetSprite(*name) : engine::sprites::Find(*name));
  // The same icon serves every flight, so scale and position are set before it is shown.
  icon.rect().SetLocalScale(1);
  icon.rect().SetLocalPosition(start);
  icon.SetActive(true);
  view->DeleteBaggage();
  co_await engine::WhenAll(BoardTween::UpdateMove(&icon, target, kBaggageFlight, engine::Ease::InOutQuad),
                           Pulse(&icon));
  icon.SetActive(false);
  SoundManager::PlaySe("tile_case");
  // Index of the newest delivered number: with 3 delivered it is 2. The list must not be empty
  // here.
  engine::Animator* landed = suitcase->ShowBaggageEffect(static_cast<int>(delivered.size()) - 1);
  co_await engine::Frames(1);
  co_await WaitAnimator(landed);
}

engine::Task<bool> PuzzleManager::CheckFinish() {
  // Tested before the pairs, because a board with its goals met may have no pair left and would
  // otherwise count as a stalemate.
  if (board_->IsCleared()) {
    // Set before the sweep, whose awaits would otherwise let TapTile act on a board that is being
    // emptied.
    finished_ = true;
    ResetSelectedTile();
    co_await DeleteAllTile();
    if (clearAction_) clearAction_(stageData_->Id());
    co_return true;
  }
  if (board_->HasPair()) co_return false;

  // A stalemate: whether a re-deal could clear the board is tried on a copy.
  std::unique_ptr<StageData> copy = stageData_->Clone();
  // Dealing changes the cells it is given. The copy lives in this coroutine until the deal ends,
  // and the live board stays as the player sees it.
  bool canShuffle = co_await Deal(copy.get(), true, kStalemateDealAttempts);
  if (continueAction_) continueAction_(canShuffle, PuzzleConfig::GetShufflePrice(historyData_.shuffleBuy));
  co_return true;
}

// Takes off whatever the goals let stay, such as stones, one piece at a time.
engine::Task<> PuzzleManager::DeleteAllTile() {
  std::vector<SquareData*> list = PuzzleRules::GetTileList(*stageData_);
  auto none = std::make_shared<const SquareData::ObstacleList>();
  // One empty list is shared by all cells, so none names a blocker when the sweep begins.
  for (SquareData* cell : list) cell->obstacleList = none;
  // Upper layers go first, then lower rows, then columns from the right: (0, 0, 2) goes before (5,
  // 3, 1), and that before (4, 3, 1).
  std::sort(list.begin(), list.end(), [](const SquareData* a, const SquareData* b) {
    if (a->pos.z != b->pos.z) return a->pos.z > b->pos.z;
    if (a->pos.y != b->pos.y) return a->pos.y > b->pos.y;
    return a->pos.x > b->pos.x;
  });
  engine::Animator* last = nullptr;
  for (SquareData* cell : list) {
    if (cell->squareCategory == SquareCategory::Delete) continue;
    // Removals overlap: 40 pieces start over about 40 x 0.05 = 2 seconds, and only the last
    // animation played is waited for at the end.
    co_await engine::Seconds(kSweepStep);
    SquareData* piece[] = {cell};
    board_->Remove(piece);
    if (Tile* view = TileOf(*cell))
      if (engine::Animator* played = view->DeleteTile(DeleteFactor::Normal)) last = played;
    SoundManager::PlaySe("tile_clear");
  }
  co_await WaitAnimator(last);
}

}  // namespace Orbelle::Game
