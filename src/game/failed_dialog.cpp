/*
 * Two ways lead to the failure window: directly through OpenFailed, or from the impossible notice
 * through ClickEnd. Both openers store the way home, which ClickReturnHome runs later.
 */
#include "game/failed_dialog.h"

#include "data/user/user_data.h"
#include "frame/dialog.h"
#include "frame/sound_manager.h"
#include "game/game_manager.h"

void FailedDialog::OpenImpossible(std::function<void()> returnHomeAction) {
  returnHomeAction_ = std::move(returnHomeAction);
  if (shuffleImpossibleDialog) shuffleImpossibleDialog->Open();
}

// The way home stored by OpenImpossible still holds here. The failure sound belongs to this step,
// as the notice opens without it.
void FailedDialog::ClickEnd() {
  if (shuffleImpossibleDialog) shuffleImpossibleDialog->Close();
  SoundManager::PlaySe("failure");
  if (failedDialog) failedDialog->Open();
}

void FailedDialog::OpenFailed(std::function<void()> returnHomeAction) {
  returnHomeAction_ = std::move(returnHomeAction);
  SoundManager::PlaySe("failure");
  if (failedDialog) failedDialog->Open();
}

void FailedDialog::ClickRery() {
  // Every retry needs a life left, also one of a play that takes none.
  if (UserData::GetLife() <= 0) {
    if (openLifeDialog) openLifeDialog();
    return;
  }
  GameManager::StartRetry();
}

void FailedDialog::ClickReturnHome() {
  if (returnHomeAction_) returnHomeAction_();
}
