// Bends a label along a curve: each character keeps its distance to its neighbour and turns to
// follow the curve's slope at its place in the text. Ribbon titles use it.
#pragma once

#include "engine/core/component.h"
#include "engine/draw/mesh_modifier.h"
#include "engine/motion/animation_curve.h"
#include "engine/text/text.h"

class ArchedText : public engine::Component, public engine::MeshModifier {
 public:
  enum class TextVAlignment { Base = 0, Top = 1, Bottom = 2 };

  // Where the bent text stands: Top puts its highest baseline, Bottom its lowest, on the first
  // character's baseline before bending.
  TextVAlignment vAlignment = TextVAlignment::Base;
  // Right keeps the last character where the straight text ended; Center splits the difference.
  engine::Text::HAlign hAlignment = engine::Text::HAlign::Left;
  // Rises to the middle of the text and falls again: an arch.
  engine::AnimationCurve vertexCurve{{0, 0, 0, 0}, {0.5f, 0.25f, 0, 0}, {1, 0, 0, 0}};
  engine::Text* textComponent = nullptr;  // on the same node, found when the node is made

  void Awake() override;
  // Lays the text out again now and bends it; a change of the text does this by itself.
  void UpdateCurveMesh();
  void ModifyMesh(engine::Mesh& mesh) override;
};
