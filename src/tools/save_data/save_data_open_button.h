// The save-data console's floating button: a tap opens the console; it can be dragged anywhere and
// glides to the nearest edge of the screen when let go.
#pragma once

#include <functional>

#include "engine/controls/input.h"
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Develop::Tools::SaveData {

class SaveDataOpenButton : public engine::Component,
                           public engine::PointerClickHandler,
                           public engine::DragHandler {
 public:
  // A glide takes a quarter of a second of real time.
  static constexpr float kGlideSpeed = 4;

  // Set by scene data: the button's own rectangle and the one it moves in.
  engine::RectTransform* rect = nullptr;
  engine::RectTransform* parentRect = nullptr;

  engine::Vec2 halfSize;
  bool isPopupBeingDragged = false;

  void Initialize(std::function<void()> clickAction);
  // Where a button let go at local position `at` comes to rest: on the nearest edge, inside the parent.
  engine::Vec2 SnapTarget(engine::Vec2 at) const;
  engine::Task<> MoveToPosAnimation(engine::Vec2 targetPos);

  void OnPointerClick(engine::PointerEvent& e) override;
  void OnBeginDrag(engine::PointerEvent& e) override;
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent& e) override;

 private:
  std::function<void()> clickAction_;
};

}  // namespace Develop::Tools::SaveData
