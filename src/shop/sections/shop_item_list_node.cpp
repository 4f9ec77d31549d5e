#include "shop/sections/shop_item_list_node.h"

#include "engine/core/format.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "shop/sections/shop_sprites.h"

void ShopItemListNode::ItemSet(const Item& item, const std::string& spriteName) {
  if (itemIcon) {
    std::string own = item.GetSpriteName(false);
    shop_sprites::Show(*itemIcon, spriteAtlas, spriteName.empty() ? own : spriteName, own);
  }
  if (itemVolume) itemVolume->SetText(VolumeText(item));
}

std::string ShopItemListNode::VolumeText(const Item& item) {
  if (item.category == ItemCategory::UnlimitedLife)
    return "×" + engine::Format("{0}日", {static_cast<std::int64_t>(item.volume / kSecondsPerDay)});
  return "×" + std::to_string(item.volume);
}
