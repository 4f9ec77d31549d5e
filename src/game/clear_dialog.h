// The result of a cleared stage: it raises the puzzle progress, adds the stage's coins to the coin
// deposit (which holds at most 400), and shows the clear effect, the window, the deposit counting
// up and at last the button that goes home.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Animator;
class CanvasGroup;
class Node;
class Text;
}  // namespace engine
class Dialog;

class ClearDialog : public engine::Component {
 public:
  static constexpr int kDepositMax = 400;
  static constexpr float kCountDelay = 0.2f;
  static constexpr float kCountTime = 1.0f;
  static constexpr float kCapMarkDelay = 0.2f;
  static constexpr float kNextFadeTime = 0.2f;

  // How the deposit row reads: coins added, the cap reached by this clear, or full before it.
  enum class DepositState { Normal = 0, ReachedCap = 1, AlreadyFull = 2 };

  // Set by scene data.
  Dialog* clearDialog = nullptr;
  engine::Animator* effectAnimator = nullptr;
  engine::Animator* dialogAnimator = nullptr;
  engine::Text* getDepositText = nullptr;
  engine::Text* depositText = nullptr;
  // The next button's group, which fades the whole button in.
  engine::CanvasGroup* nextButton = nullptr;
  engine::Node* depositObj = nullptr;
  engine::Node* depositMax1 = nullptr;
  engine::Node* depositMax2 = nullptr;
  engine::Text* depositMax2Text = nullptr;

  void Awake() override;

  void Open(int stageId, bool isDebug, std::function<void()> returnHomeAction);
  // The next button.
  void ClickNext();
  void Close();

  int GetDeposit() const { return getDeposit_; }
  DepositState State() const { return state_; }
  // The whole sequence has played and the next button is in.
  bool IsShown() const { return shown_; }

 private:
  engine::Task<> EffectColoutine();

  int getDeposit_ = 0, nowDeposit_ = 0, oldDeposit_ = 0;
  DepositState state_ = DepositState::Normal;
  bool shown_ = false;
  std::function<void()> returnHomeAction_;
};
