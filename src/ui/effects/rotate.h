// A stepped spinner: the image jumps by a fixed angle at a fixed interval of real time.
#pragma once

#include "engine/core/component.h"

class Rotate : public engine::Component {
 public:
  static constexpr float kDefaultTimer = 0.05f;
  static constexpr float kDefaultAngle = 30;

  engine::Node* loadingImage = nullptr;
  float rotateTimer = kDefaultTimer;
  float angle = kDefaultAngle;
  float timeCount = 0;

  // At most one jump a frame, and the time left over is dropped.
  void Update() override;
};
