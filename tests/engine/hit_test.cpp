// The rules of taps that the screens rely on: masks, canvas groups, sorting orders, and drags in lists.
#include <gtest/gtest.h>

#include <vector>

#include "controls_fixture.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_rect.h"
#include "engine/core/node.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"

namespace {

using engine::Button;
using engine::Node;
using engine::Vec2;

// Counts the clicks of a button on its node.
struct Clicks {
  int count = 0;
  explicit Clicks(Node& node) {
    node.Add<Button>().onClick.Add([this] { ++count; });
  }
};

class Hits : public uitest::Ui {};

TEST_F(Hits, AMaskClipsTapsToItsRectangle) {
  Clicks behind(Box(Canvas(), "behind", {720, 1280}));
  Node& mask = Box(Canvas(), "mask", {200, 200});
  mask.Add<engine::RectMask2D>();
  Clicks inside(Box(mask, "wide", {400, 100}, {150, 0}));  // reaches from -50 to 350
  Frame();
  Tap({50, 0});
  EXPECT_EQ(inside.count, 1);
  Tap({250, 0});  // on the child, outside the mask
  EXPECT_EQ(inside.count, 1);
  EXPECT_EQ(behind.count, 1);
  EXPECT_FALSE(engine::input::Reaches(Screen({250, 0}), mask));
}

TEST_F(Hits, CanvasGroupsLetTapsThroughOrMakeControlsRefuse) {
  Clicks back(Box(Canvas(), "back", {300, 300}));
  Node& panel = Box(Canvas(), "panel", {300, 300});
  auto& group = panel.Add<engine::CanvasGroup>();
  Clicks front(Box(panel, "front", {100, 100}));
  Frame();
  Tap({});
  EXPECT_EQ(front.count, 1);

  group.SetBlocksRaycasts(false);
  Frame();
  Tap({});
  EXPECT_EQ(front.count, 1);
  EXPECT_EQ(back.count, 1);

  // Refusing controls still take the tap: nothing behind them gets it.
  group.SetBlocksRaycasts(true);
  group.SetInteractable(false);
  Frame();
  Tap({});
  EXPECT_EQ(front.count, 1);
  EXPECT_EQ(back.count, 1);
  auto* button = panel.Find("front")->Get<Button>();
  EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Disabled);

  // A group that ignores its parents decides alone.
  panel.Find("front")->Add<engine::CanvasGroup>().SetIgnoreParentGroups(true);
  Frame();
  Tap({});
  EXPECT_EQ(front.count, 2);
  EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Normal);
}

TEST_F(Hits, AnOverrideSortingCanvasWithAHigherOrderTakesTheTapOverALaterSibling) {
  Node& first = Box(Canvas(), "first", {200, 200});
  Clicks early(first);
  Clicks late(Box(Canvas(), "second", {200, 200}, {50, 0}));
  Frame();
  Tap({20, 0});
  EXPECT_EQ(late.count, 1);

  auto& canvas = first.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(5);
  Frame();
  Tap({20, 0});
  EXPECT_EQ(early.count, 1);
  EXPECT_EQ(late.count, 1);
  Tap({120, 0});  // only the second is there
  EXPECT_EQ(late.count, 2);
}

TEST_F(Hits, ADragInAListMovesItAndNeverTapsTheRowItStartedOn) {
  Node& view = Box(Canvas(), "view", {300, 400});
  auto& scroll = view.Add<engine::ScrollRect>();
  Node& viewport = view.AddChild("viewport");
  viewport.rect().Stretch();
  viewport.Add<engine::RectMask2D>();
  Node& content = viewport.AddChild("content");
  content.rect().SetAnchors({0, 1}, {1, 1});
  content.rect().SetPivot({0.5f, 1});
  content.rect().SetSizeDelta({0, 1000});
  scroll.SetContent(&content);
  scroll.SetViewport(&viewport);
  scroll.SetHorizontal(false);
  std::vector<Clicks> rows;
  rows.reserve(10);
  for (int i = 0; i < 10; ++i) {
    Node& row = Box(content, "row", {300, 100});
    row.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    row.rect().SetAnchoredPosition({0, -50.0f - 100.0f * static_cast<float>(i)});
    rows.emplace_back(row);
  }
  Frame();
  Tap({0, 150});  // the first row lies from y 200 down to 100
  EXPECT_EQ(rows[0].count, 1);

  Drag({0, 150}, {0, 250});
  EXPECT_EQ(rows[0].count, 1);
  EXPECT_GT(content.rect().AnchoredPosition().y, 50);
  auto* button = content.Child(0).Get<Button>();
  EXPECT_EQ(button->CurrentState(), engine::Selectable::State::Normal);
  EXPECT_FALSE(button->IsPointerDown());
}

// A component that sees every click on its node and remembers the buttons.
struct ClickProbe : engine::Component, engine::PointerClickHandler {
  std::vector<int> buttons;
  void OnPointerClick(engine::PointerEvent& e) override { buttons.push_back(e.button); }
};

TEST_F(Hits, EveryComponentOfTheNodeHearsTheTapAndButtonsIgnoreTheRightOne) {
  Node& node = Box(Canvas(), "node", {100, 100});
  Clicks button(node);
  auto& probe = node.Add<ClickProbe>();
  Frame();
  Tap({});
  engine::input::PointerDown(Screen({}), 1);
  Frame();
  EXPECT_TRUE(engine::input::PressedThisFrame(1));
  EXPECT_FALSE(engine::input::PressedThisFrame(0));
  engine::input::PointerUp(Screen({}), 1);
  Frame();
  EXPECT_EQ(button.count, 1);
  EXPECT_EQ(probe.buttons, (std::vector<int>{0, 1}));
}

}  // namespace
