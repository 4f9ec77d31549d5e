/*
 * Turns a small list of nodes as the content scrolls. Initialize clones the template until the
 * view is covered, binds the nodes from entry 0 and resets the scroll; LateUpdate then measures
 * the content's position against scrollDiff_ and has StepForward or StepBackward move nodes
 * between the ends. Three pieces of state change together: itemList_ is in display order, its
 * front shows currentNodeIdx_, and scrollDiff_ goes down one pitch for each line stepped forward.
 */
#include "ui/widgets/recycle_grid_layout.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/layout/layout_rebuilder.h"

namespace {
using engine::Vec2;
}

RecycleGridLayout::Direction RecycleGridLayout::scrollDirection() const {
  switch (layout) {
    case Layout::Horizontal:
      return Direction::Horizontal;
    case Layout::Vertical:
      return Direction::Vertical;
    case Layout::Grid:
      break;
  }
  return direction;
}

// A pitch of 0 or less would keep the loops of LateUpdate from ending, and GetCreateNodeCount
// divides by it.
bool RecycleGridLayout::Valid() const {
  return nodeSize() + nodeSpacing() > 0 && (layout != Layout::Grid || columnNum >= 1);
}

// Content moves up, to larger y, toward later entries but left, to smaller x; negating y lets
// LateUpdate use the same comparisons for both axes.
float RecycleGridLayout::scrollPos() const {
  return scrollDirection() == Direction::Vertical ? -anchoredPos().y : anchoredPos().x;
}

Vec2 RecycleGridLayout::NodeAnchor() const {
  return scrollDirection() == Direction::Vertical ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
}

Vec2 RecycleGridLayout::LayoutHorizontal(int index) const {
  return {padding.x + size.x / 2 + static_cast<float>(index) * (size.x + spacing.x), 0};
}

Vec2 RecycleGridLayout::LayoutVertical(int index) const {
  return {0, -size.y / 2 - padding.x - static_cast<float>(index) * (size.y + spacing.y)};
}

// The index may be negative, so the line is floored and the remainder brought back into range:
// with 3 columns, index -1 gives line -1, cell 2. Cells are centred across the scroll axis: at a
// pitch of 120 they stand 120 apart around 0.
Vec2 RecycleGridLayout::LayoutGrid(int index) const {
  if (columnNum < 1) return {};
  auto columns = static_cast<float>(columnNum);
  float line = std::floor(static_cast<float>(index) / columns);
  float cell = static_cast<float>(((index % columnNum) + columnNum) % columnNum);
  Vec2 pitch = size + spacing;
  if (direction == Direction::Vertical)
    return {-pitch.x * (columns - 1) / 2 + cell * pitch.x, -size.y / 2 - padding.x - line * pitch.y};
  return {padding.x + size.x / 2 + line * pitch.x, pitch.y * (columns - 1) / 2 - cell * pitch.y};
}

Vec2 RecycleGridLayout::GetAnchoredPosition(int index) const {
  switch (layout) {
    case Layout::Horizontal:
      return LayoutHorizontal(index);
    case Layout::Vertical:
      return LayoutVertical(index);
    case Layout::Grid:
      return LayoutGrid(index);
  }
  return {};
}

// Each line counts with a gap after it, and the last gap is taken off: 3 entries of 100 with
// spacing 20 and no padding give 360 - 20 = 340. In a grid, 7 entries in 3 columns take 3 lines.
Vec2 RecycleGridLayout::ContentSize() const {
  auto n = static_cast<float>(Valid() ? dispNodeNum : 0);
  float along = padding.x + padding.y;
  switch (layout) {
    case Layout::Horizontal:
      return {along + n * (size.x + spacing.x) - spacing.x, size.y};
    case Layout::Vertical:
      return {size.x, along + n * (size.y + spacing.y) - spacing.y};
    case Layout::Grid:
      break;
  }
  int columns = std::max(columnNum, 1);
  float rows = std::ceil(n / static_cast<float>(columns));
  auto across = static_cast<float>(columns);
  if (direction == Direction::Vertical)
    return {across * (size.x + spacing.x) - spacing.x, along + rows * (size.y + spacing.y) - spacing.y};
  return {along + rows * (size.x + spacing.x) - spacing.x, across * (size.y + spacing.y) - spacing.y};
}

// A view of 500 at a pitch of 120 needs 5 lines plus one: 6 nodes for a list, 18 for a grid of 3
// columns. Initialize calls this only after Valid, because of the division.
int RecycleGridLayout::GetCreateNodeCount() const {
  if (!scrollRect) return -1;
  engine::Node* viewport = scrollRect->Viewport();
  if (!viewport) return -1;
  Vec2 view = viewport->rect().Size();
  float pitch = nodeSize() + nodeSpacing();
  float length = scrollDirection() == Direction::Vertical ? view.y : view.x;
  return (static_cast<int>(std::ceil(length / pitch)) + 1) * currentColumnNum();
}

void RecycleGridLayout::SetNodeAnchoredPosition(engine::Node& node, int index) {
  node.SetName(std::to_string(index));
  node.rect().SetAnchoredPosition(GetAnchoredPosition(index));
}

void RecycleGridLayout::Bind(engine::Node& node, int index) {
  SetNodeAnchoredPosition(node, index);
  onDispNode.Invoke(index, &node);
}

// Anchors and pivot go to the edge where the first entry stands, so position 0 means the start, as
// LateUpdate's thresholds assume.
void RecycleGridLayout::ResetScroll() {
  if (scrollDirection() == Direction::Horizontal) {
    rect().SetAnchors({0, 0}, {0, 1});
    rect().SetPivot({0, 0.5f});
  } else {
    rect().SetAnchors({0, 1}, {1, 1});
    rect().SetPivot({0.5f, 1});
  }
  rect().SetAnchoredPosition({0, 0});
}

void RecycleGridLayout::SetDirty() {
  if (IsActiveAndEnabled()) engine::LayoutRebuilder::MarkForRebuild(node());
}

void RecycleGridLayout::Initialize() {
  if (!scrollRect) scrollRect = node().GetInParent<engine::ScrollRect>();
  if (scrollRect) {
    scrollRect->SetHorizontal(scrollDirection() == Direction::Horizontal);
    scrollRect->SetVertical(scrollDirection() == Direction::Vertical);
    scrollRect->SetContent(&node());
    scrollRect->StopMovement();
  }
  SetDirty();
  if (!Valid()) {
    engine::log::Error(
        "The list '{}' needs a pitch above 0 along its scroll axis and a grid at least one column",
        node().Path());
    if (baseNode) baseNode->SetActive(false);
    for (engine::Node* item : itemList_) item->SetActive(false);
    return;
  }
  if (!baseNode) {
    engine::log::Error("The list '{}' has no node to copy", node().Path());
    return;
  }
  baseNode->SetActive(true);
  // Zero or negative when enough nodes exist or there is no view; no copy is made then, and
  // surplus nodes stay in the list and are bound too.
  int needed = GetCreateNodeCount() - static_cast<int>(itemList_.size());
  for (int i = 0; i < needed; ++i) {
    engine::Node& copy = engine::Node::Clone(*baseNode, node());
    copy.SetName(std::to_string(itemList_.size() + 1));
    copy.rect().SetAnchors(NodeAnchor(), NodeAnchor());
    copy.rect().SetSizeDelta(size);
    copy.rect().SetPivot({0.5f, 0.5f});
    itemList_.push_back(&copy);
    copy.SetActive(true);
  }
  int count = static_cast<int>(itemList_.size());
  for (int i = 0; i < count; ++i) {
    engine::Node* item = itemList_.front();
    itemList_.pop_front();
    Bind(*item, i);
    itemList_.push_back(item);
  }
  baseNode->SetActive(false);
  // Both go back to 0 along with the position; otherwise the next LateUpdate would measure a false
  // distance and turn the nodes.
  currentNodeIdx_ = 0;
  scrollDiff_ = 0;
  ResetScroll();
}

void RecycleGridLayout::CallOnDispNode() {
  int i = 0;
  for (engine::Node* item : itemList_) onDispNode.Invoke(currentNodeIdx_ + i++, item);
}

// The list must not be empty, which LateUpdate checks. With 6 nodes and 8 moves the list turns by
// 2 and the index grows by 8, the order that 8 single moves would leave.
void RecycleGridLayout::StepForward(int lines) {
  auto count = static_cast<int>(itemList_.size());
  int moves = lines * currentColumnNum();
  if (moves > count) {
    // A jump past the whole set: every node shows one of the last entries reached, so the set is
    // turned and bound once instead of line by line.
    int turn = moves % count;
    for (int i = 0; i < turn; ++i) {
      itemList_.push_back(itemList_.front());
      itemList_.pop_front();
    }
    currentNodeIdx_ += moves;
    BindAll();
    return;
  }
  for (int m = 0; m < moves; ++m) {
    engine::Node* item = itemList_.front();
    itemList_.pop_front();
    itemList_.push_back(item);
    Bind(*item, currentNodeIdx_ + count);
    ++currentNodeIdx_;
  }
}

void RecycleGridLayout::StepBackward(int lines) {
  auto count = static_cast<int>(itemList_.size());
  int moves = lines * currentColumnNum();
  if (moves > count) {
    int turn = moves % count;
    for (int i = 0; i < turn; ++i) {
      itemList_.push_front(itemList_.back());
      itemList_.pop_back();
    }
    currentNodeIdx_ -= moves;
    BindAll();
    return;
  }
  for (int m = 0; m < moves; ++m) {
    // Lowered before the bind, since the node takes the index before the present first one; a pull
    // past the start makes it negative.
    --currentNodeIdx_;
    engine::Node* item = itemList_.back();
    itemList_.pop_back();
    itemList_.push_front(item);
    Bind(*item, currentNodeIdx_);
  }
}

void RecycleGridLayout::BindAll() {
  int i = 0;
  for (engine::Node* item : itemList_) Bind(*item, currentNodeIdx_ + i++);
}

// With size 100, spacing 20 and no padding, a line leaves at -110 and returns at 10. The two
// limits are one pitch apart, so a forward step never sets off a backward one. At position -250,
// two steps bring scrollDiff_ to -240 and leave a remainder of -10.
void RecycleGridLayout::LateUpdate() {
  if (itemList_.empty() || !Valid()) return;
  const float pitch = nodeSize() + nodeSpacing();
  const float position = scrollPos();
  // The first line has left the view by half a spacing.
  const float leaveAt = -(padding.x + nodeSize() + nodeSpacing() / 2);
  int forward = 0;
  while (position - scrollDiff_ < leaveAt) {
    scrollDiff_ -= pitch;
    ++forward;
  }
  if (forward > 0) StepForward(forward);
  // The line before the first has come within half a spacing of the view.
  const float enterAt = nodeSpacing() / 2 - padding.x;
  int backward = 0;
  while (position - scrollDiff_ > enterAt) {
    scrollDiff_ += pitch;
    ++backward;
  }
  if (backward > 0) StepBackward(backward);
}

// Moves only the content; LateUpdate turns the nodes to match. Entry 10 of a vertical list with
// size 100 and spacing 20 stands at -1250, so a view of 500 needs y = 1250 - 250 = 1000. Entry 0
// gives -200, clamped to 0.
void RecycleGridLayout::AdjustScroll(int index) {
  if (!scrollRect || !scrollRect->Viewport()) return;
  scrollRect->StopMovement();
  Vec2 position = anchoredPos();
  Vec2 view = scrollRect->Viewport()->rect().Size();
  Vec2 entry = GetAnchoredPosition(index);
  bool clamp = scrollRect->GetMovementType() != engine::ScrollRect::MovementType::Unrestricted;
  if (scrollDirection() == Direction::Vertical) {
    float y = -(view.y / 2) - entry.y;
    float end = PreferredHeight() - view.y;
    if (clamp) {
      if (y < 0)
        y = 0;
      else if (y > end)
        y = end;
    }
    position.y = y;
  } else {
    float x = view.x / 2 - entry.x;
    float end = -(PreferredWidth() - view.x);
    if (clamp) {
      if (x > 0)
        x = 0;
      else if (x < end)
        x = end;
    }
    position.x = x;
  }
  SetAnchoredPos(position);
}
