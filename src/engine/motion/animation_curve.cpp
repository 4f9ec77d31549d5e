/*
 * Builds curves from keys and reads their value at a time. Constructor and factories go through
 * AddKey, which keeps key times rising without duplicates; Evaluate relies on that for its search
 * and its divisions. Tangents are plain data written by the presets, so keys added later keep
 * their own until a preset runs again. A set ease_ bypasses the tangents altogether.
 */
#include "engine/motion/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

float Slope(const Keyframe& a, const Keyframe& b) {
  float dt = b.time - a.time;
  return dt > 0 ? (b.value - a.value) / dt : 0;
}

// The infinity test comes first because an infinite tangent times a zero weight would give NaN.
// Infinity on either side holds a's value over the whole segment.
float Hermite(const Keyframe& a, const Keyframe& b, float time) {
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
  float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  float t = (time - a.time) / dt;
  float t2 = t * t, t3 = t2 * t;
  float m0 = a.outTangent * dt, m1 = b.inTangent * dt;
  return (2 * t3 - 3 * t2 + 1) * a.value + (t3 - 2 * t2 + t) * m0 + (t3 - t2) * m1 +
         (3 * t2 - 2 * t3) * b.value;
}

}  // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
  for (const Keyframe& key : keys) AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  AnimationCurve curve{{t0, v0}, {t1, v1}};
  curve.LinearTangents();
  return curve;
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  return AnimationCurve{{t0, v0}, {t1, v1}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve{{t0, value}, {t1, value}};
}

AnimationCurve AnimationCurve::Eased(Ease ease, float t0, float v0, float t1, float v1) {
  AnimationCurve curve{{t0, v0}, {t1, v1}};
  // Set after construction because AddKey, which the constructor calls, clears the ease.
  curve.ease_ = ease;
  return curve;
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const float start = keys_.front().time, end = keys_.back().time;
  if (keys_.size() == 1) return keys_.front().value;
  // Takes whole spans off the time: with keys from 0 to 2, time 5 becomes 5 - 2 * floor(2.5) = 1.
  // The single-key return above keeps the span from being zero.
  if (wrap_ == Wrap::Loop) {
    float span = end - start;
    time = start + (time - start) - span * std::floor((time - start) / span);
  }
  if (ease_) {
    float t = (time - start) / (end - start);
    return engine::Tween(*ease_, keys_.front().value, keys_.back().value, t);
  }
  if (time <= start) return keys_.front().value;
  if (time >= end) return keys_.back().value;
  // The returns above leave time strictly between the end keys, so a key exists on both sides. A
  // time exactly on a key reads the segment that starts there.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& key) { return t < key.time; });
  return Hermite(*(after - 1), *after, time);
}

void AnimationCurve::AddKey(Keyframe key) {
  ease_.reset();
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (at != keys_.end() && at->time == key.time)
    *at = key;
  else
    keys_.insert(at, key);
}

void AnimationCurve::SmoothTangents() {
  const std::size_t n = keys_.size();
  for (std::size_t i = 0; i < n; ++i) {
    float tangent = 0;
    if (i > 0 && i + 1 < n) {
      float left = Slope(keys_[i - 1], keys_[i]), right = Slope(keys_[i], keys_[i + 1]);
      if (left * right > 0) {
        // The neighbours' secant, limited so that neither segment swings past its keys.
        tangent = Slope(keys_[i - 1], keys_[i + 1]);
        // Slopes of 1 and 9 over equal times have a secant of 5, which is limited to 3.
        float limit = 3 * std::min(std::fabs(left), std::fabs(right));
        tangent = std::clamp(tangent, -limit, limit);
      }
    }
    keys_[i].inTangent = keys_[i].outTangent = tangent;
  }
}

void AnimationCurve::LinearTangents() {
  const std::size_t n = keys_.size();
  for (std::size_t i = 0; i < n; ++i) {
    float left = i > 0 ? Slope(keys_[i - 1], keys_[i]) : 0;
    float right = i + 1 < n ? Slope(keys_[i], keys_[i + 1]) : left;
    if (i == 0) left = right;
    keys_[i].inTangent = left;
    keys_[i].outTangent = right;
  }
}

void AnimationCurve::SteppedTangents() {
  for (Keyframe& key : keys_) key.inTangent = key.outTangent = kStepped;
}

}  // namespace engine
