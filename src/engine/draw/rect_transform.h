// Where a node sits: anchors in its parent's rectangle, pivot, position, size offset, scale and rotation.
#pragma once

#include "engine/core/math.h"

namespace engine {

class Node;

class RectTransform {
 public:
  explicit RectTransform(Node& owner) : owner_(owner) {}
  Node& node() const { return owner_; }

  Vec2 AnchorMin() const { return anchorMin_; }
  Vec2 AnchorMax() const { return anchorMax_; }
  Vec2 Pivot() const { return pivot_; }
  Vec2 AnchoredPosition() const { return anchoredPosition_; }
  Vec2 SizeDelta() const { return sizeDelta_; }
  Vec2 LocalScale() const { return localScale_; }
  float LocalRotation() const { return localRotation_; }

  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetLocalScale(Vec2 v);
  void SetLocalScale(float uniform) { SetLocalScale({uniform, uniform}); }
  void SetLocalRotation(float degrees);
  // Fills the parent: anchors 0..1, no offset.
  void Stretch();
  // Sets the size along both axes without moving the anchors (size delta adjusted for stretched axes).
  void SetSize(Vec2 size);
  void SetSizeWithCurrentAnchors(int axis, float size);

  // The rectangle in the node's own space; the pivot is the origin.
  engine::Rect LocalRect() const;
  Vec2 Size() const;

  // Position of the pivot relative to the parent's pivot.
  Vec2 LocalPosition() const;
  void SetLocalPosition(Vec2 p);

  // World space is the root canvas's space: its centre is the origin, one unit is one design unit.
  const Matrix& LocalToWorld() const;
  Matrix WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec2 TransformPoint(Vec2 local) const { return LocalToWorld().Apply(local); }
  Vec2 InverseTransformPoint(Vec2 world) const { return WorldToLocal().Apply(world); }
  Vec2 Position() const { return TransformPoint({0, 0}); }
  void SetPosition(Vec2 world);
  // Corners in world space: bottom-left, top-left, top-right, bottom-right.
  void WorldCorners(Vec2 out[4]) const;
  // The world-space bounding box of the rectangle.
  engine::Rect WorldBounds() const;

  // Marks this node and everything below it for recomputation.
  void Invalidate();
  unsigned Version() const { return version_; }

 private:
  friend class Node;
  // Tells the node's components, and those of children stretched with it, that the size changed.
  void SizeChanged();
  Node& owner_;
  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
  Vec2 anchoredPosition_{}, sizeDelta_{100, 100}, localScale_{1, 1};
  float localRotation_ = 0;
  mutable Matrix world_;
  mutable bool dirty_ = true;
  unsigned version_ = 0;
};

}  // namespace engine
