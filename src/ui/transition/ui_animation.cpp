/*
 * Starts the helper's clocks and steps them once per late update until the helper reports the end,
 * with isPlaying_ as the switch that Pause and Resume flip.
 */
#include "ui/transition/ui_animation.h"

void UIAnimation::Play(PlayDirection dir, PlayMode mode, UIAnimationHelper::Action callback, float delay) {
  helper.Play(dir, mode, std::move(callback), delay);
  isPlaying_ = helper.isPlaying();
}

void UIAnimation::Stop() {
  helper.Stop();
  isPlaying_ = false;
}

void UIAnimation::Awake() {
  if (m_PlayOnAwake) PlayForward();
}

void UIAnimation::LateUpdate() {
  if (!isPlaying_) return;
  helper.Update(*this, m_AnimationData.tweenDatas(), m_IgnoreTimeScale, false, false);
  isPlaying_ = helper.isPlaying();
}
