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

// The view is held clamped while a routine places its content; this gives back what it had.
ScrollRect::MovementType Hold(ScrollRect& scroll) {
  ScrollRect::MovementType was = scroll.GetMovementType();
  scroll.SetMovementType(ScrollRect::MovementType::Clamped);
  return was;
}

Task<> Release(Ref<ScrollRect> scroll, ScrollRect::MovementType was) {
  co_await engine::NextFrame();
  if (ScrollRect* s = scroll.get()) s->SetMovementType(was);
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
  Ref<ScrollRect> scroll(scrollRect);
  Ref<engine::Node> target(item);
  co_await engine::NextFrame();
  if (!scroll || !scroll->Content() || !target) co_return;
  auto was = Hold(*scroll);
  engine::Node& content = *scroll->Content();
  content.rect().SetAnchoredPosition(
      {ViewWidth(*scroll) / 2 - target->rect().LocalPosition().x, content.rect().AnchoredPosition().y});
  ClampNormalized(*scroll, 0);
  co_await Release(scroll, was);
}

Task<> ScrollSet::AdjusVerticalWarpMove(ScrollRect* scrollRect, engine::Node* item) {
  Ref<ScrollRect> scroll(scrollRect);
  Ref<engine::Node> target(item);
  co_await engine::NextFrame();
  if (!scroll || !scroll->Content() || !target) co_return;
  auto was = Hold(*scroll);
  engine::Node& content = *scroll->Content();
  float d = content.rect().InverseTransformPoint(target->rect().Position()).y;
  content.rect().SetAnchoredPosition({content.rect().AnchoredPosition().x, TopAtTop(d, *target)});
  ClampNormalized(*scroll, 1);
  co_await Release(scroll, was);
}

Task<> ScrollSet::AdjusHorizontalScrollMove(ScrollRect* scrollRect, engine::Node* item, float scrollSpeed) {
  Ref<ScrollRect> scroll(scrollRect);
  Ref<engine::Node> target(item);
  co_await engine::NextFrame();
  if (!scroll || !scroll->Content() || !target) co_return;
  auto was = Hold(*scroll);
  engine::Node& content = *scroll->Content();
  Vec2 goal{ViewWidth(*scroll) / 2 - target->rect().LocalPosition().x, content.rect().AnchoredPosition().y};
  co_await Glide(scroll, goal, 0, scrollSpeed);
  if (!scroll) co_return;
  ClampNormalized(*scroll, 0);
  co_await Release(scroll, was);
}

Task<> ScrollSet::AdjusVerticalScrollMove(ScrollRect* scrollRect, engine::Node* item, float scrollSpeed) {
  Ref<ScrollRect> scroll(scrollRect);
  Ref<engine::Node> target(item);
  co_await engine::NextFrame();
  if (!scroll || !scroll->Content() || !target) co_return;
  auto was = Hold(*scroll);
  engine::Node& content = *scroll->Content();
  Vec2 goal{content.rect().AnchoredPosition().x, TopAtTop(target->rect().LocalPosition().y, *target)};
  co_await Glide(scroll, goal, 1, scrollSpeed * kVerticalSpeedFactor);
  if (!scroll) co_return;
  ClampNormalized(*scroll, 1);
  co_await Release(scroll, was);
}
