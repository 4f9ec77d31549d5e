/*
 * Builds small node trees with layout groups and size fitters on a test canvas, runs frames and
 * compares where the children end up. Expected boxes are measured from the group's top-left with y
 * down, so a case can be worked out by hand from padding, spacing and the children's wishes. Later
 * tests also read the rebuilder's running count of passes before and after a change, which shows
 * whether a frame laid anything out. Since that count keeps growing, the tests compare it with an
 * earlier reading and not with a fixed number.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "controls_fixture.h"
#include "engine/core/node.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/layout_rebuilder.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/text/text.h"

namespace {

using engine::GridLayoutGroup;
using engine::LayoutElement;
using engine::LayoutGroup;
using engine::Node;
using engine::Rect;
using engine::Vec2;
using uitest::Placed;

// Helpers shared by the layout tests. They work on the fixture's canvas, and nothing is arranged
// until a test runs a frame or forces a rebuild.
class Layout : public uitest::Ui {
 protected:
  // A group's node of the given size in the middle of the canvas.
  Node& Container(Vec2 size) {
    Node& node = Canvas().AddChild("group");
    node.rect().SetSizeDelta(size);
    return node;
  }
  // Adds a child whose wishes come from a LayoutElement instead of from a picture or text. The -1
  // defaults mean that nothing is asked for: a child with flexible height -1 gets no share of the
  // spare room in the vertical test.
  static Node& Element(Node& parent, Vec2 preferred, Vec2 min = {-1, -1}, Vec2 flexible = {-1, -1}) {
    // The count is read before the child is added, so the names run child0, child1 and so on.
    Node& child = parent.AddChild("child" + std::to_string(parent.ChildCount()));
    auto& e = child.Add<LayoutElement>();
    e.SetPreferredWidth(preferred.x);
    e.SetPreferredHeight(preferred.y);
    e.SetMinWidth(min.x);
    e.SetMinHeight(min.y);
    e.SetFlexibleWidth(flexible.x);
    e.SetFlexibleHeight(flexible.y);
    return child;
  }
  // Inactive children are left out, so an index into the result can differ from the child's index
  // in the parent.
  static std::vector<Rect> Boxes(const Node& parent) {
    std::vector<Rect> out;
    for (auto& child : parent.children())
      if (child->ActiveInHierarchy()) out.push_back(Placed(*child));
    return out;
  }
};

// The size check must come first and be fatal, or the loop could read past the end of the shorter
// list. It ends just this helper, so the calling test goes on. The tolerance lets the expected
// boxes be written with rounded thirds such as 33.333.
void ExpectBoxes(const std::vector<Rect>& actual, const std::vector<Rect>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_NEAR(actual[i].x, expected[i].x, 0.01) << "box " << i;
    EXPECT_NEAR(actual[i].y, expected[i].y, 0.01) << "box " << i;
    EXPECT_NEAR(actual[i].width, expected[i].width, 0.01) << "box " << i;
    EXPECT_NEAR(actual[i].height, expected[i].height, 0.01) << "box " << i;
  }
}

// Rows of three children that want 50, 60 and 70 wide and 40 high, in a group 300 x 100.
struct RowCase {
  const char* name;
  // Runs after the children have been added and before the first frame, so it changes a group that
  // starts with default settings.
  std::function<void(engine::HorizontalLayoutGroup&)> setUp;
  float width;
  std::vector<Rect> expected;  // from the group's top-left, y down
};

TEST_F(Layout, HorizontalGroupArrangesItsChildren) {
  // By default the children fill the row: 300 - 180 = 120 spare gives 40 more to each, hence 90,
  // 100 and 110. In the squeezed case the minimums take 60 of the 100, and the 40 left covers a
  // third of the 120 between minimum and preferred widths: 20 + 30/3 = 30, 20 + 40/3 = 33.333 and
  // 20 + 50/3 = 36.667.
  std::vector<RowCase> cases{
      {"spare room is shared out by force expand",
       [](auto&) {},
       300,
       {{0, 0, 90, 100}, {90, 0, 100, 100}, {190, 0, 110, 100}}},
      {"preferred sizes centred, with padding and spacing",
       [](auto& g) {
         // With both expansions off the children keep 50, 60 and 70. They need 5 + 180 + 2 x 10 =
         // 205 of 300, so half of the spare 95 goes in front and the first starts at 5 + 47.5 =
         // 52.5. Down the row it is (100 - 40) / 2 = 30.
         g.SetChildForceExpandWidth(false);
         g.SetChildForceExpandHeight(false);
         g.SetSpacing(10);
         g.SetPadding({.left = 5});
         g.SetChildAlignment(LayoutGroup::Alignment::MiddleCenter);
       },
       300,
       {{52.5f, 30, 50, 40}, {112.5f, 30, 60, 40}, {182.5f, 30, 70, 40}}},
      {"lower right alignment",
       [](auto& g) {
         g.SetChildForceExpandWidth(false);
         g.SetChildForceExpandHeight(false);
         // The spare room all lies before the children: 300 - 180 = 120 on the left and 100 - 40 =
         // 60 above.
         g.SetChildAlignment(LayoutGroup::Alignment::LowerRight);
       },
       300,
       {{120, 60, 50, 40}, {170, 60, 60, 40}, {230, 60, 70, 40}}},
      {"too little room squeezes towards the minimum sizes",
       [](auto& g) { g.SetChildForceExpandWidth(false); },
       100,
       {{0, 0, 30, 100}, {30, 0, 33.333f, 100}, {63.333f, 0, 36.667f, 100}}},
      {"sizes are kept when the group does not control them, each in its share of the room",
       [](auto& g) {
         // Force expand is still on, so the slots are 90, 100 and 110 wide as in the first case.
         // The children keep their own widths and sit centred in them, 20 from each slot's left
         // edge.
         g.SetChildControlWidth(false);
         g.SetChildControlHeight(false);
         g.SetChildAlignment(LayoutGroup::Alignment::UpperCenter);
       },
       300,
       {{20, 0, 50, 10}, {110, 0, 60, 10}, {210, 0, 70, 10}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    Node& group = Container({c.width, 100});
    auto& g = group.Add<engine::HorizontalLayoutGroup>();
    // The node's own height of 10 differs from the preferred 40, so a result shows which of the
    // two was used. The own size counts in the case where the group controls neither side.
    for (float w : {50.0f, 60.0f, 70.0f}) Element(group, {w, 40}, {20, 10}).rect().SetSizeDelta({w, 10});
    c.setUp(g);
    Frame();
    ExpectBoxes(Boxes(group), c.expected);
    // Removes the group at once, so the next case starts without it on the canvas.
    Node::DestroyImmediate(group);
  }
}

// Children without flexible height keep their preferred 50, and the others split what is left by
// their weights. Width expansion stays on, so a preferred width of 0 still fills the 100 - 20 = 80
// between the paddings.
TEST_F(Layout, VerticalGroupStacksFromTheTopAndSharesByFlexibleSize) {
  Node& group = Container({100, 300});
  auto& g = group.Add<engine::VerticalLayoutGroup>();
  g.SetChildForceExpandHeight(false);
  g.SetSpacing(10);
  g.SetPadding({.left = 10, .right = 10, .top = 20, .bottom = 20});
  Element(group, {0, 50});
  Element(group, {0, 50}, {-1, -1}, {-1, 1});
  Element(group, {0, 50}, {-1, -1}, {-1, 3});
  // An ignored child takes neither room nor spacing, which is why there are just two gaps to
  // subtract. Its odd size of 7 x 7 would give away a group that touched it.
  Node& ignored = Element(group, {0, 50});
  ignored.Get<LayoutElement>()->SetIgnoreLayout(true);
  ignored.rect().SetSizeDelta({7, 7});
  // The inactive child must not take room either. Boxes skips it, which leaves the ignored child
  // as the last box.
  Element(group, {0, 50}).SetActive(false);
  Frame();
  // 300 - 40 padding - 20 spacing - 150 preferred = 90 to share, 1 : 3.
  auto boxes = Boxes(group);
  boxes.pop_back();  // the ignored child, left as it was
  // The weights 1 and 3 turn the 90 into 22.5 and 67.5, so the heights are 72.5 and 117.5. The
  // last child ends at 162.5 + 117.5 = 280, right above the bottom padding.
  ExpectBoxes(boxes, {{10, 20, 80, 50}, {10, 80, 80, 72.5f}, {10, 162.5f, 80, 117.5f}});
  EXPECT_EQ(ignored.rect().Size(), (Vec2{7, 7}));
}

struct GridCase {
  const char* name;
  std::function<void(GridLayoutGroup&)> setUp;
  std::vector<Vec2> cells;  // top-left corners, from the group's top-left, y down
};

TEST_F(Layout, GridFillsCellsFromItsCornerAlongItsAxis) {
  std::vector<GridCase> cases{
      {"as many columns as fit", [](auto&) {}, {{0, 0}, {110, 0}, {220, 0}, {0, 110}, {110, 110}}},
      {"fixed column count",
       [](auto& g) {
         g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
         g.SetConstraintCount(2);
       },
       {{0, 0}, {110, 0}, {0, 110}, {110, 110}, {0, 220}}},
      {"fixed column count from the lower right, centred",
       [](auto& g) {
         g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
         g.SetConstraintCount(2);
         // Two columns are 210 wide, so centring leaves 55 on each side, while three rows fill the
         // 320 exactly. Starting in the lower right, the first cell is at 55 + 110 = 165 and 220;
         // filling then goes left and up, and the fifth cell stands alone at the top right.
         g.SetStartCorner(GridLayoutGroup::Corner::LowerRight);
         g.SetChildAlignment(LayoutGroup::Alignment::MiddleCenter);
       },
       {{165, 220}, {55, 220}, {165, 110}, {55, 110}, {165, 0}}},
      {"fixed row count, column by column",
       [](auto& g) {
         g.SetConstraint(GridLayoutGroup::Constraint::FixedRowCount);
         g.SetConstraintCount(2);
         g.SetStartAxis(GridLayoutGroup::Axis::Vertical);
       },
       {{0, 0}, {0, 110}, {110, 0}, {110, 110}, {220, 0}}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Three cells of 100 with two gaps of 10 fit into 320 exactly, so a fit test that is off by a
    // little would drop a column.
    Node& group = Container({320, 320});
    auto& g = group.Add<GridLayoutGroup>();
    g.SetSpacing({10, 10});
    // The grid has to replace this size with its cell size of 100 x 100, which the test leaves at
    // the default.
    for (int i = 0; i < 5; ++i) Box(group, "cell", {7, 7});
    c.setUp(g);
    Frame();
    std::vector<Rect> expected;
    for (Vec2 cell : c.cells) expected.push_back({cell.x, cell.y, 100, 100});
    ExpectBoxes(Boxes(group), expected);
    Node::DestroyImmediate(group);
  }
}

TEST_F(Layout, FitterSizesANodeToWhatItsGroupOrPictureWants) {
  // A column of rows; each row lines up pictures of their sprite's size.
  auto& atlas = engine::sprites::AddAtlas("layout-test");
  // The sprite must be in the atlas before the rows below ask for it by name.
  atlas.sprites().push_back({.name = "star", .size = {30, 45}});
  Node& content = Canvas().AddChild("content");
  // Both anchors lie at one point, so the node's size comes from the fitter and does not follow
  // the canvas.
  content.rect().SetAnchors({0, 1}, {0, 1});
  content.rect().SetPivot({0, 1});
  auto& column = content.Add<engine::VerticalLayoutGroup>();
  column.SetSpacing(10);
  column.SetPadding({.left = 4, .right = 6, .top = 5, .bottom = 5});
  column.SetChildForceExpandHeight(false);
  auto& fitter = content.Add<engine::ContentSizeFitter>();
  fitter.SetHorizontalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  for (int stars : {2, 4}) {
    Node& row = content.AddChild("row");
    auto& line = row.Add<engine::HorizontalLayoutGroup>();
    // Rows have no fitter of their own. The column gives the row of two stars, which wants just 2
    // x 30 + 2 = 62, the same 126 as the wider one.
    line.SetSpacing(2);
    for (int i = 0; i < stars; ++i)
      Box(row, "star", {1, 1}).Get<engine::Image>()->SetSprite(atlas.GetSprite("star"));
  }
  Frame();
  // Widest row: 4 x 30 + 3 x 2 = 126; two rows of 45 with 10 between.
  EXPECT_EQ(content.rect().Size(), (Vec2{4 + 126 + 6, 5 + 45 + 10 + 45 + 5}));
  ExpectBoxes(Boxes(content), {{4, 5, 126, 45}, {4, 60, 126, 45}});

  // The minimum size fit reads the elements' minimum: the pictures have none.
  fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::MinSize);
  Frame();
  EXPECT_EQ(content.rect().Size().y, 5 + 0 + 10 + 0 + 5);
}

TEST_F(Layout, ALabelWantsTheSizeOfItsTextAndItsChangesLayItOutAgain) {
  Node& content = Canvas().AddChild("content");
  auto& column = content.Add<engine::VerticalLayoutGroup>();
  column.SetChildForceExpandHeight(false);
  auto& fitter = content.Add<engine::ContentSizeFitter>();
  fitter.SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  auto& label = content.AddChild("label").Add<engine::Text>();
  label.SetFontSize(20);
  label.SetText("one\ntwo\nthree");
  Frame();
  float threeLines = label.PreferredHeight();
  // Without text layout the label has no height, and the comparisons below would say nothing.
  if (threeLines <= 0) GTEST_SKIP() << "labels are not laid out in this program";
  EXPECT_FLOAT_EQ(content.rect().Size().y, threeLines);
  EXPECT_FLOAT_EQ(label.rect().Size().y, threeLines);
  // Read after the first layout, so the one pass expected below belongs to the text change alone.
  auto passes = engine::LayoutRebuilder::Passes();
  label.SetText("one");
  Frame();
  EXPECT_EQ(engine::LayoutRebuilder::Passes(), passes + 1);
  EXPECT_LT(content.rect().Size().y, threeLines);
  EXPECT_FLOAT_EQ(content.rect().Size().y, label.PreferredHeight());
}

// Each change that alters an arrangement lays it out once, in the next frame; frames without
// changes lay nothing out.
TEST_F(Layout, OnlyFramesWithChangesLayOut) {
  // The group stretches over the holder, so resizing the holder resizes the group without touching
  // it directly.
  Node& holder = Canvas().AddChild("holder");
  holder.rect().SetSizeDelta({300, 100});
  Node& group = holder.AddChild("group");
  group.rect().Stretch();
  auto& row = group.Add<engine::HorizontalLayoutGroup>();
  row.SetChildForceExpandWidth(false);
  for (int i = 0; i < 3; ++i) Element(group, {50, 40});
  Frame();
  auto passes = engine::LayoutRebuilder::Passes();
  Frame(3);
  // Three idle frames must add no pass at all.
  EXPECT_EQ(engine::LayoutRebuilder::Passes(), passes);

  struct Change {
    const char* name;
    std::function<void()> make;
    float lastRight;  // the right edge of the last active child afterwards
  };
  // The changes build on one another, so their order matters. Three children of 50 end at 150; a
  // fourth of 20 makes 170, hiding a 50 gives 120, and widening the fourth to 30 gives 180. Three
  // gaps of 5 then give 195.
  std::vector<Change> changes{
      {"a child is added", [&] { Element(group, {20, 40}); }, 170},
      {"a child is deactivated", [&] { group.Child(0).SetActive(false); }, 120},
      {"a child is activated", [&] { group.Child(0).SetActive(true); }, 170},
      {"a child wants another size", [&] { group.Child(3).Get<LayoutElement>()->SetPreferredWidth(30); },
       180},
      {"the group's spacing changes", [&] { row.SetSpacing(5); }, 195},
      {"the group's own size changes through its stretched anchors",
       [&] {
         // Two changes in one frame still cost a single pass. From here on the row is aligned to
         // the right edge of a 400 wide group, so the last child ends at 400 whatever happens to
         // the others.
         holder.rect().SetSizeDelta({400, 100});
         row.SetChildAlignment(LayoutGroup::Alignment::UpperRight);
       },
       400},
      {"a child moves", [&] { group.Child(3).SetAsFirstSibling(); }, 400},
      {"a child is destroyed", [&] { group.Child(0).Destroy(); }, 400},
      {"a child leaves for another parent", [&] { group.Child(0).SetParent(holder); }, 400},
  };
  for (auto& change : changes) {
    SCOPED_TRACE(change.name);
    passes = engine::LayoutRebuilder::Passes();
    change.make();
    Frame();
    EXPECT_EQ(engine::LayoutRebuilder::Passes(), passes + 1);
    // A second frame shows that the layout did not itself ask for another one.
    Frame();
    EXPECT_EQ(engine::LayoutRebuilder::Passes(), passes + 1);
    auto boxes = Boxes(group);
    // Must be fatal, since back() on an empty vector is undefined.
    ASSERT_FALSE(boxes.empty());
    EXPECT_NEAR(boxes.back().XMax(), change.lastRight, 0.01);
  }
  // Four children, less the destroyed one and the one moved to the holder.
  EXPECT_EQ(group.ChildCount(), 2u);
}

TEST_F(Layout, ImmediateRebuildLaysOutNowAndLeavesNothingForTheFrame) {
  Node& group = Container({300, 100});
  group.Add<engine::HorizontalLayoutGroup>().SetChildForceExpandWidth(false);
  Node& first = Element(group, {50, 40});
  Frame();
  // Both changes would cause a pass in the next frame. The forced rebuild has to serve them and
  // cancel that pass.
  Element(group, {60, 40});
  first.Get<LayoutElement>()->SetPreferredWidth(80);
  engine::LayoutRebuilder::ForceRebuildImmediate(group);
  ExpectBoxes(Boxes(group), {{0, 0, 80, 100}, {80, 0, 60, 100}});
  // Read after the forced rebuild, so the test does not depend on whether that one is counted.
  auto passes = engine::LayoutRebuilder::Passes();
  Frame();
  EXPECT_EQ(engine::LayoutRebuilder::Passes(), passes);
}

}  // namespace
