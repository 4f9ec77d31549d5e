// The board of a stage: it builds the stage from its layout with faces dealt so that it can be
// cleared, takes taps, removes matching pairs and releases what they free, sweeps the board when the
// goals are met and tests for a stalemate when no pair is left; it runs the four items, fits and zooms
// the board into its area, shows the idle hint and the tutorial's marks, and counts what the attempt
// did. One class, told by topic: the play flow, the items, the view, and the hint and tutorial marks
// each have a source file of their own.
//
// It reaches the scene around it through fields that scene data sets: the clear and stalemate actions
// come with Initialize; the shop and the tutorial are reached through the function fields and events
// below.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "data/goods/item.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "puzzle/board/history_data.h"
#include "puzzle/board/tutorial_phase.h"
#include "puzzle/board_state.h"
#include "puzzle/cell_vector.h"
#include "puzzle/clear_condition.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/views/tile_hierarchy.h"

class UICollider;

namespace engine {
class Animator;
class Image;
class SpriteAtlas;
}  // namespace engine

namespace Orbelle::Game {

class MissionNode;
class PuzzleItemButton;
class SquareData;
class StageData;
class Tile;

class PuzzleManager : public engine::Component {
 public:
  // Geometry of the views, in canvas units.
  static constexpr Vec2i TileSize{90, 90};            // a 2 x 2-cell piece
  static constexpr engine::Vec2 TileSpacing{82, 84};  // between pieces two cells apart
  static constexpr engine::Vec2 TileHalfSize() { return {TileSize.x * 0.5f, TileSize.y * 0.5f}; }
  static constexpr int TilePatternNum = kTilePatternNum;
  // The stage where the bomb and the shuffle come in, and are free until first used.
  static constexpr int TutorialItemStage = 5;
  // Zoom steps as the board empties, and how fast pan and zoom follow their targets (per second).
  static constexpr float BoardScales[] = {1.125f, 1.25f};
  static constexpr float BoardSpeed = 2.5f;
  // Seconds without a tap on a tile before the hint.
  static constexpr float highlightTime = 10;

  // The rules and the deal as the board's own operations; they keep no state, and the stage tools and
  // the stage generator share the same code (PuzzleRules, ClearableDeal).
  static std::vector<SquareData*> GetTileList(StageData& stageData);
  static void CheckSelectable(std::span<SquareData* const> tileList);
  static void CheckPairable(std::span<SquareData* const> tileList);
  static bool CanPairing(const SquareData& data1, const SquareData& data2);
  static SquareData* CheckReleasedBear(std::span<SquareData* const> bearList);
  static SquareData* CheckReleasedSuitcase(std::span<SquareData* const> suitcaseList,
                                           std::span<SquareData* const> baggageList);
  // Deals faces so that the board can be cleared, waiting a frame after every hundred failed attempts.
  // The goals do not change the result. False when checkCount attempts failed (below 0: no limit).
  static engine::Task<bool> SetClearableStage(ClearCondition clearCondition,
                                              std::vector<SquareData*> tileList, bool isShuffle,
                                              int checkCount);

  using ClearAction = std::function<void(int stageId)>;
  using ContinueAction = std::function<void(bool canShuffle, int continuePrice)>;

  // Scene data.
  TileHierarchy* tileHierarchyBase = nullptr;  // the layer view template, hidden
  UICollider* puzzleCollider = nullptr;        // keeps taps away while its raycast target is on
  UICollider* shuffleCollider = nullptr;       // shown while faces are dealt
  engine::SpriteAtlas* tileAtlas = nullptr;
  MissionNode* missionNodeBase = nullptr;
  PuzzleItemButton* itemButtonBase = nullptr;
  engine::Animator* bombAnimator = nullptr;  // item effects: "Item1" to "Item4"
  engine::Animator* shuffleAnimator = nullptr;
  engine::Animator* releaseBarrierAnimator = nullptr;
  engine::Animator* breakBlockAnimator = nullptr;
  engine::Image* baggageEffect = nullptr;  // flies from a piece of baggage into the suitcase
  engine::Node* centerObject = nullptr;    // where the tiles gather in a shuffle
  engine::Node* puzzleArea = nullptr;      // the rectangle the board is fitted into
  engine::Node* scaleObject = nullptr;     // zoom holder; holds the pan holder
  engine::Node* moveObject = nullptr;      // pan holder; holds the layers

  // The scene's shop, wired by scene data. shopOpen opens it on its coin section with the
  // not-enough-coins notice; shopIsOpen tells whether it is still open; shopSetCloseEvent adds an
  // action run each time it has closed.
  std::function<void()> shopOpen;
  std::function<bool()> shopIsOpen;
  std::function<void(std::function<void()>)> shopSetCloseEvent;

  // For the in-stage tutorial, wired by scene data: a pair was removed (by a tap or a bomb), an
  // item was used during a tutorial step, an item's sequence has ended.
  engine::Event<> onPairingTile;
  engine::Event<> onUseBomb;
  engine::Event<> onUseShuffle;
  engine::Event<> onUseReleaseBarrier;
  engine::Event<> onUseBreakBlock;
  engine::Event<> onFinishItem;

  // Builds the stage and answers its goal counters, hidden; none when the layout is absent or empty,
  // or when no deal can clear it. clearAction is called once, after the clear sweep; continueAction at
  // every stalemate, with whether a shuffle can clear the board and that shuffle's price.
  engine::Task<std::optional<std::vector<MissionNode*>>> Initialize(int stageId, std::string stageDataString,
                                                                    ClearAction clearAction,
                                                                    ContinueAction continueAction,
                                                                    bool isTestPlay);
  // After the start presentation: shows the goal counters and lets the item bar announce itself.
  void SetReady();
  std::vector<MissionNode*> UpdateMissionText(bool disp);

  Game::HistoryData HistoryData() const { return historyData_; }
  int TotalUseCoin() const { return totalUseCoin_; }

  // Items. ClickShuffle (isContinue) answers false when the player was sent to the shop and bought
  // nothing, true once the shuffle was paid (or free) and has started.
  void ClickBomb();
  engine::Task<bool> ClickShuffle(bool isContinue);
  void ShopOpen();

  // The tutorial's phase action: marks the step's pieces and lifts its item button; none ends the
  // tutorial's marks.
  void SetTutorialPhase(const TutorialPhase* tutorialPhase, bool useHighlight);

  void Update() override;

  // What the board shows, for the scene and its tests.
  StageData* Stage() const { return stageData_.get(); }
  const std::vector<Tile*>& Tiles() const { return tileList_; }
  Tile* TileOf(const SquareData& cell) const;
  Tile* SelectedTile() const { return selectedTile_; }
  const std::vector<PuzzleItemButton*>& ItemButtons() const { return itemButtons_; }
  engine::Vec2 TargetPos() const { return targetPos_; }
  float TargetScale() const { return targetScale_; }
  const std::vector<int>& DeleteBaggagePatterns() const;
  // An item's sequence or a removal chain is running: taps and items wait for it.
  bool Busy() const { return busy_ > 0; }
  bool IsFinished() const { return finished_; }

 private:
  // Play flow.
  void ClickTile(Tile& tile);
  engine::Task<> TapTile(Tile* tile);
  void ResetSelectedTile();
  engine::Task<bool> DeleteTile(DeleteFactor factor, std::vector<Tile*> tiles,
                                engine::Animator* waitAnimator);
  // pairing raises onPairingTile once the removal has started.
  engine::Task<bool> UpdateDeleteTile(std::vector<Tile*> tiles, DeleteFactor factor,
                                      engine::Animator* waitAnimator, bool isGold, bool pairing = false);
  static engine::Task<> WaitAnimator(engine::Animator* animator);
  engine::Task<> UpdateBearAnimation(SquareData* bear);
  engine::Task<> UpdateBaggageAnimation(SquareData* baggage);
  engine::Task<bool> CheckFinish();
  engine::Task<> DeleteAllTile();
  engine::Task<bool> Deal(StageData* stage, bool isShuffle, int checkCount);
  void SetShields(bool up);
  // A removal chain or an item's sequence holds the board: taps and items wait, and with
  // tapShield the tap shield is up.
  void Hold(bool tapShield);
  void Let();

  // Items.
  void ClickItem(ItemCategory itemCategory);
  void InitializeItem(bool showEffect, bool tutorialBomb = false, bool tutorialShuffle = false,
                      bool tutorialReleaseBarrier = false, bool tutorialBreakBlock = false,
                      bool showTutorialFinger = false);
  int GetItemPrice(ItemCategory category) const;
  enum class Payment { Free, Held, Coins, Shop };
  Payment Pay(ItemCategory category, bool freeUse, int price);
  void GiveBack(ItemCategory category, Payment payment, int price);
  engine::Task<> UseBomb();
  engine::Task<> UpdateBomb(int deleteNum, engine::Animator* animator);
  engine::Task<bool> UpdateShuffle(Payment payment, int price, bool isContinue);
  engine::Task<> ClickReleaseBarrier();
  engine::Task<> ClickBreakBlock();
  engine::Task<> WaitShopClosed();
  static void PlayEffect(engine::Animator* animator, const char* state);

  // View.
  void InitializeTile(bool setPos);
  void AdjustBoardInfo(bool initialize);
  void UpdateTileAndBoard();
  void UpdateBoardInfo();
  void PlaceBoardAtTarget();

  // Hint and tutorial marks.
  void UpdateHighlightTile();
  void ResetHighlightTile();
  // The first piece a helper points at: random among the pairable pieces of the highest layer that
  // has one; and its first partner in list order.
  std::optional<std::pair<SquareData*, SquareData*>> PickPair(const BoardState& board) const;

  std::unique_ptr<StageData> stageData_;
  std::unique_ptr<BoardState> board_;
  std::vector<TileHierarchy*> tileHierarchyList_;
  TileSorts tileSorts_;
  std::vector<Tile*> tileList_;
  Tile* selectedTile_ = nullptr;
  ClearAction clearAction_;
  ContinueAction continueAction_;
  Game::HistoryData historyData_;
  int totalUseCoin_ = 0;
  std::vector<ClearCondition> clearConditions_;
  std::vector<MissionNode*> missionNodes_;
  std::vector<PuzzleItemButton*> itemButtons_;
  engine::Vec2 targetPos_;
  float targetScale_ = 1;
  bool isTestPlay_ = false;
  bool isTutorial_ = false;
  bool useHighlightStage_ = false;
  bool setHilightTile_ = false;
  float highlightCount_ = 0;
  int busy_ = 0;
  bool finished_ = false;
  bool shopHooked_ = false;
};

}  // namespace Orbelle::Game
