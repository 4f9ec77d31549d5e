// The step that asks the player's consent to tracking before analytics start. This device has no such
// question, so the step passes straight through; the screen form waits for the answer on its node.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Orbelle::Analytics {

class ATTManager : public engine::Component {
 public:
  using Action = std::function<void()>;

  Action finishAction;

  // Nothing to ask: goes on at once.
  static void Check(const Action& finishAction);
  // Keeps the action and shows the step's node.
  void Initialize(Action action);
  // The node's next button; the answer comes through CallbackFunction.
  void ClickNext();
  // The answer, whatever it is: the kept action runs and the node goes.
  void CallbackFunction(int status);
};

// The bridge to the platform's question, which this device does not have.
class CallATT {};

}  // namespace Orbelle::Analytics
