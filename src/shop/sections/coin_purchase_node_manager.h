// The Coin section: real-money coin packs, two to a shelf, each with its heap of coins, amount and
// store price.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"
#include "shop/sections/real_money_section.h"

namespace engine {
class Text;
}  // namespace engine
class CoinPurchaseNodeManager;
class ShopItemListNode;

// One coin pack on a shelf.
class CoinPurchaseNode : public engine::Component {
 public:
  // Set by scene data.
  ShopItemListNode* itemIconNode = nullptr;
  engine::Text* priceText = nullptr;

  ShopMpo shopMpo;
  ProductInfo productInfo;
  CoinPurchaseNodeManager* coinPurchaseNodeManager = nullptr;

  void DataSet(const ShopMpo& entry, const ProductInfo& info, CoinPurchaseNodeManager* manager);
  // The first good with the entry's picture; a pack without goods hides itself.
  void ItemListIns();
  void PurchaseDataSet();
  void BuyButton();
};

// A shelf of up to two packs.
class CoinShelfNode : public engine::Component {
 public:
  static constexpr int kPacksPerShelf = 2;

  // Set by scene data: the template of one pack.
  CoinPurchaseNode* coinNodeOriginal = nullptr;
  std::vector<CoinPurchaseNode*> coinNodes;

  void Awake() override;
  void DataSet(const std::vector<ShelfNodeData>& shelfDataList, CoinPurchaseNodeManager* manager);
};

class CoinPurchaseNodeManager : public RealMoneySection {
 public:
  // Set by scene data.
  CoinShelfNode* coinShelfNodeOriginal = nullptr;
  engine::Node* adDeleteObject = nullptr;  // kept after the shelves

  std::vector<CoinShelfNode*> coinShelfNodeList;

  // Packs whose product the store has not listed are left out; the rest pair up in order.
  void NodeIns() override;

  void PurchaseCoin(const ShopMpo& shopMpo, const ProductInfo& productInfo) {
    Purchase(shopMpo, productInfo);
  }
  // Adds the pack's goods and reports the coins gained.
  static void RewardGet(const ShopMpo& shopMpo);

 protected:
  RewardGetFn RewardGetOf() const override { return &RewardGet; }
};
