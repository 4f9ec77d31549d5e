/*
 * Turns the section's entries into shelves of coin packs and adds the goods once a pack has been
 * paid for. NodeIns filters the entries, cuts them into shelves and passes each shelf its slice;
 * the shelf clones one pack per entry, and the pack keeps its own copy of entry and product. A tap
 * travels back from the pack to the manager and into the base section's Purchase, which comes
 * round to RewardGet on delivery.
 */
#include "shop/sections/coin_purchase_node_manager.h"

#include <algorithm>

#include "data/goods/item.h"
#include "data/user/user_data.h"
#include "engine/text/text.h"
#include "platform/preference_store.h"
#include "server/reports/server_reports.h"
#include "shop/sections/shop_item_list_node.h"
#include "ui/ui_utility.h"

using Orbelle::Api::ServerShared::Data::CoinType;

void CoinPurchaseNode::DataSet(const ShopMpo& entry, const ProductInfo& info,
                               CoinPurchaseNodeManager* manager) {
  shopMpo = entry;
  productInfo = info;
  coinPurchaseNodeManager = manager;
  ItemListIns();
  PurchaseDataSet();
}

void CoinPurchaseNode::ItemListIns() {
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  if (items.empty()) {
    node().SetActive(false);
    return;
  }
  if (!itemIconNode) return;
  itemIconNode->node().SetActive(true);
  // Only the first good is pictured; RewardGet still adds every good of the pack.
  itemIconNode->ItemSet(items.front(), shopMpo.sprite_name);
}

void CoinPurchaseNode::PurchaseDataSet() {
  if (priceText && productInfo.product) priceText->SetText(productInfo.product->priceText);
}

void CoinPurchaseNode::BuyButton() {
  if (coinPurchaseNodeManager) coinPurchaseNodeManager->PurchaseCoin(shopMpo, productInfo);
}

void CoinShelfNode::Awake() {
  if (coinNodeOriginal) coinNodeOriginal->node().SetActive(false);
}

void CoinShelfNode::DataSet(const std::vector<ShelfNodeData>& shelfDataList,
                            CoinPurchaseNodeManager* manager) {
  if (!coinNodeOriginal) return;
  for (const ShelfNodeData& data : shelfDataList) {
    CoinPurchaseNode* pack = UiUtility::Clone(coinNodeOriginal, 1).front();
    coinNodes.push_back(pack);
    pack->DataSet(data.shopMpo, data.productInfo, manager);
  }
}

void CoinPurchaseNodeManager::NodeIns() {
  for (CoinShelfNode* shelf : coinShelfNodeList) {
    // Hidden as well as destroyed, so an old shelf is out of sight whenever its node is really
    // freed.
    shelf->node().SetActive(false);
    shelf->node().Destroy();
  }
  coinShelfNodeList.clear();
  if (!coinShelfNodeOriginal) return;

  // A pack without goods would leave a hole in its shelf: it takes no place.
  std::vector<ShelfNodeData> shown;
  for (const ShopMpo& entry : shopMpoList)
    if (const ProductInfo* info = ProductOf(entry); info && !Item::Create(entry.item_data).empty())
      shown.push_back({entry, *info});
  // Five packs give first = 0, 2, 4 and last = 2, 4, 5: two full shelves and one with a single
  // pack.
  for (std::size_t first = 0; first < shown.size(); first += CoinShelfNode::kPacksPerShelf) {
    auto last = std::min(shown.size(), first + CoinShelfNode::kPacksPerShelf);
    CoinShelfNode* shelf = UiUtility::Clone(coinShelfNodeOriginal, 1).front();
    coinShelfNodeList.push_back(shelf);
    shelf->DataSet({shown.begin() + static_cast<std::ptrdiff_t>(first),
                    shown.begin() + static_cast<std::ptrdiff_t>(last)},
                   this);
  }
  coinShelfNodeOriginal->node().SetActive(false);
  if (adDeleteObject) adDeleteObject->SetAsLastSibling();
}

void CoinPurchaseNodeManager::RewardGet(const ShopMpo& shopMpo) {
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  int coins = 0;
  // Goods of other categories are added below but stay out of the reported sum: 500 coins and 3 of
  // another item report 500.
  for (const Item& item : items)
    if (item.category == ItemCategory::Coin) coins += item.volume;
  {
    // The block ends the scope before the history is sent, so the report follows the commit.
    platform::PreferenceStore::Scope commit;
    UserData::AddItem(items);
  }
  server_reports::SendHistory(server_reports::CoinHistory(CoinType::Purchase, coins), "");
}
