/*
 * Samples animation clips onto a small actor with an icon and reads back the properties they
 * wrote. A track is found by the child's name and a property, and sampling takes a plain time, so
 * no animator or frame is involved. Times outside the clip are held at the ends, or wrapped when
 * the clip loops.
 */
#include <gtest/gtest.h>

#include "engine/motion/animation_clip.h"
#include "motion_fixture.h"

namespace {

using engine::AnimationClip;
using engine::AnimationCurve;
using engine::Prop;
using engine::Vec2;

class Clip : public motiontest::MotionTest {};

TEST_F(Clip, SampleWritesEveryTrackAtItsTimeAndHoldsTheEnds) {
  AnimationClip clip("bloom");
  clip.Track("icon", Prop::Scale).Key(0, 0).Key(0.5f, 1).Linear();
  clip.Track("icon", Prop::Position).Key(0, Vec2{0, -100}).Key(0.5f, Vec2{50, 0}).Linear();
  // Has no Linear call, as a name can't be blended.
  clip.Track("icon", Prop::Sprite).Key(0, "bud").Key(0.25f, "flower");
  clip.Track("icon", Prop::Color)
      .Key(0, engine::Color{1, 0, 0, 0})
      .Key(0.5f, engine::Color{1, 1, 1, 1})
      .Linear();
  // The empty path means the sampled node itself, here the actor.
  clip.Track("", Prop::GroupAlpha).Key(0, 0).Key(0.5f, 1).Linear();
  // The longest track sets the clip's length to 1, and the tracks that end at 0.5 hold their last
  // key until then.
  clip.Track("icon", Prop::FillAmount).Key(0, 0).Key(1, 1).Linear();
  EXPECT_FLOAT_EQ(clip.Length(), 1);

  auto& icon = Icon();
  auto& image = *icon.Get<engine::Image>();
  // Halfway between keys at 0 and 0.5, so those tracks give the middle of their values, while the
  // fill, keyed to 1, gives 0.25.
  clip.Sample(Actor(), 0.25f);
  EXPECT_EQ(icon.rect().LocalScale(), (Vec2{0.5f, 0.5f}));
  EXPECT_EQ(icon.rect().AnchoredPosition(), (Vec2{25, -50}));
  EXPECT_EQ(image.GetSprite()->name, "flower");
  EXPECT_FLOAT_EQ(image.GetColor().g, 0.5f);
  EXPECT_FLOAT_EQ(Actor().Get<engine::CanvasGroup>()->Alpha(), 0.5f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.25f);

  clip.Sample(Actor(), 0.2f);
  EXPECT_EQ(image.GetSprite()->name, "bud") << "sprites step, they don't blend";

  clip.Sample(Actor(), 7);
  EXPECT_EQ(icon.rect().LocalScale(), (Vec2{1, 1}));
  EXPECT_FLOAT_EQ(image.FillAmount(), 1);
  clip.Sample(Actor(), -1);
  EXPECT_EQ(icon.rect().AnchoredPosition(), (Vec2{0, -100}));
  EXPECT_TRUE(logged.empty());
}

TEST_F(Clip, LoopingClipWrapsAndUnkeyedChannelsStayAsTheyAre) {
  AnimationClip clip("sway");
  clip.SetLoop(true).SetLength(1);
  clip.Track("icon", Prop::Rotation).Key(0, 0).Key(1, 360).Linear();
  // Fills channel 1 alone, which is y. Channel 0 stays without keys, so x must keep the 7 set
  // below.
  clip.Track("icon", Prop::Position).Curve(1, AnimationCurve::Linear(0, 0, 1, 10));
  clip.Track("icon", Prop::Active).Key(0, 1).Key(0.5f, 0);
  Icon().rect().SetAnchoredPosition({7, 3});

  // Wraps to 0.25: a quarter of 360 is 90, and a quarter of 10 is 2.5.
  clip.Sample(Actor(), 2.25f);
  EXPECT_FLOAT_EQ(Icon().rect().LocalRotation(), 90);
  EXPECT_EQ(Icon().rect().AnchoredPosition(), (Vec2{7, 2.5f})) << "x has no keys";
  EXPECT_TRUE(Icon().ActiveSelf());
  // Wraps to 0.75, past the key at 0.5 that switches the icon off.
  clip.Sample(Actor(), 1.75f);
  EXPECT_FALSE(Icon().ActiveSelf());
}

TEST_F(Clip, WrongKeysAndMissingTargetsAreLoggedOnceAndLeftOut) {
  AnimationClip clip("faulty");
  // A rotation takes one number, so a key with two is refused.
  clip.Track("icon", Prop::Rotation).Key(0, Vec2{1, 2});
  clip.Track("nowhere", Prop::Scale).Key(0, 2);
  clip.Track("", Prop::Alpha).Key(0, 0.5f);  // the actor has no graphic
  clip.Sample(Actor(), 0);
  // A second sample meets the same faults again, yet the log must stay at one line for each of the
  // three.
  clip.Sample(Actor(), 0.1f);
  EXPECT_EQ(logged.size(), 3u);
  EXPECT_FLOAT_EQ(Icon().rect().LocalRotation(), 0);
}

}  // namespace
