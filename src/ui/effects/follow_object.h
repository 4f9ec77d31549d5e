// Keeps a UI element over another object, after everything else has moved in the frame.
#pragma once

#include "engine/core/component.h"
#include "engine/draw/canvas.h"

class FollowObject : public engine::Component {
 public:
  engine::Node* targetTrans = nullptr;
  engine::Vec2 offset{};
  engine::Camera* uiCamera = nullptr;       // the camera of the element's canvas; nothing moves without it
  engine::Node* parentRectTrans = nullptr;  // taken when the object is made

  void Awake() override { parentRectTrans = node().parent(); }
  void LateUpdate() override { UpdateUiLocalPosFromTargetPos(); }
  void UpdateUiLocalPosFromTargetPos();
};
