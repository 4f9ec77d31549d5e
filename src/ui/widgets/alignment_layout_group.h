// Lays its active children out in centred lines of at most maxNum nodes: the fewest lines, the
// nodes spread evenly over them, long and short lines alternating where that balances the block
// (7 nodes give 4 over 3, 13 give 4, 5, 4).
#pragma once

#include <vector>

#include "engine/layout/layout_group.h"

class AlignmentLayoutGroup : public engine::LayoutGroup {
 public:
  // Horizontal: the lines are rows from top to bottom; Vertical: columns from left to right.
  enum class Layout { Horizontal = 0, Vertical = 1 };
  // A line length and how many lines have it: the working record of the split.
  struct Calc {
    int line = 0;
    int count = 0;
  };

  Layout layout = Layout::Horizontal;
  engine::Vec2 nodeSize{100, 100};  // given to every child
  engine::Vec2 spacing{100, 100};
  int maxNum = 5;  // at least 1

  void Arrange();
  // The direct children whose own active flag is set, in sibling order.
  std::vector<engine::Node*> GetActiveChild() const;
  // The line lengths for num nodes, in line order; 0 nodes give one empty line.
  std::vector<int> GetCalcedList(int num) const;
  void HorizontalArrange(const std::vector<engine::Node*>& children);
  void VerticalArrange(const std::vector<engine::Node*>& children);
  // Records the child as laid out by the group and gives it the group's size, centred anchors
  // and pivot.
  void AddTracker(engine::Node& child);
  const std::vector<engine::Ref<engine::Node>>& DrivenChildren() const { return driven_; }

  void OnEnable() override;
  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override { Arrange(); }
  void SetLayoutHorizontal() override { Arrange(); }
  void SetLayoutVertical() override { Arrange(); }

 private:
  std::vector<engine::Ref<engine::Node>> driven_;
};
