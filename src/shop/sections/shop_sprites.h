// Sprites of catalogue entries, which name pictures that this build may not have.
#pragma once

#include <string_view>

namespace engine {
class Image;
class SpriteAtlas;
}  // namespace engine

namespace shop_sprites {

// Shows the first of the names that the atlas (any atlas when null) has; an image with none of
// them is hidden rather than drawn as a blank square. False when it was hidden.
bool Show(engine::Image& image, const engine::SpriteAtlas* atlas, std::string_view name,
          std::string_view fallback = {});

}  // namespace shop_sprites
