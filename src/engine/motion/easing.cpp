/*
 * Maps progress to an eased amount with one formula per easing, after clamping, so callers may
 * pass a progress beyond either end.
 */
#include "engine/motion/easing.h"

namespace engine {
namespace {
// How far the back easings pull beyond their ends (a tenth of the distance).
constexpr float kBackOvershoot = 1.70158f;
}  // namespace

float Eased(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return t * (2 - t);
    // Two parabolas meet at 0.5. For t = 0.75, u is 1.5 and v is 0.5, which gives -(0.5 * -1.5 -
    // 1) / 2 = 0.875.
    case Ease::InOutQuad: {
      float u = 2 * t;
      if (u < 1) return u * u / 2;
      float v = u - 1;
      return -(v * (v - 2) - 1) / 2;
    }
    case Ease::InOutQuart: {
      float u = 2 * t;
      if (u < 1) return u * u * u * u / 2;
      float w = u - 2;
      return -(w * w * w * w - 2) / 2;
    }
    case Ease::InBack:
      return t * t * ((kBackOvershoot + 1) * t - kBackOvershoot);
    case Ease::OutBack: {
      float v = t - 1;
      return v * v * ((kBackOvershoot + 1) * v + kBackOvershoot) + 1;
    }
  }
  return t;
}

}  // namespace engine
