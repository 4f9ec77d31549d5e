/*
 * Runs the delayed effect and the photo's flight as two separate routines, and undoes both in
 * ResetState. Start records the photo's pose, from which each flight begins and to which the reset
 * returns.
 */
#include "home/story/story_post_effect.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/motion/easing.h"

void StoryPostEffect::Start() {
  if (cameraMaskRT) {
    cameraMaskStartPos = cameraMaskRT->rect().Position();
    cameraMaskStartLocalPos = cameraMaskRT->rect().LocalPosition();
  }
}

void StoryPostEffect::PlayAnim() { StartRoutine(PlayAnimColoutine()); }

engine::Task<> StoryPostEffect::PlayAnimColoutine() {
  co_await engine::Seconds(kPlayDelay);
  if (!postEffectAnim) co_return;
  postEffectAnim->SetEnabled(true);
  postEffectAnim->Play(kIdleState, 0);
}

void StoryPostEffect::MovePicture() { StartRoutine(MovePictureColoutine()); }

engine::Task<> StoryPostEffect::MovePictureColoutine() {
  if (!cameraMaskRT || !SNSButtonRT) co_return;
  engine::RectTransform& photo = cameraMaskRT->rect();
  // Without a duration the photo goes straight to its end pose; the loop below would never set it.
  if (pictureMoveTime <= 0) {
    photo.SetPosition(SNSButtonRT->rect().Position());
    photo.SetLocalScale(0);
    co_return;
  }
  float elapsed = 0;
  while (elapsed < pictureMoveTime) {
    elapsed += engine::Time::DeltaTime();
    // The last frame usually overshoots: 0.72 of 0.7 seconds is cut to 1, so the photo ends
    // exactly on the button at scale 0.
    float progress = std::min(elapsed / pictureMoveTime, 1.0f);
    photo.SetPosition(
        engine::Tween(engine::Ease::InOutQuad, cameraMaskStartPos, SNSButtonRT->rect().Position(), progress));
    photo.SetLocalScale(engine::Tween(engine::Ease::InOutQuad, 1.0f, 0.0f, progress));
    co_await engine::NextFrame();
  }
}

// The routines are stopped first, since a flight still running would move the photo again after
// the reset.
void StoryPostEffect::ResetState() {
  StopAllRoutines();
  if (postEffectAnim) postEffectAnim->SetEnabled(false);
  if (cameraMaskRT) {
    cameraMaskRT->rect().SetLocalPosition(cameraMaskStartLocalPos);
    cameraMaskRT->rect().SetLocalScale(1);
  }
}
