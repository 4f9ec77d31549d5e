/*
 * Compares the screen with the last one seen on each Update and moves the panel's anchors only
 * when something differs. Awake must have chosen the panel before Apply can act.
 */
#include "tools/save_data/safe_area_padding.h"

#include "engine/draw/screen.h"

namespace Develop::Tools::SaveData {
namespace {

SafeAreaPadding::Orientation Current() {
  // A square screen counts as portrait.
  return engine::screen::Width() > engine::screen::Height() ? SafeAreaPadding::Orientation::Landscape
                                                            : SafeAreaPadding::Orientation::Portrait;
}

}  // namespace

void SafeAreaPadding::Awake() {
  if (!panel) panel = &rect();
}

void SafeAreaPadding::Update() {
  engine::Rect area = engine::screen::SafeArea();
  ScreenSize size{engine::screen::Width(), engine::screen::Height()};
  Orientation orientation = Current();
  // LastOrientation starts as AutoRotation, which Current does not return, so the first Update
  // gets past this check.
  if (area == LastSafeArea && size == LastScreenSize && orientation == LastOrientation) return;
  Apply();
  LastSafeArea = area;
  LastScreenSize = size;
  LastOrientation = orientation;
}

void SafeAreaPadding::Apply() {
  if (!panel) return;
  engine::Rect area = engine::screen::SafeArea();
  auto width = static_cast<float>(engine::screen::Width()),
       height = static_cast<float>(engine::screen::Height());
  // A screen without size would mean dividing by zero.
  if (width <= 0 || height <= 0) return;
  // On a 1000 x 2000 screen, an area at y 100 that is full width and 1800 high gives anchors (0,
  // 0.05) and (1, 0.95).
  panel->SetAnchors({area.x / width, area.y / height},
                    {(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace Develop::Tools::SaveData
