/*
 * Sells goods for the player's coins, with a confirmation between the tap and the payment.
 * Initialize stores the list and NodeIns fills one row per entry; a row's tap goes to
 * PurchaseItem, then to the check dialog, and from there to RewardGet, which pays. The balance is
 * tested before the dialog and again by the payment, because it can change while the dialog is
 * open.
 */
#include "shop/sections/item_shop_node_manager.h"

#include "data/goods/item.h"
#include "data/user/user_data.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "shop/purchase/coin_payment.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/shop_item_list_node.h"
#include "ui/ui_utility.h"

void ItemShopNode::DataSet(const ShopMpo& entry, ItemShopNodeManager* manager) {
  shopMpo = entry;
  itemPurchaseNodeManager = manager;
  ItemListIns();
  PurchaseDataSet();
}

void ItemShopNode::ItemListIns() {
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  // A price of 0 is allowed and shown as 0; only a negative price or an entry without goods hides
  // the row.
  if (items.empty() || shopMpo.price_coin < 0) {
    node().SetActive(false);
    return;
  }
  if (itemIconNode) itemIconNode->ItemSet(items.front(), "");
  if (nameText) {
    std::string name = shopMpo.GetName(UserData::Language());
    // An empty name from the catalogue gives way to the first good's own name.
    nameText->SetText(name.empty() ? items.front().GetItemName() : name);
  }
}

void ItemShopNode::PurchaseDataSet() {
  if (priceText) priceText->SetText(std::to_string(shopMpo.price_coin));
}

void ItemShopNode::BuyButton() {
  if (itemPurchaseNodeManager) itemPurchaseNodeManager->PurchaseItem(shopMpo);
}

void ItemShopNodeManager::Initialize(std::vector<ShopMpo> list) {
  shopMpoList = std::move(list);
  NodeIns();
}

void ItemShopNodeManager::NodeIns() {
  if (!coinNodeOriginal) return;
  std::vector<ItemShopNode*> rows =
      UiUtility::CreateNode(coinNodeOriginal, static_cast<int>(shopMpoList.size()), &coinNodeList,
                            [](ItemShopNode* made) { made->node().rect().SetLocalScale(1); });
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->DataSet(shopMpoList[i], this);
}

void ItemShopNodeManager::PurchaseItem(const ShopMpo& shopMpo) {
  // Exact coins are enough: with a price of 100, a balance of 100 goes on to the dialog and 99
  // gets the shortage notice.
  if (UserData::Coin() < shopMpo.price_coin) return NotEnoughCoins();
  if (!purchaseCheckDialog) return;
  engine::Ref<ItemShopNodeManager> self(this);
  purchaseCheckDialog->PurchaseCheck(
      [self, shopMpo] {
        // The callback holds its own copy of the entry and can run after the section has gone; it
        // then still pays and adds the goods, without a dialog.
        if (self)
          self->GetItemSuccess(shopMpo);
        else
          RewardGet(shopMpo);
      },
      shopMpo);
}

void ItemShopNodeManager::GetItemSuccess(const ShopMpo& shopMpo) {
  if (!RewardGet(shopMpo)) return NotEnoughCoins();
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  if (purchaseSuccessDialog && !items.empty()) purchaseSuccessDialog->Open(items.front().GetSpriteName(true));
}

void ItemShopNodeManager::NotEnoughCoins() {
  coin_payment::NotEnoughCoins([this] {
    if (notEnoughCoinsDialog) notEnoughCoinsDialog->Open();
  });
}

// Items bought in the shop go unreported: their coins are in the next save only.
bool ItemShopNodeManager::RewardGet(const ShopMpo& shopMpo) {
  return coin_payment::Pay(shopMpo, std::nullopt);
}
