// Turns whether a set of graphics takes taps on and off together.
#pragma once

#include <vector>

#include "engine/draw/graphic.h"

class RaycastTargetChanger : public engine::Component {
 public:
  std::vector<engine::Graphic*> graphics;

  // Takes every graphic below, inactive ones included.
  void Reset() {
    graphics.clear();
    node().GetAllInChildren(graphics, true);
  }
  void Enable() { Switch(true); }
  void Disable() { Switch(false); }

 private:
  void Switch(bool on) {
    for (engine::Graphic* g : graphics)
      if (g) g->SetRaycastTarget(on);
  }
};
