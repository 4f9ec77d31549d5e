/*
 * Lays children out in equal cells in four passes: the horizontal and vertical input passes report
 * the size the grid wants, then the two layout passes size and place the cells. The vertical input
 * pass reads the rectangle's width, so the width must be settled before it runs. Column and row
 * counts come from the constraint or, when flexible, from the room available. Children's own
 * preferred sizes play no part.
 */
#include "engine/layout/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {
namespace {

// Rounds up, so 7 children at 3 per line need 3 lines. Testing the remainder, rather than adding
// per - 1 to count, avoids overflow when per is INT_MAX.
int CeilDiv(int count, int per) { return per > 0 ? count / per + (count % per > 0 ? 1 : 0) : count; }

// Room that falls short of a whole cell by less than this still takes it (rounding).
constexpr float kFitTolerance = 0.001f;

// How many cells of the pitch fit into the room, at least one.
int CellsThatFit(float room, float cell, float spacing) {
  // A pitch of zero or less cannot be divided by meaningfully, so the line is treated as endless
  // and all children share it.
  if (cell + spacing <= 0) return INT_MAX;
  // The last cell needs no spacing after it, hence the extra spacing added to the room: 320 holds
  // three cells of 100 spaced by 10, since 330 / 110 is 3.
  return std::max(1, static_cast<int>(std::floor((room + spacing + kFitTolerance) / (cell + spacing))));
}

}  // namespace

// Keeps the count at 1 or more, because it serves as a divisor and as a number of cells.
void GridLayoutGroup::SetConstraintCount(int count) { Set(constraintCount_, std::max(1, count)); }

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  int count = static_cast<int>(RectChildren().size());
  int minColumns = 1, preferredColumns = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      minColumns = preferredColumns = constraintCount_;
      break;
    case Constraint::FixedRowCount:
      minColumns = preferredColumns = CeilDiv(count, constraintCount_);
      break;
    // The minimum stays at one column, while the preferred count aims at a roughly square grid: 7
    // children give 3 columns.
    case Constraint::Flexible:
      preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
      break;
  }
  float padding = GetPadding().Horizontal();
  float pitch = cellSize_.x + spacing_.x;
  // One spacing is taken off because n columns have n - 1 gaps: 3 columns of 100 spaced by 10 with
  // padding 20 make 340. The -1 states no flexible size.
  SetLayoutInputForAxis(padding + pitch * static_cast<float>(minColumns) - spacing_.x,
                        padding + pitch * static_cast<float>(preferredColumns) - spacing_.x, -1,
                        layout::kHorizontal);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
  int count = static_cast<int>(RectChildren().size());
  int rows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      rows = CeilDiv(count, constraintCount_);
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      break;
    case Constraint::Flexible: {
      // Uses the actual width rather than the preferred column count, so a narrower grid wraps
      // into more rows and asks for more height.
      int columns = CellsThatFit(rect().Size().x - GetPadding().Horizontal(), cellSize_.x, spacing_.x);
      rows = CeilDiv(count, columns);
      break;
    }
  }
  float height = GetPadding().Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
  SetLayoutInputForAxis(height, height, -1, layout::kVertical);
}

void GridLayoutGroup::SetLayoutHorizontal() {
  // Cells are sized here and placed in the vertical pass, once the rectangle's height is known.
  for (Node* child : RectChildren()) {
    RectTransform& r = child->rect();
    // Both anchors share the upper left point, so the parent's size does not stretch the cell.
    r.SetAnchors({0, 1}, {0, 1});
    r.SetSizeDelta(cellSize_);
  }
}

void GridLayoutGroup::SetLayoutVertical() {
  const auto& children = RectChildren();
  int count = static_cast<int>(children.size());
  // The clamps below need an upper bound of at least 1, which an empty grid would not give.
  if (count == 0) return;
  Vec2 size = rect().Size();
  int columns = 1, rows = 1;
  switch (constraint_) {
    case Constraint::FixedColumnCount:
      columns = constraintCount_;
      rows = CeilDiv(count, columns);
      break;
    case Constraint::FixedRowCount:
      rows = constraintCount_;
      columns = CeilDiv(count, rows);
      break;
    case Constraint::Flexible:
      columns = CellsThatFit(size.x - GetPadding().Horizontal(), cellSize_.x, spacing_.x);
      rows = CellsThatFit(size.y - GetPadding().Vertical(), cellSize_.y, spacing_.y);
      break;
  }
  int perLine;  // cells along the start axis before the next line begins
  int usedColumns, usedRows;
  if (startAxis_ == Axis::Horizontal) {
    perLine = columns;
    // Counts only columns that children occupy, so 2 children in a 5-column grid form a block 2
    // cells wide and are aligned as such.
    usedColumns = std::clamp(columns, 1, count);
    usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
  } else {
    perLine = rows;
    usedRows = std::clamp(rows, 1, count);
    usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
  }
  float blockWidth =
      static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x;
  float blockHeight =
      static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y;
  float startX = StartOffset(layout::kHorizontal, blockWidth);
  float startY = StartOffset(layout::kVertical, blockHeight);
  bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
  bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    // With 3 cells per line, child 5 lands at column 2, row 1 when filling rows, and at column 1,
    // row 2 when filling columns.
    int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
    int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
    // Mirrors the index within the used cells, so with 3 used columns the first child goes to
    // column 2.
    if (fromRight) x = usedColumns - 1 - x;
    if (fromBottom) y = usedRows - 1 - y;
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], layout::kHorizontal,
                      startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
    SetChildAlongAxis(*children[static_cast<std::size_t>(i)], layout::kVertical,
                      startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
  }
}

}  // namespace engine
