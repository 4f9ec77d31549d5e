// The base of the components that arrange their node's children: padding, alignment of the
// block within the rectangle, and the children that take part (active, not ignoring layout).
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/layout/layout.h"

namespace engine {

struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
  constexpr bool operator==(const Padding&) const = default;
  constexpr float Horizontal() const { return left + right; }
  constexpr float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutSource, public LayoutController {
 public:
  enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
  };

  const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding);
  Alignment ChildAlignment() const { return childAlignment_; }
  void SetChildAlignment(Alignment alignment);

  // What the group wants for itself, from its children: known after the calculation passes.
  float MinWidth() const override { return totalMin_[0]; }
  float PreferredWidth() const override { return totalPreferred_[0]; }
  float FlexibleWidth() const override { return totalFlexible_[0]; }
  float MinHeight() const override { return totalMin_[1]; }
  float PreferredHeight() const override { return totalPreferred_[1]; }
  float FlexibleHeight() const override { return totalFlexible_[1]; }

  // Collects the children that take part; a derived group calls it first.
  void CalculateLayoutInputHorizontal() override;

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  // Inside a rebuild of the layout this group is part of, such marks are dropped.
  void OnRectSizeChanged() override { SetDirty(); }
  void OnChildrenChanged() override { SetDirty(); }
  void OnParentChanged() override { SetDirty(); }

 protected:
  // Asks for a rebuild of the layout this group belongs to.
  void SetDirty();
  template <class T>
  void Set(T& field, const T& value) {
    if (field == value) return;
    field = value;
    SetDirty();
  }

  const std::vector<Node*>& RectChildren() const { return children_; }
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float TotalMin(int axis) const { return totalMin_[axis]; }
  float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
  float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
  // 0, 0.5 or 1: where the children's block sits on the axis (0 the left or the top).
  float AlignmentOnAxis(int axis) const;
  // Where a block of the given size starts on the axis, from the left or the top edge.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child along an axis, measured from the parent's left or top edge, and sizes it.
  static void SetChildAlongAxis(Node& child, int axis, float position, float size);
  // Places a child along an axis and keeps its size.
  static void SetChildAlongAxis(Node& child, int axis, float position);

 private:
  Padding padding_;
  Alignment childAlignment_ = Alignment::UpperLeft;
  std::vector<Node*> children_;
  float totalMin_[2]{}, totalPreferred_[2]{}, totalFlexible_[2]{};
};

}  // namespace engine
