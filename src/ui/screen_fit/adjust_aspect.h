// Shrinks a camera's viewport to the largest centred rectangle of the game's aspect (9:16).
#pragma once

#include "engine/draw/canvas.h"

class AdjustAspect : public engine::Component {
 public:
  static constexpr float Width = 9;
  static constexpr float Height = 16;

  engine::Camera* target = nullptr;  // the camera on the same node when not set
  float width = Width;
  float height = Height;

  void OnEnable() override { AdjustSetting(); }
  // Fits again after scene data changed the settings; also what adding the component does.
  void AdjustSetting();
  void Reset() { AdjustSetting(); }

  static void Adjust(engine::Camera* camera, float width, float height);
  static void Adjust(engine::Camera* camera) { Adjust(camera, Width, Height); }
  static void Adjust(engine::Node* object, float width, float height);
  static void Adjust(engine::Node* object) { Adjust(object, Width, Height); }
};
