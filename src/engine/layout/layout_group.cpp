/*
 * Holds what the row and column groups share: the list of children that take part, the totals per
 * axis, and the arithmetic that turns an offset from the left or top edge into anchors and
 * positions. The horizontal calculation fills the child list and the later passes reuse it, so it
 * has to run first in a rebuild. The list does not own the nodes.
 */
#include "engine/layout/layout_group.h"

#include "engine/layout/layout_rebuilder.h"

namespace engine {

void LayoutGroup::SetPadding(Padding padding) { Set(padding_, padding); }

void LayoutGroup::SetChildAlignment(Alignment alignment) { Set(childAlignment_, alignment); }

void LayoutGroup::SetDirty() {
  if (!node().ActiveInHierarchy()) return;
  LayoutRebuilder::MarkForRebuild(node());
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
  children_.clear();
  for (std::size_t i = 0; i < node().ChildCount(); ++i) {
    Node& child = node().Child(i);
    if (!child.ActiveInHierarchy() || child.IsDestroying() || layout::IgnoresLayout(child)) continue;
    children_.push_back(&child);
  }
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
  // The alignments run along three rows of three: upper, middle, lower.
  int index = static_cast<int>(childAlignment_);
  // Depends on the order of the enum: MiddleRight is 5, so column 2 and row 1, which gives 1
  // across and 0.5 down.
  int column = index % 3;
  int row = index / 3;
  return static_cast<float>(axis == layout::kHorizontal ? column : row) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  float padding = axis == layout::kHorizontal ? padding_.Horizontal() : padding_.Vertical();
  float available = axis == layout::kHorizontal ? rect().Size().x : rect().Size().y;
  // Width 200, padding 10 on both sides and a block of 100 leave 80; centred, the block starts at
  // 10 + 40 = 50. A block that is too big makes this negative, and a centred one then sticks out
  // on both sides.
  float surplus = available - (requiredSpaceWithoutPadding + padding);
  float leading = axis == layout::kHorizontal ? padding_.left : padding_.top;
  return leading + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float position, float size) {
  RectTransform& r = child.rect();
  Vec2 anchorMin = r.AnchorMin(), anchorMax = r.AnchorMax();
  Vec2 sizeDelta = r.SizeDelta(), anchored = r.AnchoredPosition();
  Vec2 pivot = r.Pivot();
  // Anchored to the parent's left edge, or to its top edge (y grows upwards).
  if (axis == layout::kHorizontal) {
    anchorMin.x = anchorMax.x = 0;
    sizeDelta.x = size;
    anchored.x = position + size * pivot.x;
  } else {
    anchorMin.y = anchorMax.y = 1;
    sizeDelta.y = size;
    // Position 10, size 40 and a pivot of 0.5 give -10 - 20 = -30.
    anchored.y = -position - size * (1 - pivot.y);
  }
  r.SetAnchors(anchorMin, anchorMax);
  r.SetSizeDelta(sizeDelta);
  r.SetAnchoredPosition(anchored);
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float position) {
  Vec2 size = child.rect().Size();
  SetChildAlongAxis(child, axis, position, axis == layout::kHorizontal ? size.x : size.y);
}

}  // namespace engine
