#include "ui/widgets/alignment_layout_group.h"

#include <algorithm>

namespace {
constexpr engine::Vec2 kCentre{0.5f, 0.5f};
}

void AlignmentLayoutGroup::OnEnable() {
  engine::LayoutGroup::OnEnable();
  Arrange();
}

void AlignmentLayoutGroup::CalculateLayoutInputHorizontal() {
  engine::LayoutGroup::CalculateLayoutInputHorizontal();
  Arrange();
}

std::vector<engine::Node*> AlignmentLayoutGroup::GetActiveChild() const {
  std::vector<engine::Node*> active;
  for (const auto& child : node().children())
    if (child->ActiveSelf() && !child->IsDestroying()) active.push_back(child.get());
  return active;
}

std::vector<int> AlignmentLayoutGroup::GetCalcedList(int num) const {
  int per = std::max(maxNum, 1);
  int lines = (num - 1) / per + 1;
  int n = num / lines;
  int r = num - lines * n;
  if (r == 0) return std::vector<int>(static_cast<std::size_t>(lines), n);
  Calc longer{n + 1, r}, shorter{n, lines - r};
  std::vector<int> result;
  bool balanced = r == lines / 2 || (lines % 2 == 1 && r == lines / 2 + 1);
  if (!balanced) {
    result.insert(result.end(), static_cast<std::size_t>(longer.count), longer.line);
    result.insert(result.end(), static_cast<std::size_t>(shorter.count), shorter.line);
    return result;
  }
  // Alternate, beginning with the kind that has more lines, and with a long one when even.
  Calc* next = longer.count >= shorter.count ? &longer : &shorter;
  Calc* other = next == &longer ? &shorter : &longer;
  while (longer.count + shorter.count > 0) {
    if (next->count > 0) {
      result.push_back(next->line);
      --next->count;
    }
    std::swap(next, other);
  }
  return result;
}

void AlignmentLayoutGroup::AddTracker(engine::Node& child) {
  driven_.emplace_back(&child);
  auto& r = child.rect();
  r.SetSizeDelta(nodeSize);
  r.SetAnchors(kCentre, kCentre);
  r.SetPivot(kCentre);
}

void AlignmentLayoutGroup::Arrange() {
  driven_.clear();
  std::vector<engine::Node*> children = GetActiveChild();
  for (engine::Node* child : children) AddTracker(*child);
  if (layout == Layout::Horizontal)
    HorizontalArrange(children);
  else
    VerticalArrange(children);
}

void AlignmentLayoutGroup::HorizontalArrange(const std::vector<engine::Node*>& children) {
  std::vector<int> lines = GetCalcedList(static_cast<int>(children.size()));
  engine::Vec2 pitch = nodeSize + spacing;
  auto count = static_cast<float>(lines.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (int k = 0; k < lines[i] && next < children.size(); ++k) {
      float x = (static_cast<float>(k) - static_cast<float>(lines[i] - 1) / 2) * pitch.x;
      float y = ((count - 1) / 2 - static_cast<float>(i)) * pitch.y;
      children[next++]->rect().SetAnchoredPosition({x, y});
    }
}

void AlignmentLayoutGroup::VerticalArrange(const std::vector<engine::Node*>& children) {
  std::vector<int> lines = GetCalcedList(static_cast<int>(children.size()));
  engine::Vec2 pitch = nodeSize + spacing;
  auto count = static_cast<float>(lines.size());
  std::size_t next = 0;
  for (std::size_t i = 0; i < lines.size(); ++i)
    for (int k = 0; k < lines[i] && next < children.size(); ++k) {
      float x = (static_cast<float>(i) - (count - 1) / 2) * pitch.x;
      float y = (static_cast<float>(lines[i] - 1) / 2 - static_cast<float>(k)) * pitch.y;
      children[next++]->rect().SetAnchoredPosition({x, y});
    }
}
