// Plays one tween list on its element, forward or in reverse, looping as each tween says.
#pragma once

#include "engine/core/component.h"
#include "ui/transition/ui_animation_helper.h"

class UIAnimation : public engine::Component {
 public:
  bool m_PlayOnAwake = false;
  bool m_IgnoreTimeScale = true;
  UIAnimationData m_AnimationData;
  UIAnimationHelper helper;

  void Play(PlayDirection dir, PlayMode mode = PlayMode::Play, UIAnimationHelper::Action callback = nullptr,
            float delay = 0);
  void PlayForward() { Play(PlayDirection::Forward); }
  void PlayReverse() { Play(PlayDirection::Reverse); }
  // Puts back what the play moved, as it was at rest.
  void Stop();
  // Keeps the clocks where they are.
  void Pause() { isPlaying_ = false; }
  void Resume() { isPlaying_ = true; }
  bool isPlaying() const { return isPlaying_; }

  void Awake() override;
  void LateUpdate() override;

 private:
  bool isPlaying_ = false;
};
