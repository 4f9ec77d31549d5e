// The Item section: board items for coins, each confirmed before it is paid for.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"

namespace engine {
class Text;
}  // namespace engine
class Dialog;
class ItemShopNodeManager;
class PurchaseCheckDialog;
class PurchaseSuccessDialog;
class ShopItemListNode;

class ItemShopNode : public engine::Component {
 public:
  // Set by scene data.
  ShopItemListNode* itemIconNode = nullptr;
  engine::Text* priceText = nullptr;
  engine::Text* nameText = nullptr;  // optional

  ShopMpo shopMpo;
  ItemShopNodeManager* itemPurchaseNodeManager = nullptr;

  void DataSet(const ShopMpo& entry, ItemShopNodeManager* manager);
  void ItemListIns();
  void PurchaseDataSet();
  void BuyButton();
};

class ItemShopNodeManager : public engine::Component {
 public:
  // Set by scene data.
  ItemShopNode* coinNodeOriginal = nullptr;
  PurchaseSuccessDialog* purchaseSuccessDialog = nullptr;
  Dialog* notEnoughCoinsDialog = nullptr;
  PurchaseCheckDialog* purchaseCheckDialog = nullptr;

  std::vector<ShopMpo> shopMpoList;
  std::vector<ItemShopNode*> coinNodeList;

  void Initialize(std::vector<ShopMpo> list);
  void NodeIns();

  void PurchaseItem(const ShopMpo& shopMpo);
  void GetItemSuccess(const ShopMpo& shopMpo);
  // Pays and adds the goods in one commit. False, with nothing changed, when the balance no
  // longer covers the price.
  static bool RewardGet(const ShopMpo& shopMpo);

 private:
  // This section's answer to a shortage: the notice alone, the player being in the shop already.
  void NotEnoughCoins();
};
