/*
 * A tutorial is a walk through phase ids, starting at 1. Static events go through Progress to the
 * registered instance, where CheckProgress compares them with what the current phase waits for and
 * NextPhase shows the following one. When no phase has the next id, the filter fades out and the
 * phase action gets a null phase. Initialize must have found a stage before any event can have an
 * effect.
 */
#include "game/tutorial_manager.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "ui/components/ui_collider.h"

namespace Orbelle::Game {

engine::Ref<TutorialManager> TutorialManager::instance_;

bool TutorialManager::Initialize(int stageId, PhaseAction phaseAction) {
  tutorialStage_ = tutorialStageObject ? tutorialStageObject->Find(stageId) : nullptr;
  if (!tutorialStage_) return false;
  // Registered only once a stage is found, so a stage without a tutorial does not take over the
  // shared instance.
  instance_ = this;
  phaseAction_ = std::move(phaseAction);

  const TutorialPhase* phase = tutorialStage_->Phase(phaseId_);
  if (phase) {
    defaultFilterAlpha_ = filterImage ? filterImage->GetColor().a : 0;
    // The first step keeps the filter as the scene placed it.
    ShowPhase(*phase, defaultFilterAlpha_);
  }
  if (phaseAction_) phaseAction_(phase, tutorialStage_->useHilight);
  return true;
}

void TutorialManager::Tap() { Progress(ProgressFactor::Tap); }
void TutorialManager::PairingTile() { Progress(ProgressFactor::PairingTile); }
void TutorialManager::UseBomb() { Progress(ProgressFactor::UseBomb); }
void TutorialManager::UseShuffle() { Progress(ProgressFactor::UseShuffle); }
void TutorialManager::UseReleaseBarrier() { Progress(ProgressFactor::UseReleaseBarrier); }
void TutorialManager::UseBreakBlock() { Progress(ProgressFactor::UseBreakBlock); }
void TutorialManager::FinishItem() { Progress(ProgressFactor::FinishItem); }

void TutorialManager::Progress(ProgressFactor factor) {
  if (TutorialManager* tutorial = instance()) tutorial->CheckProgress(factor);
}

void TutorialManager::CheckProgress(ProgressFactor factor) {
  if (!tutorialStage_) return;
  // Looked up afresh for each event: after the last step no phase matches phaseId_, so late events
  // are ignored. One event moves at most one step, and an event of another kind leaves the step as
  // it is.
  const TutorialPhase* phase = tutorialStage_->Phase(phaseId_);
  if (phase && phase->progressFactor == factor) NextPhase();
}

void TutorialManager::NextPhase() {
  // Ids must follow each other without a gap: with phases 1, 2 and 4, the tutorial ends after 2.
  ++phaseId_;
  const TutorialPhase* phase = tutorialStage_->Phase(phaseId_);
  if (!phase) {
    // A last step that ended on a tap must not leave the catcher over the board.
    if (nextButtonCollider) nextButtonCollider->SetRaycastTarget(false);
    // The fade takes as long as the dialog's closing animation, so both end at about the same
    // time. Without a dialog it is 0 and the filter goes at once.
    float duration = messageDialog ? messageDialog->closeAnimTime : 0;
    StartTask(FadeOutFilter(duration));
    if (messageDialog) messageDialog->Close();
    return;
  }
  // A step without the filter gets alpha 0; the filter's node stays active until the final fade
  // ends.
  ShowPhase(*phase, phase->showFilter ? kFilterAlpha : 0);
  if (phaseAction_) phaseAction_(phase, tutorialStage_->useHilight);
}

void TutorialManager::ShowPhase(const TutorialPhase& phase, float filterAlpha) {
  if (filterImage) {
    filterImage->node().SetActive(true);
    filterImage->SetAlpha(filterAlpha);
  }
  if (nextButtonCollider) nextButtonCollider->SetRaycastTarget(phase.progressFactor == ProgressFactor::Tap);
  if (!messageDialog) return;
  // A step without a message closes the window left by the step before, with no animation.
  if (phase.messageKey.empty()) {
    messageDialog->Close(Dialog::AnimType::None);
    return;
  }
  if (messageText) messageText->SetText(Localization::GetText(phase.messageKey));
  messageDialog->Open(Dialog::AnimType::None, {});
  // Placed after opening, which puts the window back where the scene had it.
  engine::Node* window = messageDialog->window ? messageDialog->window : &messageDialog->node();
  window->rect().SetAnchoredPosition(phase.dialogPos);
}

engine::Task<> TutorialManager::FadeOutFilter(float duration) {
  // From the alpha the filter has: a last step that turned it off must not darken the board again.
  const float from = filterImage ? filterImage->GetColor().a : 0;
  float elapsed = 0;
  while (elapsed < duration) {
    elapsed += engine::Time::DeltaTime();
    // The clamp keeps a long last frame from pushing the alpha below 0. From 0.5, a quarter of the
    // way through gives 0.375. A duration of 0 skips the loop, and with it the division.
    if (filterImage) filterImage->SetAlpha(from + (0 - from) * std::clamp(elapsed / duration, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  if (filterImage) {
    filterImage->SetAlpha(0);
    filterImage->node().SetActive(false);
  }
  // Set before the callback, so a callback that asks IsOver already gets true.
  over_ = true;
  if (phaseAction_) phaseAction_(nullptr, tutorialStage_->useHilight);
}

}  // namespace Orbelle::Game
