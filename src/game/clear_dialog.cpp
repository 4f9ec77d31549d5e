/*
 * Open settles the saved progress and deposit first and then starts EffectColoutine, which only
 * displays the result, so the stored values do not depend on the animation finishing. state_ and
 * the deposit fields carry the outcome from Open to the routine. Scene pointers are tested before
 * use, so an unset one skips its step.
 */
#include "game/clear_dialog.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/component.h"
#include "engine/core/format.h"
#include "engine/draw/canvas.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/sound_manager.h"
#include "ui/ui_utility.h"

namespace {

void SetNumber(engine::Text* text, int value) {
  if (text) text->SetText(engine::Format("{0}", {value}));
}

}  // namespace

// Hides the pieces that EffectColoutine turns on one after another, so that none shows before its
// turn.
void ClearDialog::Awake() {
  if (effectAnimator) effectAnimator->node().SetActive(false);
  if (dialogAnimator) dialogAnimator->node().SetActive(false);
  if (nextButton) nextButton->node().SetActive(false);
}

void ClearDialog::Open(int stageId, bool isDebug, std::function<void()> returnHomeAction) {
  returnHomeAction_ = std::move(returnHomeAction);
  // Progress only rises here: clearing stage 3 with 7 stored leaves 7.
  if (!isDebug && UserData::PuzzleProgress() < stageId) UserData::SetPuzzleProgress(stageId);

  if (UserData::Deposit() >= kDepositMax) {
    if (depositObj) depositObj->SetActive(false);
    if (depositMax2) depositMax2->SetActive(true);
    SetNumber(depositMax2Text, kDepositMax);
    state_ = DepositState::AlreadyFull;
    getDeposit_ = 0;
    oldDeposit_ = nowDeposit_ = UserData::Deposit();
  } else {
    int before = UserData::Deposit();
    state_ = DepositState::Normal;
    // With 390 held and a stage worth 30, the sum 420 is cut to 400, so getDeposit_ becomes 10 and
    // the total counts up from 390. A sum of exactly 400 stays Normal. Without a stage record
    // nothing is added and the gain is 0.
    if (const MstStage* stage = MstData::GetStage(stageId)) {
      int sum = before + stage->Deposit;
      if (sum > kDepositMax) {
        sum = kDepositMax;
        state_ = DepositState::ReachedCap;
      }
      UserData::SetDeposit(sum);
    }
    nowDeposit_ = UserData::Deposit();
    getDeposit_ = nowDeposit_ - before;
    oldDeposit_ = nowDeposit_ - getDeposit_;
    if (depositObj) depositObj->SetActive(true);
    if (depositMax2) depositMax2->SetActive(false);
    SetNumber(getDepositText, getDeposit_);
    SetNumber(depositText, oldDeposit_);
    if (getDepositText) getDepositText->node().SetActive(true);
  }
  if (depositMax1) depositMax1->SetActive(false);

  if (clearDialog) clearDialog->Open();
  StartRoutine(EffectColoutine());
}

engine::Task<> ClearDialog::EffectColoutine() {
  if (effectAnimator) {
    effectAnimator->node().SetActive(true);
    co_await engine::WaitForStateEnd(effectAnimator);
  }
  if (dialogAnimator) {
    dialogAnimator->node().SetActive(true);
    co_await engine::WaitForStateEnd(dialogAnimator);
  }
  if (state_ != DepositState::AlreadyFull) {
    co_await engine::Seconds(kCountDelay);
    SoundManager::PlaySe("coin");
    engine::Text* gain = getDepositText;
    engine::Text* total = depositText;
    // The gain counts down to 0 in a routine of its own while the total, awaited next, counts up
    // over the same time; awaiting both would run them one after the other.
    StartRoutine(UiUtility::UpdateValue(getDeposit_, 0, kCountTime, [gain](int v) { SetNumber(gain, v); }));
    co_await UiUtility::UpdateValue(oldDeposit_, nowDeposit_, kCountTime,
                                    [total](int v) { SetNumber(total, v); });
    if (state_ == DepositState::ReachedCap) {
      if (depositMax1) depositMax1->SetActive(true);
      co_await engine::Seconds(kCapMarkDelay);
    }
  }
  if (nextButton) {
    // Alpha goes to 0 before the node turns on, so the button does not flash at full strength
    // ahead of the fade.
    nextButton->SetAlpha(0);
    nextButton->node().SetActive(true);
    co_await UiUtility::UpdateAlpha(nextButton, 1, kNextFadeTime);
  }
  shown_ = true;
}

void ClearDialog::ClickNext() {
  if (returnHomeAction_) returnHomeAction_();
}

void ClearDialog::Close() {
  if (clearDialog) clearDialog->Close();
}
