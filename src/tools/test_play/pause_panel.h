// The test play's pause window: its one button leaves for the stage list.
#pragma once

#include <functional>

#include "engine/core/component.h"

class Dialog;

namespace Orbelle::Tool::TestPlay {

class PausePanel : public engine::Component {
 public:
  Dialog* pauseDialog = nullptr;  // set by scene data

  void Initialize(std::function<void()> endAction) { endAction_ = std::move(endAction); }
  void Open();
  void ClickReturn();

 private:
  std::function<void()> endAction_;
};

}  // namespace Orbelle::Tool::TestPlay
