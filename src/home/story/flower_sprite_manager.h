// The story atlas of the home scenes, reached from every story screen: the home tab's story icon,
// the cut-scenes and the profile's photos.
#pragma once

#include <string_view>

#include "engine/core/component.h"
#include "engine/draw/sprite.h"

class FlowerSpriteManager : public engine::Component {
 public:
  // Set by scene data.
  const engine::SpriteAtlas* atlas = nullptr;

  FlowerSpriteManager();

  // The manager made last, while it lives.
  static FlowerSpriteManager* Instance();

  // None when the atlas lacks the sprite, or there is no atlas.
  const engine::Sprite* GetFlowerSprite(std::string_view name) const;
  // The same through the scene's manager; none without one.
  static const engine::Sprite* Find(std::string_view name);
};
