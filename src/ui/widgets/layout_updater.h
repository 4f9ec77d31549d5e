// Makes a layout group lay its children out anew in every frame, for children that move or
// change size in ways the group does not hear about.
#pragma once

#include "engine/layout/layout_group.h"

class LayoutUpdater : public engine::Component {
 public:
  engine::LayoutGroup* layoutGroup = nullptr;

  void LateUpdate() override {
    if (!layoutGroup) return;
    layoutGroup->SetEnabled(false);
    layoutGroup->SetEnabled(true);
  }
};
