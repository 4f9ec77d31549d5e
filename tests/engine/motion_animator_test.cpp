/*
 * Steps animators frame by frame and checks their state, normalised time, events and the pose left
 * on the icon. A frame of the fixture lasts 1/8 s, and the first frame after a state begins shows
 * its starting pose without moving time on, so n frames play (n - 1) / 8 s. The last tests run a
 * coroutine that waits for a state's end, and record the frame in which it resumes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/motion/animator.h"
#include "motion_fixture.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Prop;

// A clip that scales the icon from 0 to 1 over its length.
std::shared_ptr<AnimationClip> Grow(float length, bool loop = false) {
  auto clip = std::make_shared<AnimationClip>("grow");
  // Linear keys make the scale equal to the fraction of the clip played, so the tests can read the
  // pose as a time.
  clip->Track("icon", Prop::Scale).Key(0, 0).Key(length, 1).Linear();
  clip->SetLoop(loop);
  return clip;
}

class AnimatorTest : public motiontest::MotionTest {
 protected:
  Animator& Make() { return Actor().Add<Animator>(); }
  float Scale() { return Icon().rect().LocalScale().x; }
};

TEST_F(AnimatorTest, NormalisedTimeGrowsPastOneAndNextStatesFollow) {
  auto& animator = Make();
  // The state names its successor before that one exists, so the link must be looked up by name
  // later.
  animator.AddState("Appear", Grow(0.5f), {.next = "Idle"});
  animator.AddState("Idle", Grow(1, true));
  animator.AddState("Delete", Grow(0.5f));
  EXPECT_EQ(animator.CurrentStateName(), "Appear") << "the first state is the default";

  Frames(1);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0) << "the first step applies the first pose";
  EXPECT_FLOAT_EQ(Scale(), 0);
  // Two steps make 0.25 s, half of the 0.5 s clip.
  Frames(2);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f);
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
  Frames(2);
  EXPECT_TRUE(animator.IsName("Idle"));
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
  // Twelve steps of 1/8 s are 1.5 loops. The time keeps counting while the pose wraps, so the
  // scale is back at 0.5.
  Frames(12);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.5f) << "a loop counts up";
  EXPECT_FLOAT_EQ(Scale(), 0.5f);

  animator.Play("Delete");
  // The first pose and six steps give 0.75 s in a clip of 0.5 s, hence 1.5.
  Frames(7);
  EXPECT_TRUE(animator.IsName("Delete"));
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 1.5f) << "an ended state stays, past 1";
  EXPECT_FLOAT_EQ(Scale(), 1) << "and holds its last pose";

  // An unknown name is logged and leaves the current state alone.
  animator.Play("Nothing");
  EXPECT_TRUE(animator.IsName("Delete"));
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(AnimatorTest, SpeedsTimeScaleAndTheTimeLeftOverFromTheStateBefore) {
  auto& animator = Make();
  animator.AddState("Appear", Grow(0.4f), {.next = "Idle"});
  animator.AddState("Idle", Grow(1, true), {.speed = 2});
  Frames(5);  // 0.5 s of Appear, which ends at 0.4 s
  EXPECT_TRUE(animator.IsName("Idle"));
  EXPECT_NEAR(animator.NormalizedTime(), 0.2f, 1e-5f) << "0.1 s left over, at double speed";

  // The animator's speed multiplies the state's: 0.125 s x 2 x 0.5 adds 0.125 to 0.2.
  animator.SetSpeed(0.5f);
  Frames(1);
  EXPECT_NEAR(animator.NormalizedTime(), 0.325f, 1e-5f);

  engine::Time::SetTimeScale(0);
  Frames(2);
  EXPECT_NEAR(animator.NormalizedTime(), 0.325f, 1e-5f) << "stopped with the game's time";
  // Unscaled time runs on although the time scale is 0: two steps at a combined speed of 1 add
  // 0.25.
  animator.SetUnscaledTime(true);
  Frames(2);
  EXPECT_NEAR(animator.NormalizedTime(), 0.575f, 1e-5f);
  // The scale is set through a static call and is not part of this animator, so it is put back by
  // hand.
  engine::Time::SetTimeScale(1);
}

TEST_F(AnimatorTest, EnablingRestartsTheDefaultStateUnlessAnotherWasAskedFor) {
  auto& animator = Make();
  animator.AddState("Idle", Grow(1, true));
  animator.AddState("Delete", Grow(0.5f));
  animator.Play("Delete");
  Frames(3);
  Actor().SetActive(false);
  // Switching the node on restarts the default state at once, without a frame in between.
  Actor().SetActive(true);
  EXPECT_TRUE(animator.IsName("Idle"));
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);

  animator.SetEnabled(false);
  // Asked for while disabled, so enabling must keep this state and its start time instead of going
  // back to Idle.
  animator.Play("Delete", 0.5f);
  Frames(2);
  EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.5f) << "a disabled animator doesn't step";
  animator.SetEnabled(true);
  Frames(1);
  EXPECT_TRUE(animator.IsName("Delete"));
  EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

TEST_F(AnimatorTest, ClipEventsFireOnceWhenPassedAndOncePerLoop) {
  auto ring = std::make_shared<AnimationClip>("ring");
  ring->SetLength(1).SetLoop(true);
  ring->AddEvent(0, "Start").AddEvent(0.5f, "Half");
  auto once = std::make_shared<AnimationClip>("once");
  once->SetLength(0.5f);
  std::vector<std::string> heard;
  // This form of event carries its own function and receives the animated node. The named ones are
  // passed to the listeners added through OnEvent.
  once->AddEvent(0.25f, [&heard](engine::Node& node) { heard.push_back("call on " + node.Name()); });
  once->AddEvent(0.5f, "End");

  auto& animator = Make();
  animator.AddState("Ring", ring);
  animator.AddState("Once", once);
  for (const char* name : {"Start", "Half", "End"})
    animator.OnEvent(name).Add([&heard, name] { heard.emplace_back(name); });

  // The times passed include both ends: Start fires at 0, 1 and 2 s, and Half at 0.5, 1.5 and
  // finally 2.5 s.
  Frames(21);  // the first pose, then 2.5 s
  EXPECT_EQ(heard, (std::vector<std::string>{"Start", "Half", "Start", "Half", "Start", "Half"}));

  heard.clear();
  animator.Play("Once");
  // Runs well past the clip's end at 0.5 s, to show that End is not repeated while the state
  // holds.
  Frames(12);
  EXPECT_EQ(heard, (std::vector<std::string>{"call on actor", "End"}));
}

TEST_F(AnimatorTest, AnEventThatPlaysAnotherStateEndsTheOldStatesStep) {
  auto first = std::make_shared<AnimationClip>("first");
  // Both events lie at the same time and are met in the order they were added, so Switch has
  // changed the state before Late is due.
  first->SetLength(1).AddEvent(0.25f, "Switch").AddEvent(0.25f, "Late");
  auto& animator = Make();
  animator.AddState("First", first);
  animator.AddState("Second", Grow(1));
  int late = 0;
  animator.OnEvent("Switch").Add([&animator] { animator.Play("Second", 0.5f); });
  animator.OnEvent("Late").Add([&late] { ++late; });
  // The first pose and two steps reach 0.25 s exactly.
  Frames(3);
  EXPECT_TRUE(animator.IsName("Second"));
  EXPECT_EQ(late, 0);
  EXPECT_FLOAT_EQ(Scale(), 0.5f) << "the new state's pose is applied in the same step";
}

// A component that runs the wait as its own task. It sits on another node, so it outlives the
// actor that one test destroys.
struct Waiter : engine::Component {
  // The value -1 means the wait has not returned yet.
  int endedAtFrame = -1;
  // Takes a Ref and not a plain reference, since the animator may be destroyed during the wait.
  engine::Task<> Wait(engine::Ref<Animator> animator) {
    co_await engine::WaitForStateEnd(animator);
    endedAtFrame = static_cast<int>(engine::Time::FrameCount());
  }
};

class WaitForStateEndTest : public AnimatorTest {
 protected:
  void SetUp() override {
    AnimatorTest::SetUp();
    animator = &Make();
    animator->AddState("Idle", Grow(1, true));
    animator->AddState("Delete", Grow(0.5f));
    waiter = &engine::scenes::Active()->root().AddChild("waiter").Add<Waiter>();
    // Lets Idle begin before Delete is played, so the wait starts on a state that was switched to.
    Frames(1);
    animator->Play("Delete");
    start = static_cast<int>(engine::Time::FrameCount());
    waiter->StartTask(waiter->Wait(animator));
  }
  Animator* animator = nullptr;
  Waiter* waiter = nullptr;
  int start = 0;
};

TEST_F(WaitForStateEndTest, ReturnsWhenTheStateHasPlayedToItsEnd) {
  Frames(5);
  EXPECT_EQ(waiter->endedAtFrame, -1);
  Frames(1);
  // The first pose, four steps of 1/8 s, and the task step of the frame after.
  EXPECT_EQ(waiter->endedAtFrame, start + 6);
  EXPECT_GE(animator->NormalizedTime(), 1);
}

TEST_F(WaitForStateEndTest, ReturnsWhenTheAnimatorMovesToAnotherState) {
  Frames(2);
  // Delete has played just one step by now, so the wait ends because of the switch and not because
  // the clip is over.
  animator->Play("Idle");
  Frames(1);
  EXPECT_EQ(waiter->endedAtFrame, start + 3);
}

TEST_F(WaitForStateEndTest, ReturnsWhenTheAnimatorIsDestroyedOrDeactivated) {
  Frames(2);
  Actor().Destroy();
  Frames(2);
  EXPECT_EQ(waiter->endedAtFrame, start + 3) << "a node on its way out counts as gone";

  auto& other = engine::scenes::Active()->root().AddChild("other").Add<Animator>();
  other.AddState("Idle", Grow(1, true));
  // Set back so that the second wait can be told from the first.
  waiter->endedAtFrame = -1;
  waiter->StartTask(waiter->Wait(&other));
  // Idle has reached just 0.125 of its length here, so the wait can't have ended by itself.
  Frames(2);
  other.node().SetActive(false);
  Frames(1);
  EXPECT_NE(waiter->endedAtFrame, -1) << "an inactive animator never ends its state";
}

}  // namespace
