/*
 * Fills the shop's life section with one row per entry and sells what a row offers. A tap on a row
 * goes to its manager, which checks the balance, asks for confirmation and pays. Rows carry a
 * filter that is on while unlimited lives run; lastCheckIsUnlimitedLife remembers the state last
 * applied, and Update compares it with UserData each frame.
 */
#include "shop/lives/life_node_manager.h"

#include "data/goods/item.h"
#include "data/user/user_data.h"
#include "engine/text/text.h"
#include "shop/purchase/coin_payment.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/shop_item_list_node.h"
#include "shop/sections/shop_manager.h"
#include "ui/ui_utility.h"

void LifeNode::DataSet(const ShopMpo& entry, LifeNodeManager* manager) {
  shopMpo = entry;
  lifeNodeManager = manager;
  ItemListIns();
  ShopDataSet();
}

void LifeNode::ItemListIns() {
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  // An entry whose goods text yields no item, or whose price is negative, hides its row instead of
  // offering something that cannot be sold.
  if (items.empty() || shopMpo.price_coin < 0) {
    node().SetActive(false);
    return;
  }
  if (itemIconNode) itemIconNode->ItemSet(items.front(), "");
}

void LifeNode::ShopDataSet() {
  if (priceText) priceText->SetText(std::to_string(shopMpo.price_coin));
  if (!nameText) return;
  std::string name = shopMpo.GetName(UserData::Language());
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  // GetName is empty for a language other than 0 or 1, or when the server sent no name; the first
  // item's own name stands in.
  if (name.empty() && !items.empty()) name = items.front().GetItemName();
  nameText->SetText(name);
}

void LifeNode::FilterSet(bool on) {
  if (purchaseFilter) purchaseFilter->SetActive(on);
}

void LifeNode::BuyButton() {
  if (lifeNodeManager) lifeNodeManager->PurchaseLife(shopMpo);
}

void LifeNodeManager::Initialize(std::vector<ShopMpo> list) {
  shopMpoList = std::move(list);
  // Rows are built from the stored list and must exist before the filter is set, as
  // PurchaseFilterSet treats an empty row list differently.
  NodeIns();
  PurchaseFilterSet(UserData::IsUnlimitedLife());
}

void LifeNodeManager::NodeIns() {
  if (!lifeNodeOriginal) return;
  std::vector<LifeNode*> rows =
      UiUtility::CreateNode(lifeNodeOriginal, static_cast<int>(shopMpoList.size()), &lifeNodeList,
                            [](LifeNode* made) { made->node().rect().SetLocalScale(1); });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->DataSet(shopMpoList[i], this);
}

void LifeNodeManager::OpenCoinShop() {
  coin_payment::NotEnoughCoins([] {
    if (ShopManager* shop = ShopManager::instance()) shop->Open(ShopCategory::Coin, true);
  });
}

void LifeNodeManager::PurchaseLife(const ShopMpo& shopMpo) {
  // Unlimited time is not sold while the last applied state says it is running; other lives are
  // not held back here.
  if (SellsUnlimitedTime() && lastCheckIsUnlimitedLife) return;
  if (UserData::Coin() < shopMpo.price_coin) return OpenCoinShop();
  if (!purchaseCheckDialog) return;
  engine::Ref<LifeNodeManager> self(this);
  purchaseCheckDialog->PurchaseCheck(
      [self, shopMpo] {
        if (self) self->GetLifeSuccess(shopMpo);
      },
      shopMpo);
}

void LifeNodeManager::GetLifeSuccess(const ShopMpo& shopMpo) {
  // Pay can still refuse if coins were spent while the confirmation was open.
  if (!RewardGet(shopMpo)) return OpenCoinShop();
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  if (purchaseSuccessDialog && !items.empty())
    purchaseSuccessDialog->Open(items.front().GetSpriteName(false));
}

bool LifeNodeManager::RewardGet(const ShopMpo& shopMpo) {
  const bool unlimited = SellsUnlimitedTime();
  // The lambda captures locals by reference, so it may only run during Pay. For unlimited time it
  // fills up the lives and sets the filter at once, without waiting for Update.
  return coin_payment::Pay(shopMpo, PaymentType(), [&] {
    if (!unlimited) return;
    UserData::SetMaxLife();
    PurchaseFilterSet(UserData::IsUnlimitedLife());
  });
}

void LifeNodeManager::PurchaseFilterSet(bool isUnlimitedLife) {
  if (lifeNodeList.empty()) {
    // With no rows the flag becomes true whatever the argument. While unlimited lives are off,
    // Update therefore sees a difference each frame and tries again until rows exist.
    lastCheckIsUnlimitedLife = true;
    return;
  }
  for (LifeNode* row : lifeNodeList) row->FilterSet(isUnlimitedLife);
  lastCheckIsUnlimitedLife = isUnlimitedLife;
}

void LifeNodeManager::Update() {
  // Catches unlimited lives running out while the section is open, which lifts the filter without
  // a tap.
  if (UserData::IsUnlimitedLife() != lastCheckIsUnlimitedLife) PurchaseFilterSet(UserData::IsUnlimitedLife());
}
