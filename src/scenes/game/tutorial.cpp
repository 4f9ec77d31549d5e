// The tutorial layer of the "Game" scene and the tutorials the game ships with.
//
// Where a step's message goes: a step that points at the board puts it over the item bar, and one
// that points at an item button (or at the goal counters) over the goal bar, so that no message
// covers what its step points at.
#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "game/tutorial_manager.h"
#include "game/tutorial_stage.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"
#include "ui/components/ui_collider.h"

namespace scenes::game {
namespace {

using engine::Node;
using engine::Vec2;
using namespace Orbelle::Game;
namespace theme = kit::theme;

constexpr Vec2 kMessageSize{660, 140};
// Over the item bar, clear of the board; and over the goal bar.
constexpr Vec2 kBelowBoard{0, -548};
constexpr Vec2 kAboveBoard{0, 562};
constexpr float kFilterAlpha = 0.5f;

TutorialPhase Say(int id, const char* key, Vec2 at, ProgressFactor until = ProgressFactor::Tap) {
  return {.phaseId = id, .messageKey = key, .dialogPos = at, .progressFactor = until};
}
TutorialPhase Mark(TutorialPhase phase, HighlightTile tiles, bool finger) {
  phase.highlightTile = tiles;
  phase.showFinger = finger;
  return phase;
}
TutorialPhase Lift(TutorialPhase phase, HighlightItem item) {
  phase.highlightItem = item;
  phase.showFinger = true;
  return phase;
}
// A step about the goal counters, which the filter would dim: the screen stays as it is.
TutorialPhase Unveil(TutorialPhase phase) {
  phase.showFilter = false;
  return phase;
}
// A quiet step while an item plays out: no message, no filter.
TutorialPhase Watch(int id) {
  return {.phaseId = id, .progressFactor = ProgressFactor::FinishItem, .showFilter = false};
}

TutorialStageObject MakeTutorials() {
  using F = ProgressFactor;
  using T = HighlightTile;
  using I = HighlightItem;
  TutorialStageObject all;
  // Pairs: the player removes one marked pair, then plays on.
  all.tutorialStages.push_back({1,
                                true,
                                {Mark(Say(1, "tut1_1", kBelowBoard, F::PairingTile), T::Pairable, true),
                                 Say(2, "tut1_2", kBelowBoard)}});
  // Free and blocked pieces: a free pair is shown, then what a blocked tap does.
  all.tutorialStages.push_back(
      {2, true, {Mark(Say(1, "tut2_1", kBelowBoard), T::Pairable, false), Say(2, "tut2_2", kBelowBoard)}});
  // Gold: where the gold is, and that it is the goal, with the goal counter in plain sight.
  all.tutorialStages.push_back(
      {3,
       true,
       {Mark(Say(1, "tut3_1", kBelowBoard), T::Gold, false), Unveil(Say(2, "tut3_2", kBelowBoard))}});
  // Layers: a pair from the top layer, then the goal counters and the hint.
  all.tutorialStages.push_back({4,
                                true,
                                {Mark(Say(1, "tut4_3", kBelowBoard, F::PairingTile), T::Pairable, true),
                                 Unveil(Say(2, "tut4_1", kBelowBoard)), Say(3, "tut4_2", kBelowBoard)}});
  // The bomb and the shuffle, each used once for free.
  all.tutorialStages.push_back({5,
                                true,
                                {Lift(Say(1, "tut5_1", kAboveBoard, F::UseBomb), I::Bomb), Watch(2),
                                 Lift(Say(3, "tut5_2", kAboveBoard, F::UseShuffle), I::Shuffle), Watch(4),
                                 Say(5, "tut5_3", kAboveBoard)}});
  // The release item: first where the wrapped tiles are, then the item, with the hand on it alone.
  all.tutorialStages.push_back(
      {21,
       true,
       {Mark(Say(1, "tut21_1", kAboveBoard), T::WrappedTile, false),
        Lift(Say(2, "tut21_1", kAboveBoard, F::UseReleaseBarrier), I::ReleaseBarrier), Watch(3),
        Say(4, "tut21_2", kAboveBoard)}});
  // The break-block item, the same way with the stones.
  all.tutorialStages.push_back({50,
                                true,
                                {Mark(Say(1, "tut50_1", kAboveBoard), T::Stone, false),
                                 Lift(Say(2, "tut50_1", kAboveBoard, F::UseBreakBlock), I::BreakBlock),
                                 Watch(3), Say(4, "tut50_2", kAboveBoard)}});
  return all;
}

}  // namespace

const TutorialStageObject& Tutorials() {
  static const TutorialStageObject tutorials = MakeTutorials();
  return tutorials;
}

TutorialManager& AddTutorial(Node& screen, Node& popups) {
  // Over the screen, under what a step lifts above it; it keeps every other tap away.
  engine::Image& filter =
      kit::Image(screen, "tutorialFilter", {.color = theme::kShade.WithAlpha(kFilterAlpha), .raycast = true});
  filter.node().rect().Stretch();
  filter.node().SetActive(false);

  Node& layer = kit::Fill(popups, "tutorial");
  auto& tutorial = layer.Add<TutorialManager>();
  tutorial.tutorialStageObject = &Tutorials();
  tutorial.filterImage = &filter;

  // Above what a step lifts: in a step that ends on a tap, a tap anywhere is the one.
  Node& catcherNode = kit::Fill(layer, "nextButtonCollider");
  auto& catcherCanvas = catcherNode.Add<engine::Canvas>();
  catcherCanvas.SetOverrideSorting(true);
  catcherCanvas.SetSortingOrder(theme::kPopupOrder);
  auto& catcher = catcherNode.Add<UICollider>();
  catcher.SetRaycastTarget(false);
  catcherNode.Add<engine::Button>().onClick.Add([] { TutorialManager::Tap(); });
  tutorial.nextButtonCollider = &catcher;

  // The message window: no dimmed back, since the marked pieces under the filter take the taps.
  Node& root = kit::Fill(layer, "messageDialog");
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetEnabled(false);
  Node& window = kit::Place(root.AddChild("window"), {}, kMessageSize);
  auto& panel = window.Add<engine::Image>();
  panel.SetSprite("panel_card");
  panel.SetType(engine::Image::Type::Sliced);
  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.window = &window;
  dialog.showTop = true;
  dialog.openAnimType = Dialog::AnimType::None;
  dialog.closeAnimType = Dialog::AnimType::LinearScale;
  tutorial.messageDialog = &dialog;
  tutorial.messageText = &kit::Label(window, "messageText",
                                     {.size = {kMessageSize.x - 2 * theme::kPad, kMessageSize.y - 24},
                                      .fontSize = theme::kBody,
                                      .weight = engine::Text::Weight::Bold,
                                      .wrap = true});
  return tutorial;
}

}  // namespace scenes::game
