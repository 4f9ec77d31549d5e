// A long list or grid inside a scroll view, shown with a small fixed set of nodes: just enough
// copies of a template to cover the view plus one line. While the view scrolls, the node that has
// left one end moves to the other and its owner is asked to show the entry of its new index. The
// content's full length is reported to the layout system, so the view scrolls over every entry.
#pragma once

#include <list>
#include <unordered_map>

#include "engine/controls/scroll_rect.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/layout/layout.h"

class RecycleGridLayout : public engine::Component,
                          public engine::LayoutSource,
                          public engine::LayoutController {
 public:
  enum class Layout { Horizontal = 0, Vertical = 1, Grid = 2 };
  enum class Direction { Horizontal = 0, Vertical = 1 };
  // The data index and the node that is to show it. The index may lie outside 0 .. dispNodeNum - 1
  // (a pull past either end, a list shorter than the view); the owner hides the node then.
  using DispNodeEvent = engine::Event<int, engine::Node*>;

  engine::ScrollRect* scrollRect = nullptr;  // found above the node by Initialize when not set
  Layout layout = Layout::Horizontal;
  Direction direction = Direction::Horizontal;  // the scroll axis of a grid
  int columnNum = 1;                            // nodes across the scroll axis of a grid
  engine::Vec2 size{100, 100};                  // of a node
  engine::Vec2 spacing{100, 100};               // between neighbouring nodes
  engine::Vec2 padding{};            // along the scroll axis: x before the first line, y after the last
  engine::Node* baseNode = nullptr;  // the template
  int dispNodeNum = 0;               // entries
  DispNodeEvent onDispNode;

  // Builds or rebinds the nodes for dispNodeNum and puts the view back at the start. A pitch of 0
  // or less, or a grid without columns, is logged and shows nothing.
  void Initialize();
  // Shows every live node's entry again (the data changed, not its length).
  void CallOnDispNode();
  // Moves the content so that the entry stands in the middle of the view.
  void AdjustScroll(int index);
  void ResetScroll();
  // Nodes needed to cover the view, or -1 without a scroll view.
  int GetCreateNodeCount() const;
  void SetNodeAnchoredPosition(engine::Node& node, int index);
  engine::Vec2 GetAnchoredPosition(int index) const;
  engine::Vec2 LayoutHorizontal(int index) const;
  engine::Vec2 LayoutVertical(int index) const;
  engine::Vec2 LayoutGrid(int index) const;
  void SetDirty();

  Direction scrollDirection() const;
  int currentColumnNum() const { return layout == Layout::Grid ? columnNum : 1; }
  float nodeSize() const { return scrollDirection() == Direction::Vertical ? size.y : size.x; }
  float nodeSpacing() const { return scrollDirection() == Direction::Vertical ? spacing.y : spacing.x; }
  engine::RectTransform& rect() const { return node().rect(); }
  engine::Vec2 anchoredPos() const { return rect().AnchoredPosition(); }
  void SetAnchoredPos(engine::Vec2 position) { rect().SetAnchoredPosition(position); }
  // Grows more negative as the view moves toward later entries.
  float scrollPos() const;
  int currentNodeIdx() const { return currentNodeIdx_; }
  float scrollDiff() const { return scrollDiff_; }
  // Every live node, in display order: the first shows currentNodeIdx.
  const std::list<engine::Node*>& itemList() const { return itemList_; }

  // The content's length along the scroll axis and its breadth across it; the same for minimum,
  // preferred and flexible.
  float MinWidth() const override { return ContentSize().x; }
  float PreferredWidth() const override { return ContentSize().x; }
  float FlexibleWidth() const override { return ContentSize().x; }
  float MinHeight() const override { return ContentSize().y; }
  float PreferredHeight() const override { return ContentSize().y; }
  float FlexibleHeight() const override { return ContentSize().y; }
  void SetLayoutHorizontal() override {}
  void SetLayoutVertical() override {}

  void LateUpdate() override;

 private:
  bool Valid() const;
  engine::Vec2 NodeAnchor() const;
  engine::Vec2 ContentSize() const;
  void Bind(engine::Node& node, int index);
  void StepForward(int lines);
  void StepBackward(int lines);
  // Places and binds every node at its index in the list.
  void BindAll();

  std::list<engine::Node*> itemList_;
  int currentNodeIdx_ = 0;
  float scrollDiff_ = 0;
};

// The owner's side of onDispNode for a list of rows of one kind: a node given an index beyond the
// entries is hidden; any other gets its row component (looked up once per node) filled with the
// entry, and is shown.
template <class Row>
class RecycleRows {
 public:
  template <class Fill>
  void Show(int index, engine::Node* node, std::size_t entries, Fill&& fill) {
    if (!node) return;
    if (index < 0 || static_cast<std::size_t>(index) >= entries) {
      if (node->ActiveSelf()) node->SetActive(false);
      return;
    }
    Row*& row = rows_[node];
    if (!row) row = node->Get<Row>();
    if (!row) return;
    fill(*row, static_cast<std::size_t>(index));
    if (!node->ActiveSelf()) node->SetActive(true);
  }

 private:
  std::unordered_map<engine::Node*, Row*> rows_;
};
