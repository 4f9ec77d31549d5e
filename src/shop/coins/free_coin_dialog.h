// Free coins for rewarded videos: five coins a video, as many videos a day as the free-coin count
// allows. One video at a time, rewarded once, and none once the day's count is used up, even while
// the dialog stays open.
#pragma once

#include <functional>

#include "engine/core/component.h"
#include "shop/video_reward.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class Dialog;

class FreeCoinDialog : public engine::Component {
 public:
  static constexpr int kCoinsPerVideo = 5;

  // Set by scene data.
  Dialog* dialog = nullptr;
  engine::Text* limitNumText = nullptr;
  Dialog* bonusGetDialog = nullptr;
  engine::Button* videoButton = nullptr;  // off when no video is left today
  // Refreshes the Home tab's counters (its free-coin button hides at 0).
  std::function<void()> applyUserData;

  void Open();
  void TapVideoShowButton();
  void FinishVideo();
  void GetFreeCoin();
  void CloseAll();

  // The reward and its report, in one commit; false when today's videos were used up meanwhile.
  static bool GrantFreeCoin();

 private:
  void ShowCount();
  VideoReward video_;
};
