/*
 * Prepares a baggage icon in the player's tile design and later reveals it together with its
 * particles.
 */
#include "puzzle/views/baggage_effect.h"

#include "data/user/user_data.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/particle_system.h"
#include "puzzle/square_data.h"

namespace Orbelle::Game {

void BaggageEffect::Initialize(int pattern) {
  if (!tileImage) return;
  auto name = SquareData::GetSpriteName(SquareCategory::Baggage, pattern, UserData::TileDesign());
  // Without a sprite name the icon keeps the picture it had.
  if (!name) return;
  tileImage->SetSprite(spriteAtlas ? spriteAtlas->GetSprite(*name) : engine::sprites::Find(*name));
}

void BaggageEffect::Show() {
  if (tileImage) tileImage->node().SetActive(true);
  if (particle) {
    // The node is switched on before the particles are told to play.
    particle->node().SetActive(true);
    particle->Play();
  }
}

}  // namespace Orbelle::Game
