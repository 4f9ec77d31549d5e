/*
 * Drives buttons, toggles and scrolling views with pointer events and checks their state, their
 * events and what is drawn. Pointer events wait until a frame handles them, while calls made on a
 * control, such as switching a toggle or setting a scroll position, take effect at once. Fades,
 * springs and glides need several frames, each a sixtieth of a second, so the tests run as many as
 * the motion takes. The fixtures record events in order, since the order itself is part of what is
 * checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "controls_fixture.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"
#include "engine/core/node.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "engine/text/text.h"

namespace {

using engine::Button;
using engine::Node;
using engine::Selectable;
using engine::Toggle;
using engine::ToggleGroup;
using engine::Vec2;
using State = engine::Selectable::State;

class Controls : public uitest::Ui {
 protected:
  std::vector<State> states;
};

TEST_F(Controls, ButtonShowsItsStatesAndTintsWithoutTouchingTheColour) {
  Node& node = Box(Canvas(), "button", {200, 100});
  auto& image = *node.Get<engine::Image>();
  image.SetColor(engine::Color::Hex(0x3366cc));
  auto& button = node.Add<Button>();
  button.onStateChanged.Add([this](State s, bool) { states.push_back(s); });
  Frame();

  // Starts off the button, so that the next move enters it and the first state reported is
  // Highlighted.
  engine::input::PointerMove(Screen({300, 300}));
  engine::input::PointerMove(Screen({0, 0}));
  Frame();
  engine::input::PointerDown(Screen({0, 0}));
  Frame(10);  // the tint fades in real time
  EXPECT_EQ(image.Tint(), button.GetColors().pressed);
  engine::input::PointerUp(Screen({0, 0}));
  // The release and the move away are handled in one frame, yet the list below expects both
  // Highlighted and Normal: a state is reported for each event, not once a frame.
  engine::input::PointerMove(Screen({300, 300}));
  Frame(10);
  EXPECT_EQ(image.Tint(), button.GetColors().normal);
  button.SetInteractable(false);
  Frame(10);
  EXPECT_EQ(image.Tint(), button.GetColors().disabled);
  // The tint is kept apart from the colour, so a colour set by the game survives every state.
  EXPECT_EQ(image.GetColor(), engine::Color::Hex(0x3366cc));
  std::vector<State> expected{State::Highlighted, State::Pressed, State::Highlighted, State::Normal,
                              State::Disabled};
  EXPECT_EQ(states, expected);

  // Without a transition the states are still reported, and nothing is tinted.
  button.SetInteractable(true);
  button.SetTransition(Selectable::Transition::None);
  Frame();
  engine::input::PointerDown(Screen({0, 0}));
  Frame(10);
  // White is the neutral tint, so turning the transition off must also undo the tint of the
  // disabled state.
  EXPECT_EQ(image.Tint(), engine::Color::White());
  EXPECT_EQ(button.CurrentState(), State::Pressed);
}

TEST_F(Controls, ALabelAsTheTargetIsTintedToo) {
  Node& node = Box(Canvas(), "button", {300, 100});
  // A clear image must add no vertices, because the loop at the end takes every vertex drawn for
  // the label's.
  node.Get<engine::Image>()->SetColor(engine::Color::Clear());
  auto& label = node.AddChild("label").Add<engine::Text>();
  label.rect().Stretch();
  label.SetText("OK");
  label.SetColor(engine::Color::Black());
  auto& button = node.Add<Button>();
  // Sends the tint to the label instead of the image on the button's own node. Black has an alpha
  // of 1, so each vertex ends up with just the alpha of the disabled tint.
  button.SetTargetGraphic(&label);
  button.SetInteractable(false);
  Frame(10);
  const auto& drawn = engine::render::Last().vertices;
  ASSERT_FALSE(drawn.empty());
  for (const auto& v : drawn) EXPECT_FLOAT_EQ(v.color.a, button.GetColors().disabled.a);
}

TEST_F(Controls, ASpriteSwapDrawsEachStatesPictureAndThePicturesOwnWithoutOne) {
  // Pictures told apart by where they sit in the texture.
  const engine::Sprite own{.name = "own", .uv = {0, 0, 0.25f, 0.25f}};
  const engine::Sprite pressed{.name = "pressed", .uv = {0.5f, 0, 0.25f, 0.25f}};
  const engine::Sprite disabled{.name = "disabled", .uv = {0, 0.5f, 0.25f, 0.25f}};
  Node& node = Box(Canvas(), "button", {200, 100});
  auto& image = *node.Get<engine::Image>();
  image.SetSprite(&own);
  auto& button = node.Add<Button>();
  button.SetTransition(Selectable::Transition::SpriteSwap);
  button.SetSpriteState({.pressedSprite = &pressed, .disabledSprite = &disabled});
  // Runs a frame, which also handles any waiting pointer event, and gives the smallest u drawn: 0
  // for the sprite's own picture, 0.5 for the pressed one, and -1 if nothing was drawn.
  auto drawnU = [] {
    Frame();
    const auto& drawn = engine::render::Last().vertices;
    float u = 1;
    for (const auto& v : drawn) u = std::min(u, v.uv.x);
    return drawn.empty() ? -1.0f : u;
  };
  EXPECT_FLOAT_EQ(drawnU(), 0);
  engine::input::PointerDown(Screen({0, 0}));
  EXPECT_FLOAT_EQ(drawnU(), 0.5f);
  EXPECT_EQ(image.Tint(), engine::Color::White());  // swapped, not tinted
  engine::input::PointerUp(Screen({0, 0}));
  engine::input::PointerMove(Screen({300, 300}));
  EXPECT_FLOAT_EQ(drawnU(), 0);
  button.SetInteractable(false);
  // The disabled picture starts at u 0 like the sprite's own, so the smallest u can't tell them
  // apart and the override is compared instead.
  EXPECT_EQ(image.OverrideSprite(), &disabled);
  // A state without a picture of its own shows the sprite, and so does a control that stops swapping.
  button.SetSpriteState({.pressedSprite = &pressed});
  // The button is still disabled, and taking that state's picture away clears the override at
  // once, without a frame.
  EXPECT_EQ(image.OverrideSprite(), nullptr);
  button.SetSpriteState({.disabledSprite = &disabled});
  // A control that stops swapping has to give up its override, or the disabled picture would stay
  // on the image for good.
  button.SetTransition(Selectable::Transition::ColorTint);
  EXPECT_EQ(image.OverrideSprite(), nullptr);
  EXPECT_EQ(image.GetSprite(), &own);
}

TEST_F(Controls, ButtonClicksOnlyForAPressAndReleaseOnIt) {
  Node& node = Box(Canvas(), "button", {200, 100});
  int clicks = 0;
  node.Add<Button>().onClick.Add([&] { ++clicks; });
  // Something else to press: it has no button, so a press or release there belongs to no click.
  Box(Canvas(), "elsewhere", {100, 100}, {0, 300});
  Frame();
  Tap({0, 0});
  EXPECT_EQ(clicks, 1);
  // Pressed on the button, released elsewhere; pressed elsewhere, released on it.
  engine::input::PointerDown(Screen({0, 0}));
  Frame();
  // Press and release are on different nodes, which makes no click in either direction.
  engine::input::PointerUp(Screen({0, 300}));
  Frame();
  engine::input::PointerDown(Screen({0, 300}));
  Frame();
  engine::input::PointerUp(Screen({0, 0}));
  Frame();
  EXPECT_EQ(clicks, 1);
  // Submitting counts as a click without any pointer.
  node.Get<Button>()->OnSubmit();
  EXPECT_EQ(clicks, 2);
}

class Toggles : public uitest::Ui {
 protected:
  // Lays the toggles in a row 150 apart, starting at x -150, the same spacing TapToggle counts
  // with, so the two must change together. The frame at the end lets the group settle which toggle
  // is on.
  void MakeGroup(int count, bool allowSwitchOff) {
    Node& holder = Canvas().AddChild("group");
    group = &holder.Add<ToggleGroup>();
    group->SetAllowSwitchOff(allowSwitchOff);
    for (int i = 0; i < count; ++i) {
      Node& node = Box(holder, "toggle", {100, 100}, {static_cast<float>(i) * 150 - 150, 0});
      auto* mark = Box(node, "mark", {50, 50}).Get<engine::Image>();
      auto& toggle = node.Add<Toggle>();
      toggle.SetGraphic(mark);
      toggle.SetGroup(group);
      int index = i;
      // 0 has no negative, so switching off is shifted by one: toggle 0 gives 0 for on and -1 for
      // off, toggle 2 gives 2 and -3.
      toggle.onValueChanged.Add([this, index](bool on) { changes.push_back(on ? index : -index - 1); });
      toggles.push_back(&toggle);
    }
    Frame();
  }
  std::vector<bool> States() const {
    std::vector<bool> out;
    for (Toggle* t : toggles) out.push_back(t->IsOn());
    return out;
  }
  static void TapToggle(int i) { Tap({static_cast<float>(i) * 150 - 150, 0}); }

  ToggleGroup* group = nullptr;
  std::vector<Toggle*> toggles;
  std::vector<int> changes;  // index for on, -index - 1 for off
};

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
  MakeGroup(3, false);
  EXPECT_EQ(States(), (std::vector<bool>{true, false, false}));  // the group turned the first on
  // Leaves out whatever was reported while the group was set up.
  changes.clear();
  TapToggle(2);
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  // The toggle that gives way reports before the new one does.
  EXPECT_EQ(changes, (std::vector<int>{-1, 2}));
  TapToggle(2);  // the one that is on stays on, and nothing is reported
  EXPECT_EQ(States(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(changes.size(), 2u);
  // The mark is shown and hidden by the alpha of its tint, and its node stays active.
  EXPECT_EQ(toggles[2]->GetGraphic()->Tint().a, 1);
  EXPECT_EQ(toggles[0]->GetGraphic()->Tint().a, 0);
  // The group still switches the other toggle off, and that one is silent as well, so the count
  // stays at 2.
  toggles[1]->SetIsOnWithoutNotify(true);
  EXPECT_EQ(States(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(changes.size(), 2u);
}

TEST_F(Toggles, AGroupThatAllowsSwitchingOffCanHaveNoneOn) {
  MakeGroup(2, true);
  // A group that may be empty doesn't turn its first toggle on.
  EXPECT_EQ(States(), (std::vector<bool>{false, false}));
  TapToggle(0);
  TapToggle(0);
  EXPECT_EQ(States(), (std::vector<bool>{false, false}));
  TapToggle(1);
  group->SetAllTogglesOff();
  EXPECT_FALSE(group->AnyTogglesOn());
  // Toggle 0 on and off by two taps, toggle 1 on by a tap, then off by SetAllTogglesOff, which
  // does report.
  EXPECT_EQ(changes, (std::vector<int>{0, -1, 1, -2}));
}

class Scrolling : public uitest::Ui {
 protected:
  // A vertical list 300 x 400 whose content is 1000 high, at the top.
  void SetUp() override {
    Ui::SetUp();
    Node& view = Box(Canvas(), "view", {300, 400});
    scroll = &view.Add<engine::ScrollRect>();
    Node& viewport = view.AddChild("viewport");
    viewport.rect().Stretch();
    viewport.Add<engine::RectMask2D>();
    content = &viewport.AddChild("content");
    // Hung from the top of the viewport, the content has y 0 at the start of the list, and y grows
    // as it moves up to show what is below. The end is at 1000 - 400 = 600.
    content->rect().SetAnchors({0, 1}, {1, 1});
    content->rect().SetPivot({0.5f, 1});
    content->rect().SetSizeDelta({0, 1000});
    scroll->SetContent(content);
    scroll->SetViewport(&viewport);
    scroll->SetHorizontal(false);
    scroll->onValueChanged.Add([this](Vec2 p) { reported.push_back(p.y); });
    Frame();
  }
  float Y() const { return content->rect().AnchoredPosition().y; }

  engine::ScrollRect* scroll = nullptr;
  Node* content = nullptr;
  std::vector<float> reported;
};

TEST_F(Scrolling, AnElasticViewFollowsAPullPastItsEndLessAndSpringsBack) {
  Drag({0, 0}, {0, -200});  // pulls the top of the content down into the view
  EXPECT_LT(Y(), 0);
  EXPECT_GT(Y(), -200);  // the rubber band gives less than the finger moved
  // One second for the spring to bring the content back.
  Frame(60);
  EXPECT_NEAR(Y(), 0, 0.01);
  // 1 is the top and 0 the bottom, the opposite way round to Y.
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1);
}

TEST_F(Scrolling, AClampedViewStopsAtItsEnds) {
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  Drag({0, 0}, {0, -200});
  EXPECT_EQ(Y(), 0);
  // Two pulls of 340 ask for 680, more than the 600 there is to scroll, and the frames after them
  // let any glide run out.
  Drag({0, -150}, {0, 190}, 12);
  Drag({0, -150}, {0, 190}, 12);
  Frame(120);
  EXPECT_FLOAT_EQ(Y(), 600);  // 1000 of content in a view of 400
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, ALetGoViewGlidesOnAndSlowsDown) {
  engine::input::PointerDown(Screen({0, -150}));
  Frame();
  for (int i = 1; i <= 5; ++i) {
    // Moves 20 units each frame, about 1200 a second, so the view has a clear speed when it is let
    // go.
    engine::input::PointerMove(Screen({0, -150.0f + 20.0f * static_cast<float>(i)}));
    Frame();
  }
  engine::input::PointerUp(Screen({0, -50}));
  Frame();
  float released = Y();
  float speed = scroll->Velocity().y;
  EXPECT_GT(speed, 100);
  // Half a second on, the view must have moved further by itself and lost more than half of its
  // speed.
  Frame(30);
  EXPECT_GT(Y(), released + 30);
  EXPECT_LT(scroll->Velocity().y, speed * 0.5f);
  Frame(600);
  // Slowing down by a share each frame would never reach 0, so the exact value shows that a small
  // rest of speed is dropped.
  EXPECT_EQ(scroll->Velocity().y, 0);

  // A new touch stops the glide at once.
  scroll->SetVelocity({0, 500});
  engine::input::PointerDown(Screen({0, 0}));
  Frame();
  EXPECT_EQ(scroll->Velocity().y, 0);
}

TEST_F(Scrolling, WheelNormalisedPositionAndReports) {
  scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
  engine::input::Wheel(Screen({0, 0}), {0, -2});  // two steps down show what is below
  Frame();
  EXPECT_FLOAT_EQ(Y(), 2 * engine::ScrollRect::kWheelStepUnits);
  // Five steps up after two down would pass the top, so the view is held at 0.
  engine::input::Wheel(Screen({0, 0}), {0, 5});
  Frame();
  EXPECT_EQ(Y(), 0);

  scroll->SetVerticalNormalizedPosition(0.25f);
  // Three quarters of the 600 units lie above this position: (1 - 0.25) * 600 = 450.
  EXPECT_FLOAT_EQ(Y(), 450);
  reported.clear();
  // A position set by code is reported by the next frame, and just once.
  Frame();
  ASSERT_EQ(reported.size(), 1u);
  EXPECT_FLOAT_EQ(reported[0], 0.25f);
  Frame();
  EXPECT_EQ(reported.size(), 1u);  // nothing moved

  // Content that shrinks below the view is held at the top.
  content->rect().SetSizeDelta({0, 300});
  Frame();
  EXPECT_EQ(Y(), 0);
  // With nothing to scroll the position reads 0, although the content sits at the top, where a
  // longer list gives 1.
  EXPECT_EQ(scroll->VerticalNormalizedPosition(), 0);
}

}  // namespace
