// Draws what the ad network has on screen, the interstitial card or the video sheet, over every
// scene, plays the video on by real frame time, and carries the close button back to the network.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class AdScreen : public engine::Component {
 public:
  // Set by scene data.
  engine::Node* card = nullptr;         // the interstitial
  engine::Node* sheet = nullptr;        // the video
  engine::Image* progress = nullptr;    // filled by the share of the video played
  engine::Text* secondsLeft = nullptr;  // whole seconds still to play
  engine::Node* rewardMark = nullptr;   // shown once the video has earned its reward

  void Update() override;
  // The close button of either: a video that has not finished is skipped and earns nothing.
  void TapClose();

 private:
  void Show();
};
