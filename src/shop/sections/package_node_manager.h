// The Package section: real-money packages as wide cards, each with its picture, name, goods in a
// row and store price.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"
#include "shop/sections/real_money_section.h"

namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine
class PackageNodeManager;
class ShopItemListNode;

class PackageNode : public engine::Component {
 public:
  static constexpr const char* kDefaultSprite = "icon_coin_s";

  // Set by scene data.
  ShopItemListNode* itemIconOriginal = nullptr;  // template of one goods icon
  engine::Text* priceText = nullptr;
  engine::Text* packageTitle = nullptr;
  engine::Image* packageImage = nullptr;
  engine::SpriteAtlas* spriteAtlas = nullptr;

  std::vector<ShopItemListNode*> itemList;
  ShopMpo shopMpo;
  ProductInfo productInfo;
  PackageNodeManager* packageNodeManager = nullptr;

  void DataSet(const ShopMpo& entry, const ProductInfo& info, PackageNodeManager* manager);
  // One icon per good; a package without goods hides its row.
  void ItemListIns();
  void PurchaseDataSet();
  void BuyButton();
};

class PackageNodeManager : public RealMoneySection {
 public:
  // Set by scene data.
  PackageNode* packageNodeOriginal = nullptr;

  std::vector<PackageNode*> packageNodeList;

  // Rows are reused in order; packages the store has not listed are left out.
  void NodeIns() override;

  void PurhcasePackage(const ShopMpo& shopMpo, const ProductInfo& productInfo) {
    Purchase(shopMpo, productInfo);
  }
  // Adds the package's goods; a package writes no coin history, coins or not.
  static void RewardGet(const ShopMpo& shopMpo);

 protected:
  RewardGetFn RewardGetOf() const override { return &RewardGet; }
};
