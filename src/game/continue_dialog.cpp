/*
 * Update drains the countdown while isCountDown_ is set, and Refresh turns the remaining time into
 * text, sound and ring. Continue stops the clock during payment; the outcome either closes the
 * window or lets the clock run on from where it stood. TimeOver ends the offer and reports it
 * through failedAction_.
 */
#include "game/continue_dialog.h"

#include "engine/controls/button.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/sound_manager.h"

void ContinueDialog::Open(bool canShuffle, int shuffleItem, int shufflePrice, ShuffleFunc shuffleFunc,
                          std::function<void()> failedAction) {
  shuffleFunc_ = std::move(shuffleFunc);
  failedAction_ = std::move(failedAction);
  if (shuffleButton) shuffleButton->SetInteractable(canShuffle);
  if (failedObject) failedObject->SetActive(!canShuffle);
  bool payWithCoins = shuffleItem <= 0;
  if (coinObject) coinObject->SetActive(payWithCoins);
  if (shuffleText) shuffleText->SetText(engine::Format("{0}", {payWithCoins ? shufflePrice : shuffleItem}));

  if (continueDialog) continueDialog->Open();
  countDonwTime_ = countDownTimeMax;
  // Refresh runs while the count is still off, so 10 seconds read as 10; with the flag already
  // set, the added one would show 11.
  Refresh();
  isCountDown_ = true;
}

void ContinueDialog::Update() {
  if (!isCountDown_) return;
  countDonwTime_ -= engine::Time::DeltaTime();
  Refresh();
  if (countDonwTime_ <= 0) TimeOver();
}

// While counting, the added one makes 9.98 read as 10 and 0.3 as 1. The sound plays when the text
// changes, so once per shown number and not once a frame.
void ContinueDialog::Refresh() {
  int shown = static_cast<int>(countDonwTime_) + (isCountDown_ ? 1 : 0);
  std::string text = engine::Format("{0}", {shown});
  if (text != oldTimetext_) {
    oldTimetext_ = text;
    if (timeText) timeText->SetText(text);
    SoundManager::PlaySe("countdown");
  }
  if (timeImage) timeImage->SetFillAmount(countDonwTime_ / countDownTimeMax);
}

void ContinueDialog::TimeOver() {
  // Clearing the flag keeps later updates from running the failed action again.
  isCountDown_ = false;
  if (continueDialog) continueDialog->Close();
  if (failedAction_) failedAction_();
}

void ContinueDialog::Continue() {
  // A second tap while the first is being paid for would pay twice.
  if (!shuffleFunc_ || paying_) return;
  StartTask(PayAndShuffle());
}

engine::Task<> ContinueDialog::PayAndShuffle() {
  paying_ = true;
  isCountDown_ = false;
  // The copy lives in the coroutine, so a new Open that replaces shuffleFunc_ leaves the call in
  // progress its own function.
  ShuffleFunc pay = shuffleFunc_;
  bool shuffled = false;
  try {
    shuffled = co_await pay();
  } catch (const std::exception& e) {
    // The offer must not stand still for good: it counts on as if nothing was bought.
    engine::log::Error("ContinueDialog.Continue : Failed shuffle: {}", e.what());
  }
  paying_ = false;
  if (shuffled) {
    if (continueDialog) continueDialog->Close();
  } else {
    isCountDown_ = true;
  }
}
