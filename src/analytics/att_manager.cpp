/*
 * Check runs its action at once, while Initialize keeps one until CallbackFunction runs it and
 * destroys the node.
 */
#include "analytics/att_manager.h"

#include "engine/core/node.h"

namespace Orbelle::Analytics {

void ATTManager::Check(const Action& finishAction) {
  if (finishAction) finishAction();
}

void ATTManager::Initialize(Action action) {
  finishAction = std::move(action);
  node().SetActive(true);
}

void ATTManager::ClickNext() {}

void ATTManager::CallbackFunction(int /*status*/) {
  // Run from a copy, so the action may replace finishAction while it is running.
  Action action = finishAction;
  if (action) action();
  node().Destroy();
}

}  // namespace Orbelle::Analytics
