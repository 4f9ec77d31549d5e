// The question before a rewarded video: it shows what the video will double, plays the video under
// the busy overlay from its video button, and closes itself once the reward has been granted. A
// video that closes or fails leaves it open, so the player can try again or cancel.
#pragma once

#include <functional>

#include "engine/core/component.h"

class Dialog;
namespace engine {
class Text;
}

class VideoCheckDialog : public engine::Component {
 public:
  using Action = std::function<void()>;

  // Set by scene data.
  Dialog* checkDialog = nullptr;
  engine::Text* defaultBonusNumText = nullptr;
  engine::Text* doubleBonusNumText = nullptr;

  // Without a reward action nothing opens. For the login bonus the texts show today's coins and
  // twice as many.
  void VideoShowCheck(Action closeAction, Action rewardAction, Action failedAction, bool isLoginBonus);
  void TapVideoShowButton();
  void TapCancel();

  // The coins of today's login bonus, as the reception grants them: none before a login is counted.
  static int TodaysBonusCoins();

 private:
  Action rewardAction_;
  Action closeAction_;
  Action failedAction_;
};
