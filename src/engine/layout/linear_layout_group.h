// Groups that line their children up in a row or a column, with spacing, and that may size the
// children (control) and share out the spare room among them (force expand, flexible sizes).
#pragma once

#include "engine/layout/layout_group.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
 public:
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing) { Set(spacing_, spacing); }
  // Sizes each child from what it wants (min, preferred, flexible); otherwise its size is kept.
  bool ChildControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool on) { Set(controlWidth_, on); }
  bool ChildControlHeight() const { return controlHeight_; }
  void SetChildControlHeight(bool on) { Set(controlHeight_, on); }
  // Counts every child as at least a little flexible, so that spare room is shared out.
  bool ChildForceExpandWidth() const { return expandWidth_; }
  void SetChildForceExpandWidth(bool on) { Set(expandWidth_, on); }
  bool ChildForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpandHeight(bool on) { Set(expandHeight_, on); }

 protected:
  explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}
  void CalculateAlongAxis(int axis);
  void SetChildrenAlongAxis(int axis);

 private:
  struct ChildSizes {
    float min, preferred, flexible;
  };
  ChildSizes SizesOf(Node& child, int axis) const;

  bool vertical_;
  float spacing_ = 0;
  bool controlWidth_ = true, controlHeight_ = true;
  bool expandWidth_ = true, expandHeight_ = true;
};

// Children side by side from the left.
class HorizontalLayoutGroup : public LinearLayoutGroup {
 public:
  HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

// Children one below the other from the top.
class VerticalLayoutGroup : public LinearLayoutGroup {
 public:
  VerticalLayoutGroup() : LinearLayoutGroup(true) {}
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;
};

}  // namespace engine
