// One goods icon with its amount: in package rows, coin packs, item rows and the life rows.
#pragma once

#include <string>

#include "data/goods/item.h"
#include "engine/core/component.h"

namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine

class ShopItemListNode : public engine::Component {
 public:
  // Set by scene data; without an atlas, any atlas.
  engine::Image* itemIcon = nullptr;
  engine::Text* itemVolume = nullptr;
  engine::SpriteAtlas* spriteAtlas = nullptr;

  // The atlas's sprite of that name, or the item's own small icon when the name is empty or the
  // atlas lacks it; "×" and the volume ("×3 days" for unlimited-life time, in the player's language).
  void ItemSet(const Item& item, const std::string& spriteName);

  static std::string VolumeText(const Item& item);
};
