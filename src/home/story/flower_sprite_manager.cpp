/*
 * Remembers the manager made last, so that static lookups reach its atlas without a reference from
 * the scene.
 */
#include "home/story/flower_sprite_manager.h"

namespace {
// A local static is made at its first use, so it exists before any constructor writes to it.
engine::Ref<FlowerSpriteManager>& Current() {
  static engine::Ref<FlowerSpriteManager> current;
  return current;
}
}  // namespace

FlowerSpriteManager::FlowerSpriteManager() { Current() = this; }

FlowerSpriteManager* FlowerSpriteManager::Instance() { return Current().get(); }

const engine::Sprite* FlowerSpriteManager::GetFlowerSprite(std::string_view name) const {
  return atlas ? atlas->GetSprite(name) : nullptr;
}

const engine::Sprite* FlowerSpriteManager::Find(std::string_view name) {
  FlowerSpriteManager* manager = Instance();
  return manager ? manager->GetFlowerSprite(name) : nullptr;
}
