// Makes a panel fill exactly the device's safe area: the part of the screen that no notch,
// rounded corner or system bar cuts.
#pragma once

#include "engine/core/component.h"

class SafeAreaPanel : public engine::Component {
 public:
  engine::RectTransform* m_rect = nullptr;  // the panel's own rectangle, set by Reset
  engine::Rect m_currentArea{};             // screen pixels, the area applied last

  void OnEnable() override;
  // Takes the own rectangle, then applies the device's safe area.
  void Reset();
  // An area equal to the one applied last changes nothing.
  void Apply(engine::Rect area);
};
