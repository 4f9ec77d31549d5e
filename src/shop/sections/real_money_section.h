// What the two real-money sections share, the coin packs and the packages: their entries with the
// store's products, the purchase through the store, and its delivery with the thanks and the save.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "shop/purchase_manager.h"

class Dialog;
class PurchaseSuccessDialog;

class RealMoneySection : public engine::Component {
 public:
  // Adds an entry's goods (and reports them); it does not need the section, which may be gone by
  // the time a purchase is delivered.
  using RewardGetFn = void (*)(const ShopMpo&);

  // Set by scene data.
  PurchaseSuccessDialog* purchaseSuccessDialog = nullptr;
  Dialog* purchaseFailedDialog = nullptr;

  std::vector<ShopMpo> shopMpoList;
  std::vector<ProductInfo> productInfos;

  void Initialize(std::vector<ShopMpo> list, std::vector<ProductInfo> infos);
  virtual void NodeIns() = 0;

  // Through the store: delivered, PurchaseSuccess; otherwise the failure dialog.
  void Purchase(const ShopMpo& shopMpo, const ProductInfo& productInfo);
  // The goods, the thanks with the entry's picture, and the save.
  void PurchaseSuccess(const ShopMpo& shopMpo);

 protected:
  // The first of productInfos whose product is the entry's; null when the store has not listed it.
  const ProductInfo* ProductOf(const ShopMpo& entry) const;
  virtual RewardGetFn RewardGetOf() const = 0;
};
