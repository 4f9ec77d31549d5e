// The shop's Life section: lives for coins, each confirmed, paid and reported to the coin history.
// The UnlimitedLife section is the same with unlimited-life time; its rows are covered while
// unlimited lives run.
#pragma once

#include <vector>

#include "data/shared/shared_enums.h"
#include "engine/core/component.h"
#include "shop/purchase_manager.h"

namespace engine {
class Text;
}  // namespace engine
class LifeNodeManager;
class PurchaseCheckDialog;
class PurchaseSuccessDialog;
class ShopItemListNode;

class LifeNode : public engine::Component {
 public:
  // Set by scene data.
  ShopItemListNode* itemIconNode = nullptr;
  engine::Text* priceText = nullptr;
  engine::Node* purchaseFilter = nullptr;
  engine::Text* nameText = nullptr;  // optional: the entry's name, else its first good's

  ShopMpo shopMpo;
  LifeNodeManager* lifeNodeManager = nullptr;

  void DataSet(const ShopMpo& entry, LifeNodeManager* manager);
  // The first good's icon; a row without goods hides itself.
  void ItemListIns();
  virtual void ShopDataSet();
  void FilterSet(bool on);
  void BuyButton();
};

class LifeNodeManager : public engine::Component {
 public:
  // Set by scene data.
  LifeNode* lifeNodeOriginal = nullptr;
  PurchaseSuccessDialog* purchaseSuccessDialog = nullptr;
  PurchaseCheckDialog* purchaseCheckDialog = nullptr;

  std::vector<ShopMpo> shopMpoList;
  std::vector<LifeNode*> lifeNodeList;
  bool lastCheckIsUnlimitedLife = true;

  void Initialize(std::vector<ShopMpo> list);
  void NodeIns();
  virtual void PurchaseLife(const ShopMpo& shopMpo);
  void GetLifeSuccess(const ShopMpo& shopMpo);
  // Pays and adds the goods in one commit, then reports the payment. False, with nothing changed,
  // when the balance no longer covers the price.
  bool RewardGet(const ShopMpo& shopMpo);
  void PurchaseFilterSet(bool isUnlimitedLife);
  void Update() override;

  // Opens the coin shop with the not-enough-coins notice; with none set, the scene's shop.
  static void OpenCoinShop();

 protected:
  // What the coin history calls the payment.
  virtual Orbelle::Api::ServerShared::Data::CoinType PaymentType() const {
    return Orbelle::Api::ServerShared::Data::CoinType::LifeRecovery;
  }
  virtual bool SellsUnlimitedTime() const { return false; }
};
