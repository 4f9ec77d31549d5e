#include "ui/widgets/scroll_set.h"

#include "engine/core/clock.h"

namespace {

using engine::Ref;
using engine::ScrollRect;
using engine::Task;
using engine::Vec2;

float ViewWidth(ScrollRect& scroll) { return scroll.Viewport()->rect().Size().x; }

void ClampNormalized(ScrollRect& scroll, int axis) {
  float value = axis == 0 ? scroll.HorizontalNormalizedPosition() : scroll.VerticalNormalizedPosition();
  float clamped = value < 0 ? 0 : value > 1 ? 1 : value;
  if (clamped == value) return;
  if (axis == 0)
    scroll.SetHorizontalNormalizedPosition(clamped);
  else
    scroll.SetVerticalNormalizedPosition(clamped);
}

// The top of the item at the top of the view, from where the item stands in the content.
float TopAtTop(float itemY, const engine::Node& item) { return -(itemY + item.rect().Size().y / 2); }

// Moves the content along one axis toward target at speed units a second, ending on it exactly.
Task<> Glide(Ref<ScrollRect> scroll, Vec2 target, int axis, float speed) {
  engine::Node* content = scroll ? scroll->Content() : nullptr;
  if (!content) co_return;
  Vec2 start = content->rect().AnchoredPosition();
  Vec2 current = start;
  float& now = axis == 0 ? current.x : current.y;
  float goal = axis == 0 ? target.x : target.y;
  bool down = goal <= (axis == 0 ? start.x : start.y);
  while (true) {
    if (!scroll || !scroll->Content()) co_return;
    now += (down ? -1.0f : 1.0f) * engine::Time::DeltaTime() * speed;
    if (down ? now <= goal : now >= goal) break;
    scroll->Content()->rect().SetAnchoredPosition(axis == 0 ? Vec2{now, start.y} : Vec2{start.x, now});
    co_await engine::NextFrame();
  }
  scroll->Content()->rect().SetAnchoredPosition(target);
}

// Every routine: one frame's wait, then the view held clamped while the content goes to where goal
// says (at once with no speed, else gliding at speed units a second), its normalised position on
// the axis clamped, and one frame later the view's own movement type back.
Task<> Adjust(Ref<ScrollRect> scroll, Ref<engine::Node> target, int axis, float speed,
              Vec2 (*goal)(ScrollRect& scroll, engine::Node& content, engine::Node& item)) {
  co_await engine::NextFrame();
  if (!scroll || !scroll->Content() || !target) co_return;
  ScrollRect::MovementType was = scroll->GetMovementType();
  scroll->SetMovementType(ScrollRect::MovementType::Clamped);
  Vec2 to = goal(*scroll, *scroll->Content(), *target);
  if (speed > 0) {
    co_await Glide(scroll, to, axis, speed);
    if (!scroll) co_return;
  } else {
    scroll->Content()->rect().SetAnchoredPosition(to);
  }
  ClampNormalized(*scroll, axis);
  co_await engine::NextFrame();
  if (ScrollRect* s = scroll.get()) s->SetMovementType(was);
}

// The item's pivot at the horizontal centre of the view.
Vec2 CentredAcross(ScrollRect& scroll, engine::Node& content, engine::Node& item) {
  return {ViewWidth(scroll) / 2 - item.rect().LocalPosition().x, content.rect().AnchoredPosition().y};
}

// The item's top at the top of the view, the item a direct child of the content.
Vec2 TopOfChild(ScrollRect&, engine::Node& content, engine::Node& item) {
  return {content.rect().AnchoredPosition().x, TopAtTop(item.rect().LocalPosition().y, item)};
}

// The same for an item at any depth below the content.
Vec2 TopOfDescendant(ScrollRect&, engine::Node& content, engine::Node& item) {
  float d = content.rect().InverseTransformPoint(item.rect().Position()).y;
  return {content.rect().AnchoredPosition().x, TopAtTop(d, item)};
}

}  // namespace

void ScrollSet::AdjusHorizontalWarp(ScrollRect* scrollRect, engine::Node* item) {
  StartRoutine(AdjusHorizontalWarpMove(scrollRect, item));
}
void ScrollSet::AdjusHorizontalScroll(ScrollRect* scrollRect, engine::Node* item, float scrollSpeed) {
  StartRoutine(AdjusHorizontalScrollMove(scrollRect, item, scrollSpeed));
}
void ScrollSet::AdjusVerticalWarp(ScrollRect* scrollRect, engine::Node* item) {
  StartRoutine(AdjusVerticalWarpMove(scrollRect, item));
}
void ScrollSet::AdjusVerticalScroll(ScrollRect* scrollRect, engine::Node* item, float scrollSpeed) {
  StartRoutine(AdjusVerticalScrollMove(scrollRect, item, scrollSpeed));
}

Task<> ScrollSet::AdjusHorizontalWarpMove(ScrollRect* scrollRect, engine::Node* item) {
  return Adjust(Ref<ScrollRect>(scrollRect), Ref<engine::Node>(item), 0, 0, CentredAcross);
}

Task<> ScrollSet::AdjusVerticalWarpMove(ScrollRect* scrollRect, engine::Node* item) {
  return Adjust(Ref<ScrollRect>(scrollRect), Ref<engine::Node>(item), 1, 0, TopOfDescendant);
}

Task<> ScrollSet::AdjusHorizontalScrollMove(ScrollRect* scrollRect, engine::Node* item, float scrollSpeed) {
  return Adjust(Ref<ScrollRect>(scrollRect), Ref<engine::Node>(item), 0, scrollSpeed, CentredAcross);
}

Task<> ScrollSet::AdjusVerticalScrollMove(ScrollRect* scrollRect, engine::Node* item, float scrollSpeed) {
  return Adjust(Ref<ScrollRect>(scrollRect), Ref<engine::Node>(item), 1, scrollSpeed * kVerticalSpeedFactor,
                TopOfChild);
}
