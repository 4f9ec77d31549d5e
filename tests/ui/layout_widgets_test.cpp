/*
 * Checks how a block's active children are split into lines and placed around its centre, and what
 * makes the block lay itself out again. The split is tested alone on a bare group; the placement
 * tests build a block, step a frame so that the layout runs, then read the children's positions.
 */
#include "ui/widgets/alignment_layout_group.h"
#include "ui/widgets/layout_updater.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

TEST(AlignmentSplit, FewestLinesEvenlyFilledAndBalancedWhereItCanBe) {
  AlignmentLayoutGroup group;
  struct Case {
    int nodes;
    std::vector<int> lines;
  };
  // The line count is the node count divided by maxNum, rounded up. For 11 nodes at 5 a line that
  // is 3 lines, and the short one goes in the middle: 4, 3, 4. For 17 it is 4 lines with one node
  // over, which cannot be mirrored, so the first line takes it.
  const Case cases[] = {{0, {0}},           {5, {5}},           {6, {3, 3}},     {7, {4, 3}},
                        {10, {5, 5}},       {11, {4, 3, 4}},    {13, {4, 5, 4}}, {16, {4, 4, 4, 4}},
                        {17, {5, 4, 4, 4}}, {19, {5, 5, 5, 4}}, {14, {5, 4, 5}}, {22, {6, 5, 6, 5}}};
  for (const auto& c : cases) {
    group.maxNum = c.nodes == 22 ? 6 : 5;
    EXPECT_EQ(group.GetCalcedList(c.nodes), c.lines) << c.nodes;
  }
}

class AlignmentLayout : public uitest::UiTest {
 protected:
  AlignmentLayoutGroup& Make(int active, int inactive) {
    Node& canvas = OpenCanvas();
    Node& block = canvas.AddChild("rewards");
    block.rect().SetSizeDelta({600, 600});
    for (int i = 0; i < active + inactive; ++i) {
      Node& child = block.AddChild("c" + std::to_string(i));
      // A size unlike nodeSize marks the children that the group has not touched.
      child.rect().SetSizeDelta({7, 7});
      if (i >= active) child.SetActive(false);
    }
    auto& group = block.Add<AlignmentLayoutGroup>();
    group.nodeSize = {80, 60};
    group.spacing = {20, 40};
    Frame();
    return group;
  }
  static Vec2 At(const AlignmentLayoutGroup& g, int i) { return g.node().Child(i).rect().AnchoredPosition(); }
};

TEST_F(AlignmentLayout, RowsAreCentredOneAboveTheOtherAndHiddenChildrenAreLeftAlone) {
  auto& group = Make(13, 1);
  // Rows of 4, 5 and 4, 100 apart across and 100 apart down.
  EXPECT_EQ(At(group, 0), Vec2(-150, 100));
  // A row of 4 with a pitch of 80 + 20 spans 300, hence -150 to 150; the row of 5 below spans -200
  // to 200.
  EXPECT_EQ(At(group, 3), Vec2(150, 100));
  EXPECT_EQ(At(group, 4), Vec2(-200, 0));
  EXPECT_EQ(At(group, 8), Vec2(200, 0));
  EXPECT_EQ(At(group, 12), Vec2(150, -100));
  EXPECT_EQ(group.node().Child(0).rect().SizeDelta(), Vec2(80, 60));
  EXPECT_EQ(group.node().Child(13).rect().SizeDelta(), Vec2(7, 7));
  EXPECT_EQ(group.DrivenChildren().size(), 13u);

  group.layout = AlignmentLayoutGroup::Layout::Vertical;
  // Arrange places the children at once, without waiting for a frame.
  group.Arrange();  // columns of 4, 5 and 4 from left to right, each from top to bottom
  EXPECT_EQ(At(group, 0), Vec2(-100, 150));
  EXPECT_EQ(At(group, 4), Vec2(0, 200));
  EXPECT_EQ(At(group, 12), Vec2(100, -150));
}

TEST_F(AlignmentLayout, ANewChildOrAnUpdaterLaysTheBlockOutAgain) {
  auto& group = Make(5, 0);
  EXPECT_EQ(At(group, 0), Vec2(-200, 0));
  group.node().Child(0).rect().SetAnchoredPosition({999, 999});
  group.node().AddChild("extra");
  Frame();
  EXPECT_EQ(At(group, 0), Vec2(-100, 50));  // 6 nodes: two rows of 3

  auto& updater = group.node().parent()->AddChild("updater").Add<LayoutUpdater>();
  updater.layoutGroup = &group;
  updater.node().SetActive(false);
  Frame();
  // Moving a child by hand does not ask for a layout, so the change lasts until the updater
  // becomes active.
  group.node().Child(1).rect().SetAnchoredPosition({5, 5});
  Frame();
  EXPECT_EQ(At(group, 1), Vec2(5, 5));  // nothing told the group
  updater.node().SetActive(true);
  Frame();
  EXPECT_EQ(At(group, 1), Vec2(0, 50));
}

TEST_F(AlignmentLayout, NoActiveChildPlacesNothing) {
  auto& group = Make(0, 2);
  EXPECT_TRUE(group.DrivenChildren().empty());
  EXPECT_EQ(group.node().Child(0).rect().SizeDelta(), Vec2(7, 7));
}

}  // namespace
