// The pause menu: music and sound switches, and quitting the stage after a warning that the life
// is lost. Pausing stops nothing on the board.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Node;
}
class Dialog;

class PauseDialog : public engine::Component {
 public:
  // Set by scene data.
  Dialog* pauseDialog = nullptr;
  Dialog* lifeLosCheckDialog = nullptr;
  engine::Node* bgmOnObject = nullptr;
  engine::Node* bgmOffObject = nullptr;
  engine::Node* seOnObject = nullptr;
  engine::Node* seOffObject = nullptr;
  // Runs on a confirmed quit.
  std::function<void()> endAction;

  void Initialize(std::function<void()> action) { endAction = std::move(action); }
  void Open();
  void TapBGMToggle();
  void TapSEToggle();
  // Asks whether to quit.
  void GameEndButton();
  // The quit is confirmed.
  void ClickDesicionEnd();

 private:
  void ShowSwitches();
};
