/*
 * Works out a node's size, position and world matrix from its anchors, pivot, offsets, scale and
 * rotation. Sizes and local positions are computed afresh from the parent's rectangle on every
 * call, while the world matrix is cached until Invalidate marks it dirty. Setters ignore an
 * unchanged value, then invalidate the subtree, and if the size may differ they notify components
 * through SizeChanged. Invalidation comes first, so a callback that asks for the matrix gets one
 * built from the new values.
 */
#include "engine/draw/rect_transform.h"

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/world.h"

namespace engine {
namespace {
// The rectangle of the space a root node lives in: the root canvas sets it.
Rect ParentRect(const Node& owner) {
  if (const Node* parent = owner.parent()) return parent->rect().LocalRect();
  // With an empty parent rectangle the anchors contribute nothing, so a root's size is its size
  // delta and its local position its anchored position.
  return {0, 0, 0, 0};
}
}  // namespace

// Children are included because their positions depend on this rectangle and their matrices on
// this one. The walk goes on below nodes that are already dirty, so version_ grows throughout the
// subtree on each call.
void RectTransform::Invalidate() {
  ++version_;
  if (dirty_) {
    // Children may still be clean if they were read after this node went dirty.
  }
  dirty_ = true;
  for (auto& child : owner_.children_) child->rect_.Invalidate();
}

void RectTransform::SizeChanged() {
  auto& components = owner_.components_;
  // Indexing against the current size keeps both loops valid if a callback appends to the list.
  for (std::size_t i = 0; i < components.size(); ++i)
    if (ComponentLife::OnEnableCalled(*components[i])) components[i]->OnRectSizeChanged();
  for (std::size_t i = 0; i < owner_.children_.size(); ++i) {
    RectTransform& child = owner_.children_[i]->rect_;
    // A child whose anchors coincide on both axes has a size independent of its parent, so the
    // walk stops there.
    if (child.anchorMin_.x != child.anchorMax_.x || child.anchorMin_.y != child.anchorMax_.y)
      child.SizeChanged();
  }
}

void RectTransform::SetAnchorMin(Vec2 v) {
  if (anchorMin_ == v) return;
  anchorMin_ = v;
  Invalidate();
  SizeChanged();
}
void RectTransform::SetAnchorMax(Vec2 v) {
  if (anchorMax_ == v) return;
  anchorMax_ = v;
  Invalidate();
  SizeChanged();
}
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  if (anchorMin_ == min && anchorMax_ == max) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Invalidate();
  SizeChanged();
}
// The pivot moves the rectangle's origin but not its size, so no size callbacks are sent.
void RectTransform::SetPivot(Vec2 v) {
  if (pivot_ == v) return;
  pivot_ = v;
  Invalidate();
}
void RectTransform::SetAnchoredPosition(Vec2 v) {
  if (anchoredPosition_ == v) return;
  anchoredPosition_ = v;
  Invalidate();
}
void RectTransform::SetSizeDelta(Vec2 v) {
  if (sizeDelta_ == v) return;
  sizeDelta_ = v;
  Invalidate();
  SizeChanged();
}
void RectTransform::SetLocalScale(Vec2 v) {
  if (localScale_ == v) return;
  localScale_ = v;
  Invalidate();
}
void RectTransform::SetLocalRotation(float degrees) {
  if (localRotation_ == degrees) return;
  localRotation_ = degrees;
  Invalidate();
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
  Invalidate();
  SizeChanged();
}

// Solves Size() for the delta: in a parent 200 wide with anchors 0 and 1, a size of 150 needs a
// delta of -50. With coinciding anchors the delta is the size itself.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  Rect parent = ParentRect(owner_);
  Vec2 delta = sizeDelta_;
  if (axis == 0)
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  else
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  SetSizeDelta(delta);
}

void RectTransform::SetSize(Vec2 size) {
  Rect parent = ParentRect(owner_);
  SetSizeDelta({size.x - parent.width * (anchorMax_.x - anchorMin_.x),
                size.y - parent.height * (anchorMax_.y - anchorMin_.y)});
}

Vec2 RectTransform::Size() const {
  Rect parent = ParentRect(owner_);
  return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

Rect RectTransform::LocalRect() const {
  Vec2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::LocalPosition() const {
  Rect parent = ParentRect(owner_);
  Vec2 anchorMin{parent.x + parent.width * anchorMin_.x, parent.y + parent.height * anchorMin_.y};
  Vec2 anchorMax{parent.x + parent.width * anchorMax_.x, parent.y + parent.height * anchorMax_.y};
  // The reference point lies between the anchors at the pivot's fraction. In a parent spanning
  // -100 to 100, anchors 0 and 1 with pivot 0.5 give 0, and with pivot 0 they give -100.
  Vec2 reference = Vec2::Lerp(anchorMin, anchorMax, 0) + (anchorMax - anchorMin) * pivot_;
  return reference + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
  // Shifts the anchored position by the distance still to go, so anchors and size stay as they
  // are.
  SetAnchoredPosition(anchoredPosition_ + (p - LocalPosition()));
}

const Matrix& RectTransform::LocalToWorld() const {
  if (dirty_) {
    // The parent's matrix is brought up to date by the recursive call, and the local transform is
    // applied before it.
    Matrix local = Matrix::Trs(LocalPosition(), localRotation_, localScale_);
    const Node* parent = owner_.parent();
    world_ = parent ? parent->rect().LocalToWorld() * local : local;
    dirty_ = false;
  }
  return world_;
}

void RectTransform::SetPosition(Vec2 world) {
  const Node* parent = owner_.parent();
  Vec2 local = parent ? parent->rect().InverseTransformPoint(world) : world;
  SetLocalPosition(local);
}

void RectTransform::WorldCorners(Vec2 out[4]) const {
  Rect r = LocalRect();
  const Matrix& m = LocalToWorld();
  out[0] = m.Apply({r.x, r.y});
  out[1] = m.Apply({r.x, r.YMax()});
  out[2] = m.Apply({r.XMax(), r.YMax()});
  out[3] = m.Apply({r.XMax(), r.y});
}

Rect RectTransform::WorldBounds() const {
  // All four corners are needed because rotation can make any of them the extreme: a 100 by 100
  // square turned by 45 degrees has bounds about 141 wide.
  Vec2 c[4];
  WorldCorners(c);
  Vec2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

}  // namespace engine
