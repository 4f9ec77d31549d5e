// A scroll view: moves its content inside a viewport by drag and wheel, glides on with inertia, and
// either springs back (elastic), stops at the ends (clamped) or goes anywhere (unrestricted).
//
// The viewport is usually a child with a RectMask2D, and the content its child. All positions are in
// the content's parent's space; the normalised position is 0 at the left and bottom ends and 1 at
// the right and top ends.
#pragma once

#include "engine/controls/input.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };
  // Units the content moves for one wheel step at sensitivity 1.
  static constexpr float kWheelStepUnits = 40;

  Node* Content() const { return content_.get(); }
  void SetContent(Node* content) { content_ = content; }
  // The viewport, or the scroll view's own node when none is set.
  Node* Viewport() const;
  void SetViewport(Node* viewport) { viewport_ = viewport; }
  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool on) { horizontal_ = on; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool on) { vertical_ = on; }
  MovementType GetMovementType() const { return movement_; }
  void SetMovementType(MovementType type) { movement_ = type; }
  // Seconds the spring takes to pull an elastic view back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool on) { inertia_ = on; }
  // The share of its speed that a gliding view keeps after one second.
  float DecelerationRate() const { return decelerationRate_; }
  void SetDecelerationRate(float rate) { decelerationRate_ = rate; }
  float ScrollSensitivity() const { return scrollSensitivity_; }
  void SetScrollSensitivity(float sensitivity) { scrollSensitivity_ = sensitivity; }
  // Units per second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = {}; }
  bool Dragging() const { return dragging_; }

  Vec2 NormalizedPosition();
  void SetNormalizedPosition(Vec2 position);
  float HorizontalNormalizedPosition() { return NormalizedOnAxis(0); }
  void SetHorizontalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 0); }
  float VerticalNormalizedPosition() { return NormalizedOnAxis(1); }
  void SetVerticalNormalizedPosition(float value) { SetNormalizedOnAxis(value, 1); }

  // The normalised position after a frame in which the view or its content moved or changed size.
  Event<Vec2> onValueChanged;

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void OnInitializePotentialDrag(PointerEvent& e) override;
  void OnBeginDrag(PointerEvent& e) override;
  void OnDrag(PointerEvent& e) override;
  void OnEndDrag(PointerEvent& e) override;
  void OnScroll(PointerEvent& e) override;

 protected:
  // Moves the content, on the axes that scroll.
  virtual void SetContentAnchoredPosition(Vec2 position);
  // The viewport's and the content's rectangles, as they stand now.
  void UpdateBounds();
  Rect ViewBounds() const { return viewBounds_; }
  Rect ContentBounds() const { return contentBounds_; }

 private:
  float NormalizedOnAxis(int axis);
  void SetNormalizedOnAxis(float value, int axis);
  // How far the content must move (after moving by delta) to lie within the view's ends.
  Vec2 CalculateOffset(Vec2 delta) const;
  bool CursorInScrollSpace(const PointerEvent& e, Vec2& out) const;
  void EnsureLayout();

  Ref<Node> content_, viewport_;
  bool horizontal_ = true, vertical_ = true;
  MovementType movement_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float decelerationRate_ = 0.135f;
  float scrollSensitivity_ = 1;
  Vec2 velocity_;
  bool dragging_ = false, scrolling_ = false;
  Vec2 pointerStart_, contentStart_;
  Rect viewBounds_, contentBounds_;
  Rect prevViewBounds_, prevContentBounds_;
  Vec2 prevPosition_;
};

}  // namespace engine
