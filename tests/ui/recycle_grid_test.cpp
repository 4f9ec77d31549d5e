/*
 * Checks a scrolling list that shows many entries with a few nodes, moving those nodes along as
 * the view scrolls. Each test builds a view with Make, sets what it needs, calls Initialize, then
 * scrolls and compares three things: the indexes passed to the callback, the index each node now
 * shows, and the node positions. Make leaves Initialize to the test, because the settings have to
 * be in place before it.
 */
#include <map>

#include "engine/controls/scroll_rect.h"
#include "engine/draw/image.h"
#include "engine/layout/content_size_fitter.h"
#include "ui/widgets/recycle_grid_layout.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using Layout = RecycleGridLayout::Layout;

class Recycling : public uitest::UiTest {
 protected:
  // A scroll view whose viewport is 300 wide and viewHeight high, with a list of 80-unit nodes 20
  // apart (a pitch of 100).
  RecycleGridLayout& Make(int entries, float viewHeight, Layout layout = Layout::Vertical, int columns = 1) {
    Node& canvas = OpenCanvas();
    Node& view = canvas.AddChild("view");
    view.rect().SetSizeDelta({300, viewHeight});
    scroll = &view.Add<engine::ScrollRect>();
    view.Add<engine::Image>();
    Node& viewport = view.AddChild("viewport");
    viewport.rect().Stretch();
    viewport.Add<engine::RectMask2D>();
    scroll->SetViewport(&viewport);
    content = &viewport.AddChild("content");
    auto& list = content->Add<RecycleGridLayout>();
    auto& fitter = content->Add<engine::ContentSizeFitter>();
    // The fitter turns the list's preferred height into the content's size, which takes effect
    // when a frame runs.
    fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
    list.layout = layout;
    list.direction = RecycleGridLayout::Direction::Vertical;
    list.columnNum = columns;
    list.size = {80, 80};
    list.spacing = {20, 20};
    list.baseNode = &Template(*content, "row", [](Node& n) { n.Add<engine::Image>(); });
    list.dispNodeNum = entries;
    // The callback plays the owner's part: the list also hands out indexes outside 0 to
    // dispNodeNum - 1, and hiding those nodes is left to this code.
    list.onDispNode.Add([this, &list](int index, Node* node) {
      calls.push_back(index);
      shown[node] = index;
      node->SetActive(index >= 0 && index < list.dispNodeNum);
    });
    return list;
  }
  void ScrollTo(float y) {
    content->rect().SetAnchoredPosition({0, y});
    // The list notices the new position during the frame, so the callbacks have come by the time
    // this returns.
    Frame();
  }
  // What each live node shows, in display order.
  std::vector<int> Shown(const RecycleGridLayout& list) {
    std::vector<int> indexes;
    for (Node* n : list.itemList()) {
      indexes.push_back(shown[n]);
      // A node is renamed to its index on each rebind, so a stale name would show a missed one.
      EXPECT_EQ(n->Name(), std::to_string(shown[n]));
    }
    return indexes;
  }
  engine::ScrollRect* scroll = nullptr;
  Node* content = nullptr;
  // The indexes in the order they were handed out; tests clear it to see only what one action
  // caused.
  std::vector<int> calls;
  std::map<Node*, int> shown;
};

TEST_F(Recycling, AShortListMakesNodesForTheWholeViewAndTheOwnerHidesTheSurplus) {
  auto& list = Make(3, 500);
  list.Initialize();
  // A view of 500 holds 5 nodes at a pitch of 100, and one more covers the part-shown line; the 3
  // entries do not lower this.
  EXPECT_EQ(list.itemList().size(), 6u);
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  int active = 0;
  for (Node* n : list.itemList()) active += n->ActiveSelf();
  EXPECT_EQ(active, 3);
  EXPECT_FALSE(list.baseNode->ActiveSelf());
  // Positions are node centres, so the first lies half of 80 below the top edge.
  EXPECT_EQ(list.itemList().front()->rect().AnchoredPosition(), Vec2(0, -40));
  EXPECT_EQ((*std::next(list.itemList().begin()))->rect().AnchoredPosition(), Vec2(0, -140));
  Frame();
  EXPECT_FLOAT_EQ(content->rect().Size().y, 3 * 100 - 20);  // reported to the layout system
  EXPECT_TRUE(scroll->Vertical());
  EXPECT_FALSE(scroll->Horizontal());
}

TEST_F(Recycling, ScrollingMovesTheNodeThatLeftOneEndToTheOther) {
  auto& list = Make(50, 500);
  list.Initialize();
  std::size_t children = content->ChildCount();
  calls.clear();
  ScrollTo(85);  // within half a spacing past the first node: nothing yet
  EXPECT_TRUE(calls.empty());
  // The step comes at 80 + 10 = 90, the node's size plus half the spacing: 85 is short of it and
  // 95 is past it. Node 0 then goes to the end and shows 6.
  ScrollTo(95);
  EXPECT_EQ(calls, (std::vector<int>{6}));
  EXPECT_EQ(list.currentNodeIdx(), 1);
  EXPECT_EQ(Shown(list), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  ScrollTo(85);
  EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // A pull above the start hands out -1 once it passes half a spacing.
  calls.clear();
  ScrollTo(-15);
  EXPECT_EQ(calls, (std::vector<int>{-1}));

  // A long jump rebinds every node once and still ends where stepping would.
  calls.clear();
  ScrollTo(3000.5f);
  // With the switch to entry k at 100k - 10, the position 3000.5 lies between 2990 and 3090, so 30
  // comes first.
  EXPECT_EQ(Shown(list), (std::vector<int>{30, 31, 32, 33, 34, 35}));
  // Six calls, not one for each line passed, since each node is bound only to its final index.
  EXPECT_EQ(calls.size(), 6u);
  for (Node* n : list.itemList()) EXPECT_EQ(n->rect().AnchoredPosition(), list.GetAnchoredPosition(shown[n]));
  ScrollTo(2700.5f);
  EXPECT_EQ(Shown(list), (std::vector<int>{27, 28, 29, 30, 31, 32}));
  EXPECT_EQ(content->ChildCount(), children);  // scrolling makes no node

  list.CallOnDispNode();
  EXPECT_EQ(calls.back(), 32);
}

TEST_F(Recycling, GridStepsAWholeLineAtATimeAroundItsCentre) {
  auto& list = Make(30, 500, Layout::Grid, 3);
  list.Initialize();
  // Six lines, as in the plain list, times 3 columns.
  EXPECT_EQ(list.itemList().size(), 18u);
  EXPECT_EQ(list.GetAnchoredPosition(0), Vec2(-100, -40));
  EXPECT_EQ(list.GetAnchoredPosition(5), Vec2(100, -140));
  // A negative index rounds down to its line, so -1 is the last cell of the line above the first:
  // y is -40 + 100.
  EXPECT_EQ(list.GetAnchoredPosition(-1), Vec2(100, 60));  // line -1, cell 2
  calls.clear();
  ScrollTo(95);
  // The index counts entries, not lines, so one step of the grid adds 3.
  EXPECT_EQ(list.currentNodeIdx(), 3);
  EXPECT_EQ(calls, (std::vector<int>{18, 19, 20}));
  EXPECT_FLOAT_EQ(list.PreferredHeight(), 10 * 100 - 20);
  EXPECT_FLOAT_EQ(list.PreferredWidth(), 3 * 100 - 20);
}

TEST_F(Recycling, InitializeAgainReturnsToTheStartAndOnlyEverAddsNodes) {
  auto& list = Make(50, 500);
  list.Initialize();
  ScrollTo(550);
  calls.clear();
  list.Initialize();
  EXPECT_EQ(content->rect().AnchoredPosition(), Vec2(0, 0));
  EXPECT_EQ(calls, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  scroll->node().rect().SetSizeDelta({300, 700});
  list.Initialize();
  // 700 / 100 + 1 = 8 nodes. The smaller view below would need 3, but the nodes already made are
  // kept.
  EXPECT_EQ(list.itemList().size(), 8u);
  scroll->node().rect().SetSizeDelta({300, 200});
  list.Initialize();
  EXPECT_EQ(list.itemList().size(), 8u);
}

TEST_F(Recycling, AdjustScrollCentresAnEntryWithinTheEnds) {
  auto& list = Make(50, 500);
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  list.Initialize();
  list.AdjustScroll(10);
  // Entry 10 has its centre at 10 * 100 + 40 = 1040, less half the view. Entry 0 would give -210
  // and entry 49 would give 4690, so both stop at an end.
  EXPECT_FLOAT_EQ(content->rect().AnchoredPosition().y, 1040 - 250);
  list.AdjustScroll(0);
  EXPECT_FLOAT_EQ(content->rect().AnchoredPosition().y, 0);
  list.AdjustScroll(49);
  EXPECT_FLOAT_EQ(content->rect().AnchoredPosition().y, 4980 - 500);
}

TEST_F(Recycling, HorizontalListLiesAlongTheLeftEdge) {
  auto& list = Make(0, 500, Layout::Horizontal);
  list.padding = {10, 30};
  list.Initialize();
  EXPECT_EQ(content->rect().AnchorMax(), Vec2(0, 1));
  EXPECT_EQ(content->rect().Pivot(), Vec2(0, 0.5f));
  // Left padding 10, half a node 40, then two pitches of 100.
  EXPECT_EQ(list.GetAnchoredPosition(2), Vec2(10 + 40 + 200, 0));
  // No entries give 0 * 100 - 20, to which both paddings are added.
  EXPECT_FLOAT_EQ(list.PreferredWidth(), 10 + 30 - 20);  // an empty list's length
  EXPECT_EQ(list.itemList().size(), 4u);                 // a view 300 wide, and one more
}

TEST_F(Recycling, APitchOfZeroOrAGridWithoutColumnsIsLoggedAndShowsNothing) {
  auto& list = Make(10, 500);
  // A valid first run makes the nodes that the failing second run then has to hide.
  list.Initialize();
  list.size = {80, 0};
  list.spacing = {20, 0};
  list.Initialize();
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "pitch"));
  for (Node* n : list.itemList()) EXPECT_FALSE(n->ActiveSelf());
  ScrollTo(500);  // and scrolling does not spin

  // The log is cleared so that the earlier error cannot satisfy the next check.
  lines.clear();
  auto& grid = Make(10, 500, Layout::Grid, 0);
  grid.Initialize();
  EXPECT_TRUE(Logged(engine::LogLevel::Error, "column"));
  EXPECT_TRUE(grid.itemList().empty());
  EXPECT_FLOAT_EQ(grid.PreferredHeight(), -20);
}

}  // namespace
