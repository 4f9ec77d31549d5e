// The in-stage tutorial of the "Game" scene: it dims the board, shows each step's message where the
// step places it, hands the step to the board (which marks the pieces and the item the step is
// about) and moves on when the player does what the step asks. The board reports the player's
// actions through the static events; they reach the tutorial of the running scene only.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/tutorial_stage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class Dialog;
class UICollider;

namespace Orbelle::Game {

class TutorialManager : public engine::Component {
 public:
  // The filter's alpha in a later step that shows it.
  static constexpr float kFilterAlpha = 0.5f;

  using PhaseAction = std::function<void(const TutorialPhase* phase, bool useHighlight)>;

  // Set by scene data.
  const TutorialStageObject* tutorialStageObject = nullptr;
  engine::Image* filterImage = nullptr;
  Dialog* messageDialog = nullptr;
  engine::Text* messageText = nullptr;
  // A full-screen tap catcher: takes taps only in steps that end on a tap.
  UICollider* nextButtonCollider = nullptr;

  // The controller of the running scene while its stage has a tutorial.
  static TutorialManager* instance() { return instance_.get(); }

  // True when the stage is a tutorial stage; the tutorial then starts with its first step.
  bool Initialize(int stageId, PhaseAction phaseAction);

  // The events: each moves the tutorial on when its step waits for it, and does nothing else.
  static void Tap();
  static void PairingTile();
  static void UseBomb();
  static void UseShuffle();
  static void UseReleaseBarrier();
  static void UseBreakBlock();
  static void FinishItem();

  int PhaseId() const { return phaseId_; }
  const TutorialStage* Stage() const { return tutorialStage_; }
  // The last step has been left and the filter has faded away.
  bool IsOver() const { return over_; }

 private:
  static void Progress(ProgressFactor factor);
  void CheckProgress(ProgressFactor factor);
  void NextPhase();
  void ShowPhase(const TutorialPhase& phase, float filterAlpha);
  engine::Task<> FadeOutFilter(float duration);

  static engine::Ref<TutorialManager> instance_;

  const TutorialStage* tutorialStage_ = nullptr;
  int phaseId_ = 1;
  float defaultFilterAlpha_ = 0;
  bool over_ = false;
  PhaseAction phaseAction_;
};

}  // namespace Orbelle::Game
