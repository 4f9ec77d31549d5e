/*
 * Evaluates animation curves and easing functions at chosen times and compares the results with
 * values that can be worked out by hand. Curves are cubic between keys, steered by the tangents at
 * both ends, and hold their end values unless they loop. Easings map a progress from 0 to 1 onto a
 * shaped one, which may leave that range on the way.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/motion/animation_curve.h"
#include "engine/motion/easing.h"

namespace {

using engine::AnimationCurve;
using engine::Ease;
using engine::Keyframe;

struct CurveCase {
  std::string what;
  AnimationCurve curve;
  float time;
  float expected;
};

// Takes its curve by value, so a temporary from the table can be changed and handed back.
AnimationCurve Looping(AnimationCurve curve) {
  curve.SetWrap(AnimationCurve::Wrap::Loop);
  return curve;
}

TEST(AnimationCurve, EvaluatesKeysPresetsAndEnds) {
  // Used as a tangent, this makes the segment jump instead of blend.
  const float inf = AnimationCurve::kStepped;
  // A key lists time, value, in tangent and out tangent. At the middle of a segment of length 1
  // the out tangent adds an eighth of itself and the in tangent takes an eighth off, so a slope of
  // 2 moves 0.5 to 0.75 or 0.25. Ease in-out at 0.25 is 3 x 0.0625 - 2 x 0.015625 = 0.15625.
  // Looping turns -0.25 into 0.75, hence 7.5.
  std::vector<CurveCase> cases = {
      {"linear, halfway", AnimationCurve::Linear(0, 0, 2, 10), 1, 5},
      {"linear, held before its start", AnimationCurve::Linear(0, 0, 2, 10), -1, 0},
      {"linear, held after its end", AnimationCurve::Linear(0, 0, 2, 10), 3, 10},
      {"ease in-out, halfway", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
      {"ease in-out, slow at the start", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
      {"constant", AnimationCurve::Constant(0, 1, 3), 0.7f, 3},
      {"out tangent of the first key", AnimationCurve{{0, 0, 0, 2}, {1, 1, 0, 0}}, 0.5f, 0.75f},
      {"in tangent of the last key", AnimationCurve{{0, 0, 0, 0}, {1, 1, 2, 0}}, 0.5f, 0.25f},
      {"keys given out of order", AnimationCurve{{1, 4}, {0, 0}, {2, 4}}, 1, 4},
      {"one key everywhere", AnimationCurve{{5, 2}}, -3, 2},
      {"stepped holds the key before", AnimationCurve{{0, 1, 0, inf}, {1, 5, inf, 0}}, 0.99f, 1},
      {"stepped takes the key at its time", AnimationCurve{{0, 1, 0, inf}, {1, 5, inf, 0}}, 1, 5},
      {"looped past its end", Looping(AnimationCurve::Linear(0, 0, 1, 10)), 1.25f, 2.5f},
      {"looped before its start", Looping(AnimationCurve::Linear(0, 0, 1, 10)), -0.25f, 7.5f},
      {"easing stretched over its keys", AnimationCurve::Eased(Ease::InOutQuad, 1, 10, 3, 20), 2, 15},
      {"back easing overshoots", AnimationCurve::Eased(Ease::OutBack), 0.5f, 1.0876975f},
      {"an empty curve", AnimationCurve{}, 1, 0},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.time), c.expected, 1e-5f) << c.what;
}

TEST(AnimationCurve, SmoothTangentsNeverSwingPastTheKeys) {
  // A pop: up past the rest size and back. The top key is a turning point and stays the top.
  AnimationCurve pop{{0, 0}, {0.15f, 1.2f}, {0.25f, 1}};
  pop.SmoothTangents();
  // Rising keys rise all the way between them.
  AnimationCurve climb{{0, 0}, {1, 1}, {1.1f, 3}, {3, 3.2f}};
  climb.SmoothTangents();
  // The -1 lies below the curve's first value, so the first comparison passes.
  float top = 0, last = -1;
  bool rising = true;
  for (int i = 0; i <= 300; ++i) {
    float t = static_cast<float>(i) / 100;
    // Dividing by 12 squeezes the 0 to 3 of the loop into the pop's 0 to 0.25, so one loop walks
    // both curves from end to end.
    top = std::max(top, pop.Evaluate(t / 12));
    float v = climb.Evaluate(t);
    rising = rising && v >= last;
    last = v;
  }
  EXPECT_NEAR(top, 1.2f, 1e-5f);
  EXPECT_TRUE(rising);
  // Smoothing changes the slopes but must leave the curve passing through its keys.
  EXPECT_FLOAT_EQ(climb.Evaluate(1.1f), 3);
}

TEST(Easing, NamedEasingsMeetTheirEndsAndShapes) {
  for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::InOutQuart,
                    Ease::InBack, Ease::OutBack}) {
    EXPECT_FLOAT_EQ(engine::Eased(ease, 0), 0);
    EXPECT_FLOAT_EQ(engine::Eased(ease, 1), 1);
    EXPECT_FLOAT_EQ(engine::Eased(ease, 1.5f), 1) << "progress past the end is the end";
  }
  // The first half is 2 x 0.25 x 0.25 = 0.125, and the second mirrors it as 1 - 0.125 = 0.875. The
  // quartic one is 8 x 0.25 to the fourth power, or 0.03125.
  EXPECT_FLOAT_EQ(engine::Eased(Ease::InOutQuad, 0.25f), 0.125f);
  EXPECT_FLOAT_EQ(engine::Eased(Ease::InOutQuad, 0.75f), 0.875f);
  EXPECT_FLOAT_EQ(engine::Eased(Ease::InOutQuart, 0.25f), 0.03125f);
  EXPECT_LT(engine::Eased(Ease::InBack, 0.2f), 0) << "pulls back first";
  // Half the progress gives 1 - 0.5 x 0.5 = 0.75 of the way from 0.8 to 1, which is 0.95.
  EXPECT_FLOAT_EQ(engine::Tween(Ease::OutQuad, 0.8f, 1.0f, 0.5f), 0.95f);
}

}  // namespace
