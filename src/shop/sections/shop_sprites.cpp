/*
 * Picks a sprite by name, trying a fallback name second, and switches the image on or off by the
 * result.
 */
#include "shop/sections/shop_sprites.h"

#include "engine/draw/image.h"
#include "engine/draw/sprite.h"

namespace shop_sprites {
namespace {

const engine::Sprite* Find(const engine::SpriteAtlas* atlas, std::string_view name) {
  if (name.empty()) return nullptr;
  // With an atlas given, only that atlas is searched.
  if (atlas) return atlas->Has(name) ? atlas->GetSprite(name) : nullptr;
  return engine::sprites::Exists(name) ? engine::sprites::Find(name) : nullptr;
}

}  // namespace

bool Show(engine::Image& image, const engine::SpriteAtlas* atlas, std::string_view name,
          std::string_view fallback) {
  const engine::Sprite* sprite = Find(atlas, name);
  if (!sprite) sprite = Find(atlas, fallback);
  // Set both ways, so an image hidden by an earlier call comes back once a sprite is found.
  image.SetEnabled(sprite != nullptr);
  if (sprite) image.SetSprite(sprite);
  return sprite != nullptr;
}

}  // namespace shop_sprites
