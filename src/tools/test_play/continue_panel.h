// The test play's stalemate window: go on with a free shuffle when one can help, or give up.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class Dialog;

namespace Orbelle::Tool::TestPlay {

class ContinuePanel : public engine::Component {
 public:
  using ShuffleFunc = std::function<engine::Task<bool>()>;

  // Set by scene data.
  Dialog* continueDialog = nullptr;
  engine::Text* continueText = nullptr;
  engine::Button* continueButton = nullptr;

  void Open(bool canShuffle, ShuffleFunc shuffle, std::function<void()> failed);
  void ClickContinue();
  void ClickGiveUp();

 private:
  ShuffleFunc shuffleFunc_;
  std::function<void()> failedAction_;
};

}  // namespace Orbelle::Tool::TestPlay
