// The named easings that every tween of the game picks from, so that one motion looks the same
// wherever it is used.
#pragma once

#include "engine/core/math.h"

namespace engine {

enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InOutQuart,
  InBack,   // pulls back before it goes
  OutBack,  // overshoots, then settles
};

// The eased amount at progress t; t is clamped to 0..1, and the back easings leave 0..1 on the way.
float Eased(Ease ease, float t);

inline float Tween(Ease ease, float from, float to, float t) { return from + (to - from) * Eased(ease, t); }
inline Vec2 Tween(Ease ease, Vec2 from, Vec2 to, float t) { return from + (to - from) * Eased(ease, t); }

}  // namespace engine
