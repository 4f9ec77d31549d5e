/*
 * Fills the section with one card per listed package and adds the goods of a delivered one.
 * NodeIns keeps its cards between rebuilds and clones a new one only when it runs out, so DataSet
 * may run over a card that has shown another package. A tap goes from the card to the manager and
 * on to the base section's Purchase.
 */
#include "shop/sections/package_node_manager.h"

#include "data/goods/item.h"
#include "data/user/user_data.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "platform/preference_store.h"
#include "shop/sections/shop_item_list_node.h"
#include "shop/sections/shop_sprites.h"
#include "ui/ui_utility.h"

void PackageNode::DataSet(const ShopMpo& entry, const ProductInfo& info, PackageNodeManager* manager) {
  shopMpo = entry;
  productInfo = info;
  packageNodeManager = manager;
  ItemListIns();
  PurchaseDataSet();
}

void PackageNode::ItemListIns() {
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  if (items.empty()) {
    node().SetActive(false);
    return;
  }
  // A reused card still carries the icons of its last package; they go before new ones are cloned.
  for (ShopItemListNode* icon : itemList) {
    icon->node().SetActive(false);
    icon->node().Destroy();
  }
  itemList.clear();
  if (!itemIconOriginal) return;
  itemList = UiUtility::Clone(itemIconOriginal, static_cast<int>(items.size()));
  for (std::size_t i = 0; i < items.size(); ++i) {
    itemList[i]->node().rect().SetLocalScale({1, 1});
    itemList[i]->ItemSet(items[i], "");
  }
}

void PackageNode::PurchaseDataSet() {
  if (priceText && productInfo.product) priceText->SetText(productInfo.product->priceText);
  if (packageTitle) packageTitle->SetText(shopMpo.GetName(UserData::Language()));
  // An entry without a picture name asks for the default sprite at once; a name that cannot be
  // found falls back to it.
  if (packageImage)
    shop_sprites::Show(*packageImage, spriteAtlas,
                       shopMpo.sprite_name.empty() ? kDefaultSprite : shopMpo.sprite_name, kDefaultSprite);
}

void PackageNode::BuyButton() {
  if (packageNodeManager) packageNodeManager->PurhcasePackage(shopMpo, productInfo);
}

void PackageNodeManager::NodeIns() {
  for (PackageNode* row : packageNodeList) row->node().SetActive(false);
  if (!packageNodeOriginal) return;
  packageNodeOriginal->node().SetActive(true);
  // Counts cards used, not entries: if the second of three packages is unlisted, the first and
  // third take cards 0 and 1.
  std::size_t row = 0;
  for (const ShopMpo& entry : shopMpoList) {
    const ProductInfo* info = ProductOf(entry);
    if (!info) continue;
    if (row >= packageNodeList.size()) {
      PackageNode* made = UiUtility::Clone(packageNodeOriginal, 1).front();
      packageNodeOriginal->node().SetActive(true);
      made->node().rect().SetLocalScale({1, 1});
      packageNodeList.push_back(made);
    }
    PackageNode* node = packageNodeList[row++];
    // Switched on before DataSet, which may hide the card again when the package has no goods.
    node->node().SetActive(true);
    node->DataSet(entry, *info, this);
  }
  packageNodeOriginal->node().SetActive(false);
}

void PackageNodeManager::RewardGet(const ShopMpo& shopMpo) {
  platform::PreferenceStore::Scope commit;
  UserData::AddItem(Item::Create(shopMpo.item_data));
}
