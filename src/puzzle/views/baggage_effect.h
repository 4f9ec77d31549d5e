// One piece of baggage packed in the suitcase: its icon, shown when the piece lands, with a burst of
// sparkles.
#pragma once

#include "engine/core/component.h"

namespace engine {
class Image;
class ParticleSystem;
class SpriteAtlas;
}  // namespace engine

namespace Orbelle::Game {

class BaggageEffect : public engine::Component {
 public:
  engine::Image* tileImage = nullptr;  // hidden until the piece lands
  engine::ParticleSystem* particle = nullptr;
  engine::SpriteAtlas* spriteAtlas = nullptr;

  // Shows the icon of that baggage number; whether it is seen is left as it was.
  void Initialize(int pattern);
  void Show();
};

}  // namespace Orbelle::Game
