/*
 * Checks tween playback and group tinting by stepping frames of a chosen length and comparing what
 * the elements show. The animation tests build one element, start it and read its position after
 * each frame, so the expected lists are traces of the tween clock: start plus movement times the
 * part of the duration gone by. They cover the end of a run, delays, loops, skipping, pausing,
 * stopping and presets. The last test has a button drive a graphic group and looks at the colours
 * and tints of the parts.
 */
#include "ui/transition/ui_animation.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using Kind = UITweenData::PropertyType;
using Loop = UITweenData::LoopMode;

// An eighth of a second is exact in binary, so clocks built from it meet ends such as 0.5 exactly
// and positions can be compared without a tolerance.
constexpr double kStep = 0.125;

// The movement is relative unless a test says otherwise: an element at 10 moved by 100 ends at
// 110.
UITweenData Move(float x, float duration, float delay = 0, Loop loop = Loop::Once) {
  UITweenData tween;
  tween.propertyType = Kind::Position;
  tween.movement = {x, 0, 0};
  tween.duration = duration;
  tween.delay = delay;
  tween.loop = loop;
  return tween;
}

class Animation : public uitest::UiTest {
 protected:
  // The element starts at x 10 rather than 0, so a relative movement cannot be mistaken for an
  // absolute one. Nothing plays until the test asks for it.
  UIAnimation& Make(std::vector<UITweenData> tweens) {
    Node& canvas = OpenCanvas();
    Node& node = canvas.AddChild("element");
    node.rect().SetAnchoredPosition({10, 0});
    auto& animation = node.Add<UIAnimation>();
    animation.m_AnimationData.m_TweenDatas = std::move(tweens);
    return animation;
  }
  static float X(const UIAnimation& a) { return a.rect().AnchoredPosition().x; }
};

// Each frame is a quarter of the 0.5 s, so x goes 10 + 25 = 35, then 60, 85 and 110. The fourth
// frame brings the clock to exactly 1, which is not yet past the end; the fifth one finishes the
// run and calls back, with x still at 110.
TEST_F(Animation, OnceTweenEndsInTheFrameItsClockPassesTheEndAndShowsTheCurveAtOne) {
  auto& a = Make({Move(100, 0.5f)});
  bool finished = false;
  a.Play(PlayDirection::Forward, PlayMode::Replay, [&] { finished = true; });
  std::vector<float> xs;
  for (int i = 0; i < 4; ++i) {
    Frame(kStep);
    xs.push_back(X(a));
  }
  EXPECT_EQ(xs, (std::vector<float>{35, 60, 85, 110}));
  EXPECT_TRUE(a.isPlaying());  // the clock stands on 1, not past it
  Frame(kStep);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_TRUE(finished);
  EXPECT_EQ(X(a), 110);
}

TEST_F(Animation, TweensOfOneKindShareOneClockAndEachAdvancesIt) {
  auto& a = Make({Move(100, 0.5f), Move(100, 0.5f)});
  a.Play(PlayDirection::Forward, PlayMode::Replay);
  Frame(kStep);
  // One frame is worth 0.25 of a 0.5 s tween, and both tweens add it to the shared clock: 0.5. Two
  // tweens of one kind therefore run twice as fast.
  EXPECT_FLOAT_EQ(a.helper.Rate(Kind::Position), 0.5f);
}

TEST_F(Animation, SkipJumpsToTheEndButAnOwnDelayStillWaitsAndPlaysFromTheStart) {
  auto& a = Make({Move(100, 0.25f, 0.25f)});
  a.Play(PlayDirection::Forward, PlayMode::Skip);
  std::vector<float> xs;
  for (int i = 0; i < 3; ++i) {
    Frame(kStep);
    xs.push_back(X(a));
  }
  // The first frame shows the end, 110, while the delay is still running. The second frame
  // completes the 0.25 s delay and already moves the tween by 0.125 / 0.25, half way, to 60. The
  // third reaches the end again.
  EXPECT_EQ(xs, (std::vector<float>{110, 60, 110}));
  Frame(kStep);
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(Animation, DelayedLoopHoldsItsEndForTheDelayAfterEachPass) {
  auto& a = Make({Move(120, 0.3f, 0.5f, Loop::DelayedLoop)});
  a.Play(PlayDirection::Forward, PlayMode::Replay);
  std::vector<int> xs;
  for (int i = 0; i < 12; ++i) {
    Frame(kStep);
    // A duration of 0.3 is not exact in binary, so the positions are rounded before they are
    // compared.
    xs.push_back(static_cast<int>(std::lround(X(a))));
  }
  // Waits its delay, passes in three frames, holds for four, starts again from 0.
  EXPECT_EQ(xs, (std::vector<int>{10, 10, 10, 60, 110, 130, 130, 130, 130, 60, 110, 130}));
  EXPECT_TRUE(a.isPlaying());
}

TEST_F(Animation, PauseKeepsTheClocksAndStopPutsTheElementBack) {
  auto& a = Make({Move(100, 0.5f)});
  // The alpha tween works on this group, so it must be there before the play starts.
  a.node().Add<engine::CanvasGroup>();
  UITweenData fade;
  fade.propertyType = Kind::Alpha;
  fade.relative = false;
  fade.movement = {0, 0, 0};
  fade.duration = 0.5f;
  a.m_AnimationData.m_TweenDatas.push_back(fade);
  a.PlayForward();
  Frame(kStep);
  a.Pause();
  Frames(3, kStep);
  EXPECT_EQ(X(a), 35);
  a.Resume();
  Frame(kStep);
  EXPECT_EQ(X(a), 60);
  // The fade is absolute, from 1 to 0. Two running frames make half of its 0.5 s, and the three
  // paused ones add nothing.
  EXPECT_FLOAT_EQ(a.node().Get<engine::CanvasGroup>()->Alpha(), 0.5f);
  std::vector<int> ran;
  a.helper.AddFinished([&] { ran.push_back(1); });
  int dropped = a.helper.AddFinished([&] { ran.push_back(2); });
  // Callbacks are removed by the number AddFinished returned; Stop(true) then runs only the one
  // that is left.
  a.helper.RemoveFinished(dropped);
  a.helper.Stop(true);
  EXPECT_EQ(ran, std::vector<int>{1});
  // The helper has been stopped already, yet this call still has to restore the starting position
  // and alpha.
  a.Stop();
  EXPECT_EQ(X(a), 10);
  EXPECT_FLOAT_EQ(a.node().Get<engine::CanvasGroup>()->Alpha(), 1);
  EXPECT_FALSE(a.isPlaying());
}

TEST_F(Animation, PresetListIsTakenOverTheOwnOneAndPlayOnAwakeStartsAtOnce) {
  UIAnimationPreset preset;
  preset.m_AnimationData.m_TweenDatas = {Move(-50, 0.25f)};
  // The test never calls Play: the fields are set while the canvas is built, and the animation
  // must be running by the time OpenCanvas returns.
  OpenCanvas([&](Node& canvas) {
    auto& a = canvas.AddChild("element").Add<UIAnimation>();
    a.m_PlayOnAwake = true;
    a.m_AnimationData.m_Preset = &preset;
    a.m_AnimationData.m_TweenDatas = {Move(500, 0.25f)};
  });
  auto& a = *engine::scenes::Active()->root().Find("canvas/element")->Get<UIAnimation>();
  EXPECT_TRUE(a.isPlaying());
  Frames(2, kStep);
  // The element starts at 0 here, and two frames fill the 0.25 s. The own list would have led to
  // 500.
  EXPECT_EQ(X(a), -50);
}

}  // namespace

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "ui/widgets/graphic_group.h"

namespace {

class Group : public uitest::UiTest {};

TEST_F(Group, TintsItsMembersRelativeToTheirOwnColoursAndPassesAControlsTintOn) {
  OpenCanvas([](engine::Node& canvas) {
    engine::Node& button = canvas.AddChild("button");
    auto& group = button.Add<GraphicGroup>();
    button.AddChild("face").Add<engine::Image>().SetColor({1, 0.5f, 0.5f, 1});
    engine::Node& icon = button.AddChild("icon");
    icon.Add<engine::Image>();
    icon.SetActive(false);
    button.Add<engine::Button>().SetTargetGraphic(&group);
    // The parts are gathered at this call, so it comes after the children have been added.
    group.SetGraphic();
    group.SetCanvasRenderer();
  });
  engine::Node& button = *engine::scenes::Active()->root().Find("canvas/button");
  auto& group = *button.Get<GraphicGroup>();
  auto& face = *button.Find("face")->Get<engine::Image>();
  auto& icon = *button.Find("icon")->Get<engine::Image>();
  ASSERT_EQ(group.graphics.size(), 2u);  // inactive ones too, not the group

  group.SetInteractableColor(false);
  // The face's own colour is halved, 1 to 0.5 and 0.5 to 0.25, with alpha kept. The icon is plain
  // white and so shows the disabled colour itself.
  EXPECT_EQ(face.GetColor(), (engine::Color{0.5f, 0.25f, 0.25f, 1}));
  EXPECT_EQ(icon.GetColor(), GraphicGroup::kDisabledColor);
  group.SetInteractableColor(true);
  // Must come back exactly, so the own colours are remembered and not worked out from the dimmed
  // ones.
  EXPECT_EQ(face.GetColor(), (engine::Color{1, 0.5f, 0.5f, 1}));

  // The button tints the group; the group hands the tint to every part. The group takes no tap.
  Frame();
  engine::input::PointerDown(Screen({0, 0}));
  Frames(20);
  // Equal tints alone would also hold if the press did nothing, so the tint must first differ from
  // white.
  EXPECT_NE(face.Tint(), engine::Color::White());
  EXPECT_EQ(face.Tint(), group.Tint());
  EXPECT_EQ(icon.Tint(), group.Tint());
  engine::input::PointerUp(Screen({0, 0}));
  Frames(20);
  EXPECT_EQ(face.Tint(), group.Tint());
}

}  // namespace
