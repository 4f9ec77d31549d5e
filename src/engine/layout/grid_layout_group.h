// A group that puts its children in cells of one size, row by row or column by column, from a
// chosen corner, with as many columns as fit or a fixed number of columns or rows.
#pragma once

#include "engine/core/math.h"
#include "engine/layout/layout_group.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 size) { Set(cellSize_, size); }
  Vec2 Spacing() const { return spacing_; }
  void SetSpacing(Vec2 spacing) { Set(spacing_, spacing); }
  Corner StartCorner() const { return startCorner_; }
  void SetStartCorner(Corner corner) { Set(startCorner_, corner); }
  // Horizontal fills a row before the next one; Vertical a column.
  Axis StartAxis() const { return startAxis_; }
  void SetStartAxis(Axis axis) { Set(startAxis_, axis); }
  Constraint GetConstraint() const { return constraint_; }
  void SetConstraint(Constraint constraint) { Set(constraint_, constraint); }
  // The number of columns or rows for a fixed constraint; at least 1.
  int ConstraintCount() const { return constraintCount_; }
  void SetConstraintCount(int count);

  void CalculateLayoutInputHorizontal() override;
  void CalculateLayoutInputVertical() override;
  void SetLayoutHorizontal() override;
  void SetLayoutVertical() override;

 private:
  Vec2 cellSize_{100, 100};
  Vec2 spacing_{};
  Corner startCorner_ = Corner::UpperLeft;
  Axis startAxis_ = Axis::Horizontal;
  Constraint constraint_ = Constraint::Flexible;
  int constraintCount_ = 2;
};

}  // namespace engine
