// Keeps a panel inside the screen's safe area, applied again whenever the area, the screen's size or
// its orientation changes.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Develop::Tools::SaveData {

class SafeAreaPadding : public engine::Component {
 public:
  enum class Orientation { AutoRotation, Portrait, Landscape };
  // The screen's size in pixels.
  struct ScreenSize {
    int width = 0;
    int height = 0;
    bool operator==(const ScreenSize&) const = default;
  };

  engine::RectTransform* panel = nullptr;  // the panel's own rectangle unless scene data names another

  engine::Rect LastSafeArea{};
  ScreenSize LastScreenSize{};
  Orientation LastOrientation = Orientation::AutoRotation;

  void Awake() override;
  void Update() override;
  // The panel's anchors become the safe area in fractions of the screen.
  void Apply();
};

}  // namespace Develop::Tools::SaveData
