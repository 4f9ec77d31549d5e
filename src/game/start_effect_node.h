// One goal icon of the stage-start banner: it flies to its goal counter with a pulse, and sparkles
// when it lands.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/clear_condition.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace Orbelle::Game {

class StartEffectNode : public engine::Component {
 public:
  // The pulse, step by step: up and back as it flies, a bounce as it lands, then a rest.
  static constexpr float kFlyUpScale = 2.0f;
  static constexpr float kFlyDownScale = 1.1f;
  static constexpr float kLandSquashScale = 0.9f;
  static constexpr float kLandBounceScale = 1.2f;
  static constexpr float kLandSettleScale = 1.06f;
  static constexpr float kLandStepTime = 0.17f;
  static constexpr float kSettleTime = 0.085f;
  static constexpr float kRestTime = 0.915f;

  // Set by scene data.
  engine::Image* tileImage = nullptr;
  engine::ParticleSystem* particle = nullptr;

  // Shows the goal's icon.
  void Initialize(ClearCondition condition);
  // Flies to a point in world space over time seconds while it pulses; done when both are.
  engine::Task<> StartMove(engine::Vec2 targetPos, float time);
  // One eased change of the uniform scale, ending on the target exactly.
  engine::Task<> UpdateScale(float target, float time);

 private:
  engine::Task<> Fly(engine::Vec2 targetPos, float time);
  engine::Task<> Pulse(float time);
};

}  // namespace Orbelle::Game
