// The failure windows: the notice that no shuffle can make the board playable, and the failure
// window with a retry (which needs a life to be left) and the way home.
#pragma once

#include <functional>

#include "engine/core/component.h"

class Dialog;

class FailedDialog : public engine::Component {
 public:
  // Set by scene data.
  Dialog* shuffleImpossibleDialog = nullptr;
  Dialog* failedDialog = nullptr;
  // Opens the out-of-lives dialog.
  std::function<void()> openLifeDialog;

  void OpenImpossible(std::function<void()> returnHomeAction);
  void OpenFailed(std::function<void()> returnHomeAction);
  // The button of the shuffle-impossible window.
  void ClickEnd();
  void ClickRery();
  void ClickReturnHome();

 private:
  std::function<void()> returnHomeAction_;
};
