/*
 * Moves the floating button with the pointer and, on release, glides it to the edge SnapTarget
 * picks. Initialize must run first, as it stores the click action and the half size that keeps the
 * button inside its parent.
 */
#include "tools/save_data/save_data_open_button.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace Develop::Tools::SaveData {

void SaveDataOpenButton::Initialize(std::function<void()> clickAction) {
  clickAction_ = std::move(clickAction);
  if (rect) halfSize = rect->SizeDelta() * 0.5f;
}

void SaveDataOpenButton::OnPointerClick(engine::PointerEvent&) {
  // The drag flag keeps a click that arrives during a drag from opening the console.
  if (!isPopupBeingDragged && clickAction_) clickAction_();
}

void SaveDataOpenButton::OnBeginDrag(engine::PointerEvent&) {
  isPopupBeingDragged = true;
  // Stops a glide still running, which would pull the button away from the pointer.
  StopAllRoutines();
}

void SaveDataOpenButton::OnDrag(engine::PointerEvent& e) {
  if (!rect || !parentRect) return;
  rect->SetLocalPosition(parentRect->InverseTransformPoint(e.WorldPosition()));
}

engine::Vec2 SaveDataOpenButton::SnapTarget(engine::Vec2 at) const {
  engine::Vec2 size = parentRect ? parentRect->Size() : engine::Vec2{};
  float w = std::trunc(size.x), h = std::trunc(size.y);
  float left = std::abs(-w / 2 - at.x), right = std::abs(w / 2 - at.x);
  float bottom = std::abs(-h / 2 - at.y), top = std::abs(h / 2 - at.y);
  // Positions are measured from the parent's centre. In a 400 x 800 parent with half size 50,
  // (120, 380) is 80 from the right and 20 from the top, so it rests at (120, 350). A tie goes to
  // top or bottom.
  if (std::min(left, right) < std::min(bottom, top)) {
    float x = left < right ? -w / 2 + halfSize.x : w / 2 - halfSize.x;
    return {x, std::clamp(at.y, -h / 2 + halfSize.y, h / 2 - halfSize.y)};
  }
  float y = bottom < top ? -h / 2 + halfSize.y : h / 2 - halfSize.y;
  return {std::clamp(at.x, -w / 2 + halfSize.x, w / 2 - halfSize.x), y};
}

void SaveDataOpenButton::OnEndDrag(engine::PointerEvent&) {
  if (rect) {
    StopAllRoutines();
    StartRoutine(MoveToPosAnimation(SnapTarget(rect->LocalPosition())));
  }
  isPopupBeingDragged = false;
}

engine::Task<> SaveDataOpenButton::MoveToPosAnimation(engine::Vec2 targetPos) {
  if (!rect) co_return;
  float t = 0;
  engine::Vec2 start = rect->LocalPosition();
  while (t < 1) {
    // Capped at 1 so that the last step ends on the target without overshooting; unscaled time
    // keeps the glide independent of the game's time scale.
    t = std::min(1.0f, t + engine::Time::UnscaledDeltaTime() * kGlideSpeed);
    rect->SetLocalPosition(start + (targetPos - start) * t);
    if (t >= 1) break;
    co_await engine::NextFrame();
  }
}

}  // namespace Develop::Tools::SaveData
