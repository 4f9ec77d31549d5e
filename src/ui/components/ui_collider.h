// Invisible tap areas: shields that keep taps from what lies beneath, and areas that widen a button.
#pragma once

#include "engine/draw/graphic.h"

// Draws nothing and reads as clear; takes taps while its raycast target is on.
class UICollider : public engine::Graphic {
 public:
  engine::Color GetColor() const override { return {0, 0, 0, 0}; }
  bool Visible() const override { return false; }

 protected:
  void PopulateMesh(engine::Mesh& mesh) override { mesh.Clear(); }
};

// Draws nothing; an extra tap area of the button it sits in.
class ButtonExpansion : public engine::Graphic {
 public:
  bool Visible() const override { return false; }

 protected:
  void PopulateMesh(engine::Mesh& mesh) override {
    engine::Graphic::PopulateMesh(mesh);
    mesh.Clear();
  }
};
