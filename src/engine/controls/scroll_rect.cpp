#include "engine/controls/scroll_rect.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/draw/canvas.h"
#include "engine/layout/layout_rebuilder.h"

namespace engine {
namespace {

// Offsets below this count as none, so that rounding leaves a view at rest.
constexpr float kSettled = 0.001f;
// A speed below this (units per second) stops.
constexpr float kMinSpeed = 1;
// How hard a pull past the end is resisted.
constexpr float kRubberStiffness = 0.55f;
// A spring that has nearly stopped this close to its end settles there.
constexpr float kSnapDistance = 0.5f;
// A wheel's spring is slower than a finger's.
constexpr float kWheelElasticityFactor = 3;
// How fast the measured speed follows the finger while dragging.
constexpr float kVelocityFollow = 10;

float& At(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Min(const Rect& r, int axis) { return axis == 0 ? r.x : r.y; }
float Max(const Rect& r, int axis) { return axis == 0 ? r.XMax() : r.YMax(); }
float Length(const Rect& r, int axis) { return axis == 0 ? r.width : r.height; }

// The rectangle's bounding box in the space of `space`.
Rect BoundsIn(const Node& node, const Node* space) {
  Vec2 corners[4];
  node.rect().WorldCorners(corners);
  Vec2 lo{}, hi{};
  for (int i = 0; i < 4; ++i) {
    Vec2 p = space ? space->rect().InverseTransformPoint(corners[i]) : corners[i];
    if (i == 0) lo = hi = p;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

// A critically damped spring towards the target, that never overshoots it.
float Spring(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);  // close to exp(-x)
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = 0;
  }
  return output;
}

// How far an elastic view follows a finger that pulls it past its end: less the further it goes,
// and never more than the view's own size.
float RubberDelta(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  float stretch = (1 - 1 / (std::fabs(overStretching) * kRubberStiffness / viewSize + 1)) * viewSize;
  return overStretching < 0 ? -stretch : stretch;
}

}  // namespace

Node* ScrollRect::Viewport() const {
  if (Node* viewport = viewport_.get()) return viewport;
  return &node();
}

void ScrollRect::OnEnable() { prevPosition_ = content_ ? content_->rect().AnchoredPosition() : Vec2{}; }

void ScrollRect::OnDisable() {
  dragging_ = scrolling_ = false;
  velocity_ = {};
}

void ScrollRect::EnsureLayout() {
  if (LayoutRebuilder::Pending() && !LayoutRebuilder::IsRebuilding()) LayoutRebuilder::RebuildPending();
}

void ScrollRect::UpdateBounds() {
  Node* content = content_.get();
  if (!content) return;
  Node* space = content->parent();
  viewBounds_ = BoundsIn(*Viewport(), space);
  Rect bounds = BoundsIn(*content, space);
  // Content smaller than the view counts as big as the view, placed by its pivot.
  Vec2 pivot = content->rect().Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    float excess = Length(viewBounds_, axis) - Length(bounds, axis);
    if (excess <= 0) continue;
    float centre = (Min(bounds, axis) + Max(bounds, axis)) / 2 - excess * (At(pivot, axis) - 0.5f);
    float length = Length(viewBounds_, axis);
    if (axis == 0) {
      bounds.x = centre - length / 2;
      bounds.width = length;
    } else {
      bounds.y = centre - length / 2;
      bounds.height = length;
    }
  }
  contentBounds_ = bounds;
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (movement_ == MovementType::Unrestricted) return offset;
  if (horizontal_) {
    float toMin = viewBounds_.x - (contentBounds_.x + delta.x);
    float toMax = viewBounds_.XMax() - (contentBounds_.XMax() + delta.x);
    // The left end wins when the content is smaller than the view.
    if (toMin < -kSettled)
      offset.x = toMin;
    else if (toMax > kSettled)
      offset.x = toMax;
  }
  if (vertical_) {
    float toMin = viewBounds_.y - (contentBounds_.y + delta.y);
    float toMax = viewBounds_.YMax() - (contentBounds_.YMax() + delta.y);
    // The top end wins when the content is smaller than the view.
    if (toMax > kSettled)
      offset.y = toMax;
    else if (toMin < -kSettled)
      offset.y = toMin;
  }
  return offset;
}

void ScrollRect::SetContentAnchoredPosition(Vec2 position) {
  Node* content = content_.get();
  if (!content) return;
  Vec2 current = content->rect().AnchoredPosition();
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position == current) return;
  content->rect().SetAnchoredPosition(position);
  UpdateBounds();
}

bool ScrollRect::CursorInScrollSpace(const PointerEvent& e, Vec2& out) const {
  Node* content = content_.get();
  if (!content) return false;
  const Canvas* canvas = e.canvas;
  if (!canvas) {
    Canvas* own = node().GetInParent<Canvas>();
    if (!own) return false;
    canvas = &own->RootCanvas();
  }
  Vec2 world = canvas->ScreenToWorld(e.position);
  Node* space = content->parent();
  out = space ? space->rect().InverseTransformPoint(world) : world;
  return true;
}

void ScrollRect::OnInitializePotentialDrag(PointerEvent& e) {
  if (e.button != 0) return;
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEvent& e) {
  if (e.button != 0 || !IsActiveAndEnabled() || !content_) return;
  UpdateBounds();
  // From where the finger pressed, so that the content stays under it past the drag threshold.
  PointerEvent atPress = e;
  atPress.position = e.pressPosition;
  if (!CursorInScrollSpace(atPress, pointerStart_)) return;
  contentStart_ = content_->rect().AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEvent& e) {
  if (!dragging_ || e.button != 0 || !IsActiveAndEnabled() || !content_) return;
  Vec2 cursor;
  if (!CursorInScrollSpace(e, cursor)) return;
  UpdateBounds();
  Vec2 position = contentStart_ + (cursor - pointerStart_);
  Vec2 offset = CalculateOffset(position - content_->rect().AnchoredPosition());
  position += offset;
  if (movement_ == MovementType::Elastic) {
    if (offset.x != 0) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent& e) {
  if (e.button != 0) return;
  dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& e) {
  if (!IsActiveAndEnabled() || !content_) return;
  EnsureLayout();
  UpdateBounds();
  // Wheel steps are y up; the content moves the other way, so that stepping up shows what is above.
  Vec2 delta{e.scrollDelta.x, -e.scrollDelta.y};
  if (vertical_ && !horizontal_) {
    if (std::fabs(delta.x) > std::fabs(delta.y)) delta.y = delta.x;
    delta.x = 0;
  }
  if (horizontal_ && !vertical_) {
    if (std::fabs(delta.y) > std::fabs(delta.x)) delta.x = delta.y;
    delta.y = 0;
  }
  scrolling_ = true;
  Vec2 current = content_->rect().AnchoredPosition();
  Vec2 position = current + delta * (scrollSensitivity_ * kWheelStepUnits);
  if (movement_ == MovementType::Clamped) position += CalculateOffset(position - current);
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  Node* content = content_.get();
  if (!content) return;
  EnsureLayout();
  UpdateBounds();
  float dt = Time::UnscaledDeltaTime();
  Vec2 offset = CalculateOffset({});
  if (dt > 0) {
    if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
      Vec2 position = content->rect().AnchoredPosition();
      for (int axis = 0; axis < 2; ++axis) {
        float& speed = At(velocity_, axis);
        if (movement_ == MovementType::Elastic && At(offset, axis) != 0) {
          float smoothTime = elasticity_ * (scrolling_ ? kWheelElasticityFactor : 1);
          float now = At(position, axis), target = now + At(offset, axis);
          At(position, axis) = Spring(now, target, speed, smoothTime, dt);
          if (std::fabs(speed) < kMinSpeed) {
            speed = 0;
            // Slow and nearly there: settle, rather than creep for many frames.
            if (std::fabs(target - At(position, axis)) < kSnapDistance) At(position, axis) = target;
          }
        } else if (inertia_) {
          speed *= std::pow(decelerationRate_, dt);
          if (std::fabs(speed) < kMinSpeed) speed = 0;
          At(position, axis) += speed * dt;
        } else {
          speed = 0;
        }
      }
      if (movement_ == MovementType::Clamped)
        position += CalculateOffset(position - content->rect().AnchoredPosition());
      SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia_) {
      Vec2 measured = (content->rect().AnchoredPosition() - prevPosition_) / dt;
      velocity_ = Vec2::Lerp(velocity_, measured, std::min(1.0f, dt * kVelocityFollow));
    }
  }
  Vec2 position = content->rect().AnchoredPosition();
  if (viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || position != prevPosition_) {
    prevViewBounds_ = viewBounds_;
    prevContentBounds_ = contentBounds_;
    prevPosition_ = position;
    onValueChanged.Invoke(NormalizedPosition());
  }
  scrolling_ = false;
}

float ScrollRect::NormalizedOnAxis(int axis) {
  UpdateBounds();
  float content = Length(contentBounds_, axis), view = Length(viewBounds_, axis);
  if (content <= view || std::fabs(content - view) < kSettled)
    return Min(viewBounds_, axis) > Min(contentBounds_, axis) ? 1 : 0;
  return (Min(viewBounds_, axis) - Min(contentBounds_, axis)) / (content - view);
}

void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
  Node* content = content_.get();
  if (!content) return;
  EnsureLayout();
  UpdateBounds();
  float hidden = Length(contentBounds_, axis) - Length(viewBounds_, axis);
  float targetMin = Min(viewBounds_, axis) - value * hidden;
  Vec2 position = content->rect().AnchoredPosition();
  float moved = At(position, axis) + targetMin - Min(contentBounds_, axis);
  if (std::fabs(At(position, axis) - moved) <= 0.01f) return;
  At(position, axis) = moved;
  content->rect().SetAnchoredPosition(position);
  At(velocity_, axis) = 0;
  UpdateBounds();
}

Vec2 ScrollRect::NormalizedPosition() { return {NormalizedOnAxis(0), NormalizedOnAxis(1)}; }

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetNormalizedOnAxis(position.x, 0);
  SetNormalizedOnAxis(position.y, 1);
}

}  // namespace engine
