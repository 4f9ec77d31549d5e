// Drives the two cameras that cover the bands outside the game's 9:16 rectangle: below and above
// it on a taller screen, left and right of it on a wider one.
#pragma once

#include <vector>

#include "engine/draw/canvas.h"

class OutCamera : public engine::Component {
 public:
  static constexpr float Width = 9;
  static constexpr float Height = 16;

  // Element 0 covers the bottom (or left) band, the others the top (or right) one.
  std::vector<engine::Camera*> targets;
  float width = Width;
  float height = Height;

  void OnEnable() override { AdjustSetting(); }
  void AdjustSetting() { Adjust(targets, width, height); }
  // Makes the two cameras as children "Camera1" and "Camera2", then fits them.
  void Reset();

  // An empty list is logged and changes nothing.
  static void Adjust(const std::vector<engine::Camera*>& cameras, float width, float height);
};
