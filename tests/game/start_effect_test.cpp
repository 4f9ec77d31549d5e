// The stage-start presentation: the banner, then the icons flying to their counters one after
// another, each landing exactly on its counter and settling before the banner goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "frame/dialog.h"
#include "game/start_effect_dialog.h"
#include "game/start_effect_node.h"
#include "support/frames.h"
#include "support/test_env.h"

namespace {

using engine::Node;
using namespace Orbelle::Game;

// Longer than the banner's delay, which runs inside it.
constexpr float kBannerLength = 0.5f;
// The last icon's flight and pulse: 0.2 + 0.2 + 0.17 + 0.17 + 0.085 + 0.915.
constexpr double kLastIcon = 1.74;

// The pointers lead into the running scene, which owns the nodes. Build fills them in, and they
// hold only until that scene is gone.
struct Parts {
  StartEffectDialog* effect = nullptr;
  std::vector<Node*> counters;
};
Parts parts;

// The node under the parent comes from the same function that it then keeps as its builder, so
// whatever is built from it later has the same parts. The builder holds name and fill by value
// because it outlives this call.
Node& Template(Node& parent, std::string name, std::function<void(Node&)> fill) {
  Node::Builder builder = [name, fill](Node& under) -> Node& {
    Node& made = under.AddChild(name);
    fill(made);
    return made;
  };
  Node& made = builder(parent);
  made.SetBuilder(builder);
  return made;
}

// The counters stand directly under the canvas, outside the effect's root, so the disabled canvas
// and the scaling banner do not belong to them. Each push adds to the shared list, which therefore
// has to be empty before the scene loads.
void Build(engine::Scene& scene) {
  Node& canvas = scene.root().AddChild("canvas");
  canvas.Add<engine::Canvas>();
  const engine::Vec2 counterAt[] = {{-200, 560}, {-60, 560}, {80, 560}, {220, 560}};
  for (engine::Vec2 at : counterAt) {
    Node& counter = canvas.AddChild("counter");
    counter.rect().SetAnchoredPosition(at);
    parts.counters.push_back(&counter);
  }
  Node& root = canvas.AddChild("startEffect");
  auto& own = root.Add<engine::Canvas>();
  own.SetOverrideSorting(true);
  // The dialog begins closed: its own canvas is off until the presentation opens it.
  own.SetEnabled(false);
  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &own;
  auto& animator = root.Add<engine::Animator>();
  engine::AnimationClip banner("banner");
  // The banner grows from half size to full size over its whole length, 0.5 seconds, on the root
  // node itself, as the empty path names the node that holds the animator.
  banner.Track("", engine::Prop::Scale).Key(0, 0.5f).Key(kBannerLength, 1);
  animator.AddState("Banner", std::move(banner));
  animator.SetEnabled(false);

  auto& effect = root.Add<StartEffectDialog>();
  effect.dialog = &dialog;
  effect.animator = &animator;
  effect.frameBase = &Template(root, "frame", [](Node&) {});
  Node& icon = Template(
      root, "icon", [](Node& made) { made.Add<StartEffectNode>().tileImage = &made.Add<engine::Image>(); });
  // The effect is given the component on the template node, so the template must have been filled
  // before this line; Template does that before it returns.
  effect.effectNodeBase = icon.Get<StartEffectNode>();
  parts.effect = &effect;
}

class StartEffect : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    // This must come before the load. Build appends its four counters, so leftovers of an earlier
    // test would stay at the front of the list and point into a destroyed scene.
    parts = {};
    engine::scenes::Register("StartEffect", Build);
    engine::scenes::LoadNow("StartEffect");
    testenv::Frame();
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  // Runs the whole presentation; the seconds it took and when each icon left.
  struct Run {
    double seconds = 0;
    std::vector<double> departures;
  };
  // Takes one to four goals, as there are four conditions and four counters, paired by index. It
  // first runs Initialize to its end, then starts Show and drives it frame by frame, watching the
  // icons from outside. Since it checks with EXPECT, a run that never ends still returns, with 10
  // seconds as its length.
  static Run Present(int goals) {
    const ClearCondition conditions[] = {ClearCondition::AllDelete, ClearCondition::Bear,
                                         ClearCondition::Gold, ClearCondition::Suitcase};
    std::vector<StartEffectDialog::Goal> list;
    for (int i = 0; i < goals; ++i)
      list.push_back({conditions[i], parts.counters[static_cast<std::size_t>(i)]});
    auto init = testenv::Run(parts.effect->Initialize());
    EXPECT_TRUE(init.done);
    EXPECT_TRUE(parts.effect->dialog->IsOpened());
    auto show = testenv::Start(parts.effect->Show(list));
    Run run;
    std::vector<engine::Vec2> before;
    // The resting places are read after Show has started and before the first frame, when the
    // icons exist but have not moved yet.
    for (auto* icon : parts.effect->EffectNodes()) before.push_back(icon->rect().Position());
    int frames = 0;
    // The limit is 600 frames, or 10 seconds, so a presentation that hangs fails the test and does
    // not block it.
    while (!show->done && frames < 600) {
      testenv::Frame();
      ++frames;
      // Starts at the first icon not yet seen leaving, and stops at the first one still in its
      // place, so departures stay in icon order. An icon counts as gone in the first frame that
      // changes its position; if frame 30 does, 0.5 is noted. Two that leave in the same frame get
      // the same time.
      for (std::size_t i = run.departures.size(); i < before.size(); ++i) {
        if (parts.effect->EffectNodes()[i]->rect().Position() == before[i]) break;
        run.departures.push_back(frames / 60.0);
      }
    }
    EXPECT_TRUE(show->done);
    run.seconds = frames / 60.0;
    return run;
  }
};

TEST_F(StartEffect, FourGoalsLeaveApartAndTheBannerWaitsForTheLastToSettle) {
  Run run = Present(4);
  // The size is settled first, because the loop below reads all four entries.
  ASSERT_EQ(run.departures.size(), 4u);
  // Departures are only known to a whole frame, so a gap may seem up to a frame longer or shorter;
  // one and a half frames, 0.025 seconds, allow for that.
  for (std::size_t i = 1; i < 4; ++i)
    EXPECT_NEAR(run.departures[i] - run.departures[i - 1], StartEffectDialog::kFlightGap, 1.5 / 60) << i;
  // Only the gaps between icons add up, three for four icons, because the flights overlap: 0.5 +
  // 1.74 = 2.24 seconds plus three gaps.
  double expected = kBannerLength + 3 * StartEffectDialog::kFlightGap + kLastIcon;
  EXPECT_NEAR(run.seconds, expected, 4.0 / 60);
  EXPECT_FALSE(parts.effect->dialog->IsOpened());
  for (std::size_t i = 0; i < 4; ++i) {
    StartEffectNode& icon = *parts.effect->EffectNodes()[i];
    // The comparison is exact on purpose: an icon that only came close to its counter would fail.
    EXPECT_EQ(icon.rect().Position(), parts.counters[i]->rect().Position()) << "exactly on its counter";
    EXPECT_EQ(icon.rect().LocalScale(),
              (engine::Vec2{StartEffectNode::kLandSettleScale, StartEffectNode::kLandSettleScale}));
  }
  // The second icon stands for the Bear goal, as the goals were handed over in the order of the
  // conditions.
  ASSERT_NE(parts.effect->EffectNodes()[1]->tileImage->GetSprite(), nullptr);
}

TEST_F(StartEffect, OneGoalHasNoGapAndEndsWithItsPulse) {
  Run run = Present(1);
  ASSERT_EQ(run.departures.size(), 1u);
  // With one goal the gap term falls away, leaving 0.5 + 1.74 = 2.24 seconds, give or take four
  // frames.
  EXPECT_NEAR(run.seconds, kBannerLength + kLastIcon, 4.0 / 60);
  EXPECT_EQ(parts.effect->EffectNodes()[0]->rect().Position(), parts.counters[0]->rect().Position());
}

// The four frames add up to 0.07 + 0.11 + 0.05 + 0.09 = 0.32 seconds against a step of 0.25. After
// three of them 0.23 have passed, so the last one overshoots the end by 0.07. The scale must still
// be exactly 1.37, neither beyond it nor just short of it.
TEST_F(StartEffect, AScaleStepEndsOnItsTargetWhateverTheFrameTimes) {
  Present(1);
  StartEffectNode& icon = *parts.effect->EffectNodes()[0];
  auto step = testenv::Start(icon.UpdateScale(1.37f, 0.25f));
  for (double dt : {0.07, 0.11, 0.05, 0.09}) engine::frame::Run(dt);
  EXPECT_TRUE(step->done);
  EXPECT_EQ(icon.rect().LocalScale().x, 1.37f);
}

}  // namespace
