/*
 * Checks the helpers that bring an item of a scroll view into place, by a jump or a glide, and the
 * scroll view that snaps to pages. MakeScroller builds the view with its items laid out by plain
 * arithmetic, so the expected offsets can be worked out by hand. The movements run as routines or
 * per-frame updates, so the tests step frames between starting one and reading the position. Page
 * tests also collect the reports of index changes.
 */
#include "engine/draw/image.h"
#include "ui/ui_utility.h"
#include "ui/widgets/scroll_set.h"
#include "ui/widgets/snap_scroll_rect.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::ScrollRect;
using engine::Vec2;
using Movement = ScrollRect::MovementType;

// A view of 300 x 400 over a content that holds items of 300 x itemLength in a column (or a row).
template <class View>
struct Scroller {
  View* scroll = nullptr;
  Node* content = nullptr;
  std::vector<Node*> items;
};

template <class View>
Scroller<View> MakeScroller(Node& canvas, bool vertical, int count, float itemLength) {
  Scroller<View> s;
  Node& view = canvas.AddChild("view");
  view.rect().SetSizeDelta({300, 400});
  s.scroll = &view.Add<View>();
  view.Add<engine::Image>();
  Node& viewport = view.AddChild("viewport");
  viewport.rect().Stretch();
  s.scroll->SetViewport(&viewport);
  s.content = &viewport.AddChild("content");
  auto& r = s.content->rect();
  float length = itemLength * static_cast<float>(count);
  if (vertical) {
    // Anchored and pivoted at the top, the content's y equals the distance scrolled down. In the
    // row below it is the left edge, and x turns negative as the view moves right.
    r.SetAnchors({0, 1}, {1, 1});
    r.SetPivot({0.5f, 1});
    r.SetSizeDelta({0, length});
  } else {
    r.SetAnchors({0, 0}, {0, 1});
    r.SetPivot({0, 0.5f});
    r.SetSizeDelta({length, 0});
  }
  s.scroll->SetContent(s.content);
  s.scroll->SetHorizontal(!vertical);
  s.scroll->SetVertical(vertical);
  // Without inertia the content stays where a drag or a helper leaves it, so positions can be
  // compared exactly.
  s.scroll->SetInertia(false);
  for (int i = 0; i < count; ++i) {
    Node& item = s.content->AddChild("item" + std::to_string(i));
    // The centre of item i: with a length of 150, item 4 lies at 675.
    auto offset = itemLength * (static_cast<float>(i) + 0.5f);
    if (vertical) {
      item.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
      item.rect().SetSizeDelta({300, itemLength});
      item.rect().SetAnchoredPosition({0, -offset});
    } else {
      item.rect().SetAnchors({0, 0.5f}, {0, 0.5f});
      item.rect().SetSizeDelta({itemLength, 400});
      item.rect().SetAnchoredPosition({offset, 0});
    }
    s.items.push_back(&item);
  }
  return s;
}

class ScrollWidgets : public uitest::UiTest {};

TEST_F(ScrollWidgets, VerticalWarpPutsTheItemsTopAtTheViewsTopWithinTheEnds) {
  Node& canvas = OpenCanvas();
  auto s = MakeScroller<ScrollRect>(canvas, true, 10, 150);
  auto& set = canvas.AddChild("scrollSet").Add<ScrollSet>();
  Frame();
  set.StartRoutine(ScrollSet::AdjusVerticalWarpMove(s.scroll, s.items[3]));
  EXPECT_EQ(s.content->rect().AnchoredPosition().y, 0);  // waits one frame first
  Frame();
  // Item 3 has its top at 3 * 150. The movement type is Clamped for this step and goes back to
  // Elastic one frame later.
  EXPECT_FLOAT_EQ(s.content->rect().AnchoredPosition().y, 450);
  EXPECT_EQ(s.scroll->GetMovementType(), Movement::Clamped);
  Frame();
  EXPECT_EQ(s.scroll->GetMovementType(), Movement::Elastic);

  // A section near the end: the list stands at its end instead.
  set.AdjusVerticalWarp(s.scroll, s.items[9]);
  Frames(2);
  // Item 9 has its top at 1350, but 1500 units of content in a view of 400 can scroll only 1100.
  EXPECT_FLOAT_EQ(s.content->rect().AnchoredPosition().y, 1500 - 400);
  EXPECT_FLOAT_EQ(s.scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(ScrollWidgets, HorizontalWarpCentresTheItemAndAScrollGlidesThereAtItsSpeed) {
  Node& canvas = OpenCanvas();
  auto s = MakeScroller<ScrollRect>(canvas, false, 8, 100);
  auto& set = canvas.AddChild("scrollSet").Add<ScrollSet>();
  Frame();
  set.AdjusHorizontalWarp(s.scroll, s.items[0]);  // the first item of the row: the left end
  Frames(2);
  // Centring item 0 would need 50 - 150 = -100, which is before the start, so the row stays at its
  // left end.
  EXPECT_FLOAT_EQ(s.content->rect().AnchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(s.scroll->HorizontalNormalizedPosition(), 0);

  set.AdjusHorizontalScroll(s.scroll, s.items[4], 600);  // the centre of item 4 at 450: x -300
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    Frame(0.2);
    xs.push_back(s.content->rect().AnchoredPosition().x);
  }
  // 600 units a second over 0.2 seconds makes steps of 120. The third step is cut short at the
  // target, and the fourth stays there.
  EXPECT_EQ(xs, (std::vector<float>{-120, -240, -300, -300}));
  Frame();
  EXPECT_EQ(s.scroll->GetMovementType(), Movement::Elastic);

  auto v = MakeScroller<ScrollRect>(canvas, true, 10, 150);
  Frame();
  set.AdjusVerticalScroll(v.scroll, v.items[2], 3);  // 300 units a second, to the item's top
  Frames(2, 0.25);
  // A speed of 3 stands for 300 units a second here, while the horizontal glide took 600 as units.
  // Two frames cover 150; three more would reach 375 but stop at the item's top, 300.
  EXPECT_FLOAT_EQ(v.content->rect().AnchoredPosition().y, 150);
  Frames(3, 0.25);
  EXPECT_FLOAT_EQ(v.content->rect().AnchoredPosition().y, 300);
}

TEST_F(ScrollWidgets, AdjustScrollPutsTheNodeHalfAViewBelowTheTop) {
  Node& canvas = OpenCanvas();
  auto s = MakeScroller<ScrollRect>(canvas, true, 10, 150);
  auto& runner = canvas.AddChild("runner").Add<uitest::Runner>();
  Frame();
  s.scroll->SetVelocity({0, 300});
  runner.Run(UiUtility::AdjustScroll(s.scroll, s.items[4]));
  // The routine's first part runs inside Run, so the old velocity is gone before a frame can apply
  // it.
  EXPECT_EQ(s.scroll->Velocity(), Vec2(0, 0));
  Frame();
  EXPECT_FLOAT_EQ(s.content->rect().AnchoredPosition().y, 475);  // item 4's centre at 675, less 200
  EXPECT_EQ(s.scroll->GetMovementType(), Movement::Clamped);
  Frame();
  EXPECT_EQ(s.scroll->GetMovementType(), Movement::Elastic);
  EXPECT_TRUE(runner.done);
}

class Snapping : public uitest::UiTest {
 protected:
  // Five pages of 300 side by side.
  void SetUp() override {
    UiTest::SetUp();
    Node& canvas = OpenCanvas();
    s = MakeScroller<SnapScrollRect>(canvas, false, 5, 300);
    s.scroll->hPageNum = 5;
    s.scroll->onIndexChanged.Add([this](int h, int v, int hn, int vn) { reports.push_back({h, v, hn, vn}); });
  }
  // The position in pages: five pages have four gaps, so the normalized range of 0 to 1 becomes 0
  // to 4.
  float Page() { return s.scroll->HorizontalNormalizedPosition() * 4; }
  Scroller<SnapScrollRect> s;
  std::vector<std::array<int, 4>> reports;
};

TEST_F(Snapping, ADragPicksTheNextPageOnceItHasGoneATenthOfAPage) {
  struct Case {
    float at;
    int page;
  };
  // Each case starts from page 2. At 1.95 the view has moved only 0.05 and stays; at 3.05 it has
  // passed page 3 by too little for the next; at 3.12 it goes on to 4. The same tenth holds
  // leftwards, so 1.85 gives 1.
  for (const Case& c : {Case{2.15f, 3}, Case{1.95f, 2}, Case{3.05f, 3}, Case{3.12f, 4}, Case{1.85f, 1}}) {
    s.scroll->hIndex = 2;
    s.scroll->SetHorizontalNormalizedPosition(c.at / 4);
    s.scroll->UpdateIndex();
    // UpdateIndex leaves its choice in the work index; hIndex is what the drag started from.
    EXPECT_EQ(s.scroll->hIndexWork, c.page) << c.at;
  }
}

TEST_F(Snapping, StepsWrapStopOrRunOnByTheLoopMode) {
  using Loop = SnapScrollRect::LoopMode;
  struct Case {
    Loop mode;
    int from, by, to;
  };
  s.scroll->hPageNum = 4;
  // With 4 pages the indexes run from 0 to 3. Repeat wraps round, None stops at the ends, and
  // Infinite lets the index leave the range, to 4 or -1.
  for (const Case& c :
       {Case{Loop::Repeat, 3, 1, 0}, Case{Loop::Repeat, 0, -1, 3}, Case{Loop::None, 3, 1, 3},
        Case{Loop::None, 0, -1, 0}, Case{Loop::Infinite, 3, 1, 4}, Case{Loop::Infinite, 0, -1, -1}}) {
    s.scroll->loopMode = c.mode;
    s.scroll->hIndex = c.from;
    s.scroll->AddIndex(c.by, 0);
    EXPECT_EQ(s.scroll->hIndex, c.to) << static_cast<int>(c.mode) << " " << c.from;
  }
}

TEST_F(Snapping, TheViewGlidesToThePageAndReportsEachChangeOnce) {
  Frame();
  EXPECT_EQ(reports, (std::vector<std::array<int, 4>>{{0, 0, 5, 0}}));  // the count set in scene data
  s.scroll->AddIndex(2, 0);
  Frame();
  EXPECT_GT(Page(), 0.1f);
  EXPECT_LT(Page(), 1.9f);
  Frames(120);
  EXPECT_FLOAT_EQ(Page(), 2);
  // One report for the page count and one for the move to page 2; the frames of the glide add
  // none.
  EXPECT_EQ(reports.size(), 2u);

  s.scroll->ScrollImmediately(4, 0);
  EXPECT_FLOAT_EQ(Page(), 4);
  // The jump itself is immediate, but its report comes with the next frame.
  Frame();
  EXPECT_EQ(reports.back(), (std::array<int, 4>{4, 0, 5, 0}));

  // ScrollTo takes its new target only after one more step toward the old one.
  s.scroll->targetPosition = {0.5f, 0};
  // The old target of 0.5 is page 2, and the view still stands on page 4.
  s.scroll->ScrollTo(0, 0);
  Frame();
  EXPECT_LT(Page(), 4);
  EXPECT_GT(Page(), 2);  // toward page 2 (the old target) first
  Frames(200);
  EXPECT_FLOAT_EQ(Page(), 0);
}

TEST_F(Snapping, DraggingPicksThePageWhereTheFingerLetsGo) {
  Frame();
  Drag({100, 0}, {-20, 0});  // 120 of a page of 300: past a tenth
  EXPECT_EQ(s.scroll->hIndex, 1);
  // The glide has to finish first, so that the next drag is measured from page 1.
  Frames(120);
  EXPECT_FLOAT_EQ(Page(), 1);
  Drag({0, 0}, {20, 0});  // back by 20: less than a tenth
  EXPECT_EQ(s.scroll->hIndex, 1);
  EXPECT_EQ(s.scroll->vIndex, 0);  // an axis that does not snap takes its work index, 0
}

TEST_F(Snapping, AViewOfOnePageStaysOnItAndQuietOneNeverReports) {
  s.scroll->hPageNum = 1;
  s.scroll->hIndex = 0;
  s.scroll->AddIndex(1, 0);
  EXPECT_EQ(s.scroll->hIndex, 0);
  s.scroll->loopMode = SnapScrollRect::LoopMode::Infinite;
  s.scroll->AddIndex(1, 0);
  EXPECT_EQ(s.scroll->hIndex, 0);
  // One page leaves no gap between pages to divide by (hPageNum - 1 is 0), and the snap position
  // is still 0.
  EXPECT_EQ(s.scroll->GetSnapPosition().x, 0);
  // A drag of 200 is far past a tenth of a page, yet there is no other page to pick.
  Drag({0, 0}, {-200, 0});
  EXPECT_EQ(s.scroll->hIndex, 0);
  Frames(60);
  EXPECT_FLOAT_EQ(s.scroll->HorizontalNormalizedPosition(), 0);

  reports.clear();
  s.scroll->hPageNum = 0;
  // Reports come from a difference to the previous values. Setting those by hand makes them match,
  // so the new count is not reported either.
  s.scroll->prevHPageNum = 0;
  s.scroll->prevHIndex = 0;
  Frames(3);
  EXPECT_TRUE(reports.empty());
}

}  // namespace
