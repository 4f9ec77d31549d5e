// The Package section: real-money packages as wide cards, each with its picture, name, goods in a
// row and store price.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"

namespace engine {
class Image;
class SpriteAtlas;
class Text;
}  // namespace engine
class Dialog;
class PackageNodeManager;
class PurchaseSuccessDialog;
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

class PackageNodeManager : public engine::Component {
 public:
  // Set by scene data.
  PackageNode* packageNodeOriginal = nullptr;
  PurchaseSuccessDialog* purchaseSuccessDialog = nullptr;
  Dialog* purchaseFailedDialog = nullptr;

  std::vector<ShopMpo> shopMpoList;
  std::vector<ProductInfo> productInfos;
  std::vector<PackageNode*> packageNodeList;

  void Initialize(std::vector<ShopMpo> list, std::vector<ProductInfo> infos);
  // Rows are reused in order; packages the store has not listed are left out.
  void NodeIns();

  void PurhcasePackage(const ShopMpo& shopMpo, const ProductInfo& productInfo);
  void PurchaseSuccess(const ShopMpo& shopMpo);
  // Adds the package's goods; a package writes no coin history, coins or not.
  static void RewardGet(const ShopMpo& shopMpo);
};
