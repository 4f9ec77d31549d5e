// Tween records: each moves one property of a UI element (position, rotation, scale, size, alpha)
// from its rest pose toward a goal along a curve, once or in a loop. Lists of them live in scene
// data or in presets shared by many elements.
#pragma once

#include <span>
#include <vector>

#include "engine/motion/animation_curve.h"

enum class PlayDirection { Reverse = -1, Forward = 1 };

// Play goes on from the clocks' current values, Replay restarts, Skip jumps to the end.
enum class PlayMode { Play = 0, Replay = 1, Skip = 2 };

// The states of a transition; a tween list is tagged with one of them.
enum class State { None = 0, Show = 1, Idle = 2, Hide = 4, Press = 16, Click = 32 };

// x and y move positions, scales and sizes; z turns the element; x is the alpha.
struct TweenVector {
  float x = 0, y = 0, z = 0;
};

struct UITweenData {
  enum class LoopMode { Once = 0, Loop = 1, DelayedLoop = 2, PingPong = 3, DelayedPingPong = 4 };
  enum class PropertyType { Position = 0, Rotation = 1, Scale = 2, Size = 3, Alpha = 4, Custom = 5 };
  static constexpr float kDefaultDuration = 0.2f;
  static constexpr float kShortestDuration = 0.01f;

  bool relative = true;  // the goal is the rest value plus movement, else movement itself
  float duration = kDefaultDuration;
  float delay = 0;  // before the tween starts, and between the cycles of the delayed loops
  engine::AnimationCurve curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  LoopMode loop = LoopMode::Once;
  PropertyType propertyType = PropertyType::Custom;
  TweenVector movement;
};

struct UIAnimationPreset;

struct UIAnimationData {
  State m_State = State::None;
  const UIAnimationPreset* m_Preset = nullptr;
  std::vector<UITweenData> m_TweenDatas;

  // The preset's own list when a preset is set (one level, not followed further).
  std::span<const UITweenData> tweenDatas() const;
};

// A tween list shared by many elements.
struct UIAnimationPreset {
  UIAnimationData m_AnimationData;
};

inline std::span<const UITweenData> UIAnimationData::tweenDatas() const {
  return m_Preset ? std::span<const UITweenData>(m_Preset->m_AnimationData.m_TweenDatas)
                  : std::span<const UITweenData>(m_TweenDatas);
}
