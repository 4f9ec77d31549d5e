/*
 * Asks whether to go on after a stalemate and runs the action handed to Open for the chosen
 * button.
 */
#include "tools/test_play/continue_panel.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/text/text.h"
#include "frame/dialog.h"

namespace Orbelle::Tool::TestPlay {

void ContinuePanel::Open(bool canShuffle, ShuffleFunc shuffle, std::function<void()> failed) {
  shuffleFunc_ = std::move(shuffle);
  failedAction_ = std::move(failed);
  // When no shuffle can help, giving up is the only choice left, and the text says why.
  if (continueButton) continueButton->SetInteractable(canShuffle);
  std::string text = "コンティニューしますか？";
  if (!canShuffle) text += "\n\nシャッフルを使用して\n再開できる盤面ではありません。";
  if (continueText) continueText->SetText(text);
  if (continueDialog) continueDialog->Open();
}

void ContinuePanel::ClickContinue() {
  if (shuffleFunc_) {
    engine::Task<bool> shuffle = shuffleFunc_();
    // The shuffle may come back without a task to run. A valid one is started but not awaited, so
    // the window closes without waiting for it to finish.
    if (shuffle.Valid()) StartTask(std::move(shuffle));
  }
  if (continueDialog) continueDialog->Close();
}

void ContinuePanel::ClickGiveUp() {
  if (failedAction_) failedAction_();
  if (continueDialog) continueDialog->Close();
}

}  // namespace Orbelle::Tool::TestPlay
