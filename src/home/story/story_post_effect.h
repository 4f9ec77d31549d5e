// The photo of the photo cut-scene flying into the SNS tab: a pause, the effect's animation, and
// from a point in it the flight of the framed photo, shrinking onto the tab button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"

class StoryPostEffect : public engine::Component {
 public:
  // Seconds from the opening of the cut-scene to the effect's animation.
  static constexpr float kPlayDelay = 3.2f;
  static constexpr float kDefaultPictureMoveTime = 0.7f;
  // The effect's animation state; from a point in it the photo flies.
  static constexpr const char* kIdleState = "Idle";

  // Set by scene data.
  engine::Node* cameraMaskRT = nullptr;  // the framed photo that flies
  engine::Node* SNSButtonRT = nullptr;   // the SNS tab button, where it lands
  // A picture of the SNS button inside the effect; scene data keeps it over the real one.
  engine::Image* snsButtonImage = nullptr;
  // Off until the effect starts.
  engine::Animator* postEffectAnim = nullptr;
  float pictureMoveTime = kDefaultPictureMoveTime;

  // The photo's pose when the effect first started: world and local.
  engine::Vec2 cameraMaskStartPos;
  engine::Vec2 cameraMaskStartLocalPos;

  void Start() override;

  void PlayAnim();
  engine::Task<> PlayAnimColoutine();
  void MovePicture();
  engine::Task<> MovePictureColoutine();
  // Back to the starting pose, for the next opening.
  void ResetState();
};
