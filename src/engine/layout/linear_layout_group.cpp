/*
 * Measures and places children in a line for both rows and columns, treating each axis as either
 * along the line or across it. The calculation stores the group's totals; placing compares them
 * with the rectangle the group really got and shares out the difference. Both take a child's sizes
 * from the same helper, so they agree on the control and expand settings.
 */
#include "engine/layout/linear_layout_group.h"

#include <algorithm>

namespace engine {

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(Node& child, int axis) const {
  bool control = axis == layout::kHorizontal ? controlWidth_ : controlHeight_;
  bool expand = axis == layout::kHorizontal ? expandWidth_ : expandHeight_;
  ChildSizes sizes;
  if (control) {
    sizes = {layout::MinSize(child, axis), layout::PreferredSize(child, axis),
             layout::FlexibleSize(child, axis)};
  } else {
    // Minimum and preferred are both the current size, so a lack of room never shrinks the slot of
    // a child that is not controlled.
    Vec2 size = child.rect().Size();
    float current = axis == layout::kHorizontal ? size.x : size.y;
    sizes = {current, current, 0};
  }
  // Raises only what is below 1: children with flexible sizes 0 and 3 share spare room 1 to 3.
  if (expand) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

void LinearLayoutGroup::CalculateAlongAxis(int axis) {
  float padding = axis == layout::kHorizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
  // Across the line the group is as big as its biggest child; along it, as all of them together.
  bool across = vertical_ != (axis == layout::kVertical);
  float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
  for (Node* child : RectChildren()) {
    ChildSizes s = SizesOf(*child, axis);
    if (across) {
      totalMin = std::max(totalMin, s.min + padding);
      totalPreferred = std::max(totalPreferred, s.preferred + padding);
      totalFlexible = std::max(totalFlexible, s.flexible);
    } else {
      totalMin += s.min + spacing_;
      totalPreferred += s.preferred + spacing_;
      totalFlexible += s.flexible;
    }
  }
  // The loop adds a gap after each child, one too many. Preferred sizes 50 and 70 with spacing 10
  // and padding 20 give 20 + 60 + 80 - 10 = 150.
  if (!across && !RectChildren().empty()) {
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  SetLayoutInputForAxis(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void LinearLayoutGroup::SetChildrenAlongAxis(int axis) {
  Vec2 own = rect().Size();
  float size = axis == layout::kHorizontal ? own.x : own.y;
  float padding = axis == layout::kHorizontal ? GetPadding().Horizontal() : GetPadding().Vertical();
  bool control = axis == layout::kHorizontal ? ChildControlWidth() : ChildControlHeight();
  float alignment = AlignmentOnAxis(axis);
  // A column (vertical_ true) works across its line on the horizontal axis and along it on the
  // vertical one; a row the other way round.
  bool across = vertical_ != (axis == layout::kVertical);

  if (across) {
    // With size 120 and padding 20, inner is 100. A child with minimum 20 and preferred 80 gets
    // 80, or 100 if it is flexible; one with minimum 150 gets 150 and overflows.
    float inner = size - padding;
    for (Node* child : RectChildren()) {
      ChildSizes s = SizesOf(*child, axis);
      // As wide as the room allows, between what it needs and what it wants (or all, if flexible).
      float space = std::clamp(inner, s.min, std::max(s.min, s.flexible > 0 ? size : s.preferred));
      float start = StartOffset(axis, space);
      if (control) {
        SetChildAlongAxis(*child, axis, start, space);
      } else {
        Vec2 childSize = child->rect().Size();
        float current = axis == layout::kHorizontal ? childSize.x : childSize.y;
        SetChildAlongAxis(*child, axis, start + (space - current) * alignment);
      }
    }
    return;
  }

  float position = axis == layout::kHorizontal ? GetPadding().left : GetPadding().top;
  float surplus = size - TotalPreferred(axis);
  float perFlexible = 0;
  if (surplus > 0) {
    // Without a flexible child the whole block is aligned in the spare room. The stored total
    // includes the padding, which StartOffset adds itself, so it is taken off here.
    if (TotalFlexible(axis) == 0)
      position = StartOffset(axis, TotalPreferred(axis) - padding);
    else
      perFlexible = surplus / TotalFlexible(axis);
  }
  // Between everyone's minimum and everyone's preferred size, by how much room there is.
  float towardsPreferred = 0;
  // Equal totals would divide by zero. With totals of 100 and 200 and a size of 150 the factor is
  // 0.5, so a child between 40 and 100 gets 70.
  if (TotalMin(axis) != TotalPreferred(axis))
    towardsPreferred = Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
  for (Node* child : RectChildren()) {
    ChildSizes s = SizesOf(*child, axis);
    // The flexible part counts only once everyone has their preferred size: a surplus of 60 over
    // flexible sizes 1 and 2 adds 20 and 40.
    float childSize = Lerp(s.min, s.preferred, towardsPreferred) + s.flexible * perFlexible;
    if (control) {
      SetChildAlongAxis(*child, axis, position, childSize);
    } else {
      Vec2 current = child->rect().Size();
      float kept = axis == layout::kHorizontal ? current.x : current.y;
      SetChildAlongAxis(*child, axis, position + (childSize - kept) * alignment);
    }
    // Moves on by the slot, not by the size a child kept, so the slots add up as they were
    // measured.
    position += childSize + Spacing();
  }
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  // Must come first: the measuring below loops over the child list that this call refills.
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(layout::kHorizontal);
}
void HorizontalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(layout::kVertical); }
void HorizontalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(layout::kHorizontal); }
void HorizontalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(layout::kVertical); }

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalculateAlongAxis(layout::kHorizontal);
}
void VerticalLayoutGroup::CalculateLayoutInputVertical() { CalculateAlongAxis(layout::kVertical); }
void VerticalLayoutGroup::SetLayoutHorizontal() { SetChildrenAlongAxis(layout::kHorizontal); }
void VerticalLayoutGroup::SetLayoutVertical() { SetChildrenAlongAxis(layout::kVertical); }

}  // namespace engine
