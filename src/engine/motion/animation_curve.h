// A value over time: keyframes joined by cubic Hermite segments, or one of the named easings
// stretched between two points. Tweens, clips and particles all read their shapes from it.
#pragma once

#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "engine/motion/easing.h"

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slopes (value per second) on either side of the key; an infinite out slope holds the
  // key's value until the next key.
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  // What the curve gives before its first key and after its last.
  enum class Wrap { Clamp, Loop };
  static constexpr float kStepped = std::numeric_limits<float>::infinity();

  AnimationCurve() = default;
  AnimationCurve(std::initializer_list<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // Starts and ends at rest: flat tangents at both keys.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);
  // A named easing from (t0, v0) to (t1, v1), evaluated exactly rather than approximated by keys.
  static AnimationCurve Eased(Ease ease, float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

  float Evaluate(float time) const;

  // Inserts the key in time order (a key at the same time replaces it); the curve stops being
  // an easing.
  void AddKey(Keyframe key);
  std::span<const Keyframe> Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float StartTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float EndTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  Wrap GetWrap() const { return wrap_; }
  void SetWrap(Wrap wrap) { wrap_ = wrap; }

  // Tangent presets for all keys. Smooth passes through the keys without overshooting them and
  // rests at the first and last key and at every turning point.
  void SmoothTangents();
  void LinearTangents();
  void SteppedTangents();

 private:
  std::vector<Keyframe> keys_;
  std::optional<Ease> ease_;
  Wrap wrap_ = Wrap::Clamp;
};

}  // namespace engine
