#include "shop/sections/shop_item_list_node.h"

#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "shop/lives/unlimited_life_node_manager.h"
#include "shop/sections/shop_sprites.h"

void ShopItemListNode::ItemSet(const Item& item, const std::string& spriteName) {
  if (itemIcon) {
    std::string own = item.GetSpriteName(false);
    shop_sprites::Show(*itemIcon, spriteAtlas, spriteName.empty() ? own : spriteName, own);
  }
  if (itemVolume) itemVolume->SetText(VolumeText(item));
}

std::string ShopItemListNode::VolumeText(const Item& item) {
  // Unlimited-life time in the player's language, as the life rows say how long theirs lasts.
  if (item.category == ItemCategory::UnlimitedLife) return "×" + UnlimitedLifeNode::DurationText(item.volume);
  return "×" + std::to_string(item.volume);
}
