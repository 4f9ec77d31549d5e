/*
 * StartMove runs two independent tasks side by side: Fly changes only the position, Pulse only the
 * scale. Both are driven by frame time, and Pulse goes on after the flight has ended. The caller's
 * wait therefore covers the landing bounce and the rest as well.
 */
#include "game/start_effect_node.h"

#include <string>

#include "engine/core/clock.h"
#include "engine/draw/image.h"
#include "engine/motion/easing.h"
#include "engine/motion/particle_system.h"
#include "frame/sound_manager.h"

namespace Orbelle::Game {

void StartEffectNode::Initialize(ClearCondition condition) {
  if (tileImage) tileImage->SetSprite(std::string(ClearConditionExtension::GetSpriteName(condition)));
}

engine::Task<> StartEffectNode::StartMove(engine::Vec2 targetPos, float time) {
  co_await engine::WhenAll(Fly(targetPos, time), Pulse(time));
}

engine::Task<> StartEffectNode::Fly(engine::Vec2 targetPos, float time) {
  engine::Vec2 start = rect().Position();
  float elapsed = 0;
  while (true) {
    // Time is added before the test, so a time of zero or less breaks out before the division and
    // goes straight to the target. With 0.4 s and 0.15 s frames, the steps are 0.375 and 0.75,
    // then the exact end point.
    elapsed += engine::Time::DeltaTime();
    if (elapsed >= time) break;
    rect().SetPosition(engine::Tween(engine::Ease::InOutQuad, start, targetPos, elapsed / time));
    co_await engine::NextFrame();
  }
  rect().SetPosition(targetPos);
}

engine::Task<> StartEffectNode::Pulse(float time) {
  // The two halves add up to the flight time, so the squash starts about when Fly arrives. The
  // sparkle and sound follow some 0.34 s later.
  co_await UpdateScale(kFlyUpScale, time * 0.5f);
  co_await UpdateScale(kFlyDownScale, time * 0.5f);
  co_await UpdateScale(kLandSquashScale, kLandStepTime);
  co_await UpdateScale(kLandBounceScale, kLandStepTime);
  if (particle) particle->Play();
  SoundManager::PlaySe("conditions_ready");
  co_await UpdateScale(kLandSettleScale, kSettleTime);
  co_await engine::Seconds(kRestTime);
}

engine::Task<> StartEffectNode::UpdateScale(float target, float time) {
  // Starting from the present scale lets each step of Pulse continue where the last one ended.
  float start = rect().LocalScale().x;
  float elapsed = 0;
  while (true) {
    elapsed += engine::Time::DeltaTime();
    if (elapsed >= time) break;
    rect().SetLocalScale(engine::Tween(engine::Ease::InOutQuad, start, target, elapsed / time));
    co_await engine::NextFrame();
  }
  rect().SetLocalScale(target);
}

}  // namespace Orbelle::Game
