/*
 * Checks how UITransition plays Show, Hide, Press and Click, how a parent drives its children, and
 * how parent links follow the node tree. The tests build a canvas through OpenCanvas, look their
 * transitions up by path once the scene has loaded, and then advance time by hand with Frame.
 * Transitions made by Add share one preset owned by the fixture, with a single 0.1 s tween per
 * state, so a frame of 0.05 s lands halfway through a play.
 */
#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/draw/image.h"
#include "ui/transition/ui_transition.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;
using Kind = UITweenData::PropertyType;
using SortBy = UITransition::StateOption::SortChildrenBy;

// Packs a single tween into the animation data of one state. The expected poses depend on the
// default duration, so changing it shifts them.
UIAnimationData Entry(State state, Kind kind, TweenVector movement, float duration = 0.1f) {
  UITweenData tween;
  tween.propertyType = kind;
  tween.movement = movement;
  tween.duration = duration;
  UIAnimationData data;
  data.m_State = state;
  data.m_TweenDatas = {tween};
  return data;
}

// Comes in from 100 below, goes out 100 to the left; sinks when pressed and springs when clicked.
UITransitionPreset MakePreset() {
  UITransitionPreset preset;
  // Movements are offsets from the rest pose. Show plays its tween backwards, from y -100 to 0,
  // while Hide and Press run from rest towards their offset.
  preset.m_TransitionData.m_AnimationDatas = {
      Entry(State::Show, Kind::Position, {0, -100, 0}), Entry(State::Hide, Kind::Position, {-100, 0, 0}),
      Entry(State::Press, Kind::Scale, {-0.2f, -0.2f, 0}), Entry(State::Click, Kind::Scale, {0.1f, 0.1f, 0})};
  return preset;
}

class Transitions : public uitest::UiTest {
 protected:
  UITransition& Add(Node& parent, std::string name) {
    auto& t = parent.AddChild(std::move(name)).Add<UITransition>();
    // Stores a pointer to the fixture's preset. TearDown shuts the scenes down before the
    // fixture's members are destroyed, so the preset outlives the transitions that use it.
    t.m_TransitionData.m_Preset = &preset;
    return t;
  }
  // Dereferences both lookups unchecked, so the path must lead to a node that has a UITransition.
  static UITransition& Find(std::string_view path) {
    return *engine::scenes::Active()->root().Find(path)->Get<UITransition>();
  }
  UITransitionPreset preset = MakePreset();
};

TEST_F(Transitions, ShowComesFromTheTweensGoalToTheRestPoseAndThenIdles) {
  OpenCanvas([this](Node& canvas) { Add(canvas, "panel"); });
  UITransition& panel = Find("canvas/panel");
  panel.Show();  // a new transition is shown already
  Frame();
  EXPECT_FALSE(panel.isPlaying());

  bool shown = false;
  // Replay plays even though the panel already counts as shown, where the plain Show above started
  // nothing.
  panel.Show(PlayMode::Replay, 0, [&] { shown = true; });
  EXPECT_EQ(panel.state(), State::Show);
  Frame(0.05);
  // Halfway through the reversed tween the offset is -100 * (1 - 0.05 / 0.1) = -50.
  EXPECT_NEAR(panel.rect().AnchoredPosition().y, -50, 0.01);
  Frame(0.05);
  EXPECT_NEAR(panel.rect().AnchoredPosition().y, 0, 0.01);
  Frame(0.05);
  EXPECT_TRUE(shown);
  EXPECT_EQ(panel.state(), State::Idle);
  Frame();  // Idle has no list: its step ends at once, in the rest pose
  EXPECT_FALSE(panel.isPlaying());

  panel.Hide();
  Frames(3, 0.05);
  EXPECT_NEAR(panel.rect().AnchoredPosition().x, -100, 0.01);  // stays out
  EXPECT_FALSE(panel.isShow());
  panel.Hide();  // already hidden
  EXPECT_FALSE(panel.isPlaying());
  panel.Show();
  EXPECT_TRUE(panel.isPlaying());
}

// Setting the state plays nothing by itself, but decides what the next Show or Hide does.
TEST_F(Transitions, ASetStateDecidesWhetherTheNextShowPlays) {
  OpenCanvas([this](Node& canvas) { Add(canvas, "panel"); });
  UITransition& panel = Find("canvas/panel");
  panel.SetState(State::Hide);
  EXPECT_FALSE(panel.isShow());
  EXPECT_FALSE(panel.isPlaying());
  panel.Show();
  EXPECT_TRUE(panel.isPlaying()) << "a hidden element shows";
  // Idle counts as shown, so the Hide that follows takes effect.
  panel.SetState(State::Idle);
  panel.Hide();
  EXPECT_EQ(panel.state(), State::Hide);
}

TEST_F(Transitions, ChildrenStartInSequenceOneStepApartWhateverTheParentsDelay) {
  OpenCanvas([this](Node& canvas) {
    UITransition& parent = Add(canvas, "parent");
    parent.m_ShowStateOption = {
        .m_AdditionalDelay = 0.5f, .m_SortChildrenBy = SortBy::Hierarchy, .m_ChildDelaySequencial = 0.1f};
    Node& list = parent.node();
    Add(list, "a").m_ShowStateOption.m_AdditionalDelay = 0.05f;
    Add(list, "b");
    Add(list, "loose").m_ShowStateOption.m_IgnoreParent = true;
    Add(list, "c");
  });
  UITransition& parent = Find("canvas/parent");
  // Hidden first, because a Show on an element that is already shown plays nothing and would leave
  // no waits to read.
  parent.Hide(PlayMode::Skip);
  Frame();
  for (const auto& child : parent.children()) EXPECT_EQ(child->state(), State::Hide);

  // Children attached in the order of the tree; sorted by hierarchy they keep it.
  parent.node().Find("c")->SetSiblingIndex(0);
  parent.Show(PlayMode::Play, 0.2f);
  // The helper reports a pending delay as a negative number, so the sign is flipped. The waits are
  // read before another frame can use them up.
  auto wait = [](std::string_view path) { return -Find(path).helper.Wait(Kind::Position); };
  // The parent adds its own delay to the one passed in: 0.5 + 0.2 = 0.7.
  EXPECT_FLOAT_EQ(wait("canvas/parent"), 0.7f);
  // A child waits its place in the order times 0.1, plus its own delay: c 1 * 0.1, a 2 * 0.1 +
  // 0.05 = 0.25, b 3 * 0.1. The parent's 0.7 is not added, and loose, which ignores its parent on
  // Show, has no wait.
  EXPECT_FLOAT_EQ(wait("canvas/parent/c"), 0.1f);
  EXPECT_FLOAT_EQ(wait("canvas/parent/a"), 0.25f);
  EXPECT_FLOAT_EQ(wait("canvas/parent/b"), 0.3f);
  EXPECT_FLOAT_EQ(wait("canvas/parent/loose"), 0);

  parent.Hide(PlayMode::Skip);  // Skip starts every child at once, at the end
  parent.Show(PlayMode::Skip);
  for (std::string_view child : {"canvas/parent/a", "canvas/parent/b", "canvas/parent/c"}) {
    EXPECT_FLOAT_EQ(wait(child), 0) << child;
    EXPECT_FLOAT_EQ(Find(child).helper.Rate(Kind::Position), 0) << child;  // a reverse play's end
  }
}

TEST_F(Transitions, ARootShowsAgainEachTimeItIsEnabledAndItsChildrenFollowIt) {
  OpenCanvas([this](Node& canvas) {
    UITransition& root = Add(canvas, "root");
    root.m_StateOnEnable = UITransition::StateOnEnable::ShowAlways;
    Add(root.node(), "child").m_StateOnEnable = UITransition::StateOnEnable::HideSkipped;
  });
  UITransition& root = Find("canvas/root");
  UITransition& child = Find("canvas/root/child");
  // Enabling alone does not start the show; it begins in the next frame.
  EXPECT_EQ(root.state(), State::None);
  Frame();
  EXPECT_EQ(root.state(), State::Show);
  EXPECT_EQ(child.state(), State::Show);  // driven by its parent, not by its own setting
  // Ten frames of 1/60 s are about 0.17 s, enough for the 0.1 s tween to end.
  Frames(10);
  EXPECT_EQ(root.state(), State::Idle);

  root.node().SetActive(false);
  root.node().SetActive(true);
  EXPECT_EQ(root.state(), State::Idle);
  Frame();
  EXPECT_EQ(root.state(), State::Show);
}

TEST_F(Transitions, ATapSinksThenSpringsThroughTheClickAndReturnsToIdle) {
  OpenCanvas([this](Node& canvas) {
    UITransition& t = Add(canvas, "button");
    t.node().Add<engine::Image>();
    t.node().Add<engine::Button>();
    // Placed 300 above the centre, away from the button, so that the later tap at that point can't
    // reach the button instead.
    Add(canvas, "plain").node().Add<engine::Image>().rect().SetAnchoredPosition({0, 300});
  });
  UITransition& button = Find("canvas/button");
  Frame();
  engine::input::PointerDown(Screen({0, 0}));
  Frame(0.05);
  EXPECT_EQ(button.state(), State::Press);
  // Half of the press tween gives 1 - 0.2 * 0.5 = 0.9.
  EXPECT_NEAR(button.rect().LocalScale().x, 0.9f, 0.01);
  engine::input::PointerUp(Screen({0, 0}));
  Frame(0.05);
  EXPECT_EQ(button.state(), State::Click);  // not reversed on the way up
  Frames(3, 0.05);
  EXPECT_EQ(button.state(), State::Idle);
  Frame();
  EXPECT_EQ(button.rect().LocalScale(), Vec2(1, 1));

  // Without a control on its node, a transition ignores the pointer.
  Tap({0, 300});
  EXPECT_EQ(Find("canvas/plain").state(), State::None);
}

TEST_F(Transitions, AButtonInAScrollingListLetsTheListScrollAndSpringsBack) {
  OpenCanvas([this](Node& canvas) {
    Node& view = canvas.AddChild("view");
    view.rect().SetSizeDelta({300, 400});
    auto& scroll = view.Add<engine::ScrollRect>();
    view.Add<engine::Image>();
    Node& content = view.AddChild("content");
    content.rect().SetAnchors({0, 1}, {1, 1});
    content.rect().SetPivot({0.5f, 1});
    content.rect().SetSizeDelta({0, 1000});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    UITransition& row = Add(content, "row");
    row.rect().SetAnchors({0.5f, 1}, {0.5f, 1});
    // The view is 400 high and centred, so its top is at y 200 and the row sits at 200 - 100 =
    // 100, just where the drag presses.
    row.rect().SetAnchoredPosition({0, -100});
    row.node().Add<engine::Image>();
    row.node().Add<engine::Button>();
  });
  UITransition& row = Find("canvas/view/content/row");
  Node& content = *engine::scenes::Active()->root().Find("canvas/view/content");
  int clicks = 0;
  row.node().Get<engine::Button>()->onClick.Add([&] { ++clicks; });
  Frame();
  // The pointer moves up by 150. The content may scroll by 1000 - 400 = 600, so clamping does not
  // cut the movement short.
  Drag({0, 100}, {0, 250});
  EXPECT_GT(content.rect().AnchoredPosition().y, 100);
  EXPECT_EQ(clicks, 0);
  Frames(10);
  EXPECT_EQ(row.state(), State::Idle);
  EXPECT_EQ(row.rect().LocalScale(), Vec2(1, 1));
}

TEST_F(Transitions, RegistryFollowsTheTreeUnlessToldToKeepAPermanentParent) {
  OpenCanvas([this](Node& canvas) {
    UITransition& a = Add(canvas, "a");
    Add(canvas, "b");
    Node& plain = a.node().AddChild("plain");
    Add(plain, "leaf");
  });
  UITransition& a = Find("canvas/a");
  UITransition& b = Find("canvas/b");
  UITransition& leaf = Find("canvas/a/plain/leaf");
  EXPECT_EQ(leaf.parent(), &a);  // the nearest transition above, across a plain node
  EXPECT_EQ(a.children().size(), 1u);

  // The permanent parent is filled in before the hierarchy is ignored, and the link moves during
  // that call. Turning the setting off again clears the field and returns to the nearest
  // transition above.
  leaf.m_PermanentParent = &b;
  leaf.SetIgnoreHierarchy(true);
  EXPECT_EQ(leaf.parent(), &b);
  EXPECT_TRUE(a.children().empty());
  leaf.SetIgnoreHierarchy(false);
  EXPECT_EQ(leaf.parent(), &a);
  EXPECT_FALSE(leaf.m_PermanentParent);

  // Moving or destroying the node updates the links at once, with no frame in between. After
  // DestroyImmediate the leaf reference is dead and must not be used.
  leaf.node().SetParent(b.node());
  EXPECT_EQ(leaf.parent(), &b);
  Node::DestroyImmediate(leaf.node());
  EXPECT_TRUE(b.children().empty());
}

}  // namespace
