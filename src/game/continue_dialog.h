// The offer on a stuck board: ten seconds in which a shuffle can be paid for, with a held shuffle or
// with coins; when they run out the play has failed.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
class Dialog;

class ContinueDialog : public engine::Component {
 public:
  static constexpr float kCountDownTimeMax = 10;

  // Pays for the shuffle and starts it: false when the coins were short and the shop was shown.
  using ShuffleFunc = std::function<engine::Task<bool>()>;

  // Set by scene data.
  Dialog* continueDialog = nullptr;
  engine::Text* timeText = nullptr;
  engine::Image* timeImage = nullptr;  // the ring, drawn by its fill amount
  engine::Button* shuffleButton = nullptr;
  engine::Text* shuffleText = nullptr;
  engine::Node* coinObject = nullptr;
  engine::Node* failedObject = nullptr;
  float countDownTimeMax = kCountDownTimeMax;

  void Open(bool canShuffle, int shuffleItem, int shufflePrice, ShuffleFunc shuffleFunc,
            std::function<void()> failedAction);
  // The shuffle button.
  void Continue();
  void TimeOver();

  void Update() override;

  float SecondsLeft() const { return countDonwTime_; }
  bool IsCountingDown() const { return isCountDown_; }

 private:
  engine::Task<> PayAndShuffle();
  void Refresh();

  float countDonwTime_ = 0;
  bool isCountDown_ = false;
  bool paying_ = false;
  std::string oldTimetext_;
  ShuffleFunc shuffleFunc_;
  std::function<void()> failedAction_;
};
