// An invisible graphic that passes colour on to a group of graphics below it: a control's tint
// reaches all its parts, and the whole group can be tinted relative to each part's own colour.
#pragma once

#include <map>
#include <vector>

#include "engine/draw/graphic.h"

class GraphicGroup : public engine::Graphic {
 public:
  static constexpr engine::Color kDisabledColor{0.5f, 0.5f, 0.5f, 1};

  // The members that SetColor tints, and each one's own colour, recorded at first use.
  std::vector<engine::Ref<engine::Graphic>> graphics;
  std::map<const engine::Graphic*, engine::Color> _colorDics;
  // The graphics whose tint follows the group's own tint (a control's colour transition).
  std::vector<engine::Ref<engine::Graphic>> canvasRenderers;
  engine::Color oldColor = engine::Color::White();

  GraphicGroup() { SetRaycastTarget(false); }

  // Never takes taps, draws nothing.
  bool Raycast(engine::Vec2) const override { return false; }
  bool Visible() const override { return false; }

  // Every graphic below, inactive ones included, but the group itself.
  void SetGraphic();
  void SetCanvasRenderer();
  // Each member takes its own colour times color; hides the graphic's own SetColor.
  void SetColor(engine::Color color);
  void SetInteractableColor(bool interactable) {
    SetColor(interactable ? engine::Color::White() : kDisabledColor);
  }

  void LateUpdate() override;

 protected:
  void PopulateMesh(engine::Mesh& mesh) override { mesh.Clear(); }

 private:
  std::vector<engine::Ref<engine::Graphic>> Collect();
  void RecordColors();
};
