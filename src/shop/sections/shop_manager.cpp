/*
 * Splits the catalogue into lists by section and fills or hides each section accordingly. Opening
 * the shop rebuilds it first: Initialize asks for the scene's categories, ShopMpoCheck sorts the
 * answer, and each manager gets its list or is hidden when it has nothing to sell. A delivered
 * store purchase triggers the same rebuild through the static instance. shopMpoList is static and
 * so shared between shops, while the sorted lists belong to one shop.
 */
#include "shop/sections/shop_manager.h"

#include "data/user/user_data.h"
#include "engine/controls/scroll_rect.h"
#include "engine/core/scene.h"
#include "frame/dialog.h"
#include "platform/app_store.h"
#include "shop/lives/life_node_manager.h"
#include "shop/lives/unlimited_life_node_manager.h"
#include "shop/purchase/delivery.h"
#include "shop/sections/coin_purchase_node_manager.h"
#include "shop/sections/item_shop_node_manager.h"
#include "shop/sections/package_node_manager.h"
#include "ui/ui_utility.h"
#include "ui/widgets/scroll_set.h"

namespace {

void SetShown(engine::Component* section, bool shown) {
  if (section) section->node().SetActive(shown);
}

std::vector<std::string> ProductIds(const std::vector<ShopMpo>& list) {
  std::vector<std::string> ids;
  ids.reserve(list.size());
  for (const ShopMpo& shop : list) ids.push_back(shop.product_id);
  return ids;
}

}  // namespace

void ShopManager::Open(ShopCategory category, bool coinShortage) {
  // The sections must be filled, and shown or hidden, before SetScrollPostion looks for its
  // target; the notice opens last, over the shop.
  Initialize();
  if (shopDialog) shopDialog->Open();
  SetScrollPostion(category);
  if (coinShortage && notEnoughCoinsDialog) notEnoughCoinsDialog->Open();
}

bool ShopManager::IsOpen() const { return shopDialog && shopDialog->IsOpened(); }

void ShopManager::SetCloseEvent(std::function<void()> closeAction) {
  // An empty action is dropped, as calling an empty std::function throws.
  if (shopDialog && closeAction) shopDialog->closeCompleteEvent.Add(std::move(closeAction));
}

void ShopManager::Close() {
  if (shopDialog) shopDialog->Close();
}

void ShopManager::Initialize() {
  // The first shop to initialise keeps the place; another takes it only when the Ref no longer
  // leads to a live one.
  if (!instance_) instance_ = this;
  // In a scene with any other name this stays empty and the scene objects keep their state.
  std::vector<ShopCategory> categories;
  const std::string scene = engine::scenes::ActiveName();
  if (scene == kHomeScene) {
    categories = {ShopCategory::Coin, ShopCategory::Life, ShopCategory::UnlimitedLife, ShopCategory::Package,
                  ShopCategory::Item};
    UiUtility::SetActive(gameSceneObj, false);
    UiUtility::SetActive(gameSceneHideObj, true);
  } else if (scene == kGameScene) {
    categories = {ShopCategory::Coin, ShopCategory::Package};
    UiUtility::SetActive(gameSceneObj, true);
    UiUtility::SetActive(gameSceneHideObj, false);
  }
  // The callback refers to locals of this call, so it may run only before GetShops returns; if it
  // has not run by then, the sections are hidden as on a failure.
  bool answered = false;
  PurchaseManager::GetShops(
      [&](const std::vector<ShopMpo>* list) {
        answered = true;
        if (list)
          ShopMpoGetSuccess(*list);
        else
          ShopMpoGetFailure();
      },
      &categories);
  if (!answered) ShopMpoGetFailure();
}

void ShopManager::ShopMpoGetFailure() {
  SetShown(packageNodeManager, false);
  SetShown(coinPurchaseNodeManager, false);
  SetShown(lifeNodeManager, false);
  SetShown(unlimitedLifeNodeManager, false);
  SetShown(itemShopNodeManager, false);
}

void ShopManager::ShopMpoGetSuccess(const std::vector<ShopMpo>& list) {
  shopMpoList = list;
  ShopMpoCheck();

  auto realMoney = [](auto* manager, const std::vector<ShopMpo>& entries) {
    if (!manager) return;
    std::vector<ProductInfo> infos = PurchaseManager::GetProductInfos(ProductIds(entries));
    // A section needs both entries and store products; without either it is hidden and keeps its
    // former lists.
    bool shown = !entries.empty() && !infos.empty();
    manager->node().SetActive(shown);
    if (shown) manager->Initialize(entries, std::move(infos));
  };
  auto coinPriced = [](auto* manager, const std::vector<ShopMpo>& entries) {
    if (!manager) return;
    manager->node().SetActive(!entries.empty());
    if (!entries.empty()) manager->Initialize(entries);
  };
  realMoney(packageNodeManager, packageShopMpoList);
  realMoney(coinPurchaseNodeManager, coinShopMpoList);
  coinPriced(lifeNodeManager, lifeShopMpoList);
  coinPriced(unlimitedLifeNodeManager, unlimitedLifeShopMpoList);
  coinPriced(itemShopNodeManager, itemShopMpoList);
}

void ShopManager::ShopMpoCheck() {
  // Cleared first, because Initialize runs at each opening and delivery and would otherwise list
  // entries twice.
  for (auto* list :
       {&packageShopMpoList, &coinShopMpoList, &lifeShopMpoList, &unlimitedLifeShopMpoList, &itemShopMpoList})
    list->clear();
  for (const ShopMpo& shop : shopMpoList) {
    // A limit of 0 means no limit. With a limit of 3, a count of 2 stays and a count of 3 drops
    // out.
    if (shop.buy_limit != 0 && shop.buy_count >= shop.buy_limit) continue;
    switch (static_cast<ShopCategory>(shop.category)) {
      case ShopCategory::Coin:
        coinShopMpoList.push_back(shop);
        break;
      case ShopCategory::Life:
        lifeShopMpoList.push_back(shop);
        break;
      case ShopCategory::UnlimitedLife:
        unlimitedLifeShopMpoList.push_back(shop);
        break;
      case ShopCategory::Package:
        packageShopMpoList.push_back(shop);
        break;
      case ShopCategory::Item:
        itemShopMpoList.push_back(shop);
        break;
    }
  }
}

engine::Node* ShopManager::SectionOf(ShopCategory category) const {
  engine::Component* section = nullptr;
  switch (category) {
    case ShopCategory::Package:
      section = packageNodeManager;
      break;
    case ShopCategory::Life:
      section = lifeNodeManager;
      break;
    case ShopCategory::Coin:
      section = coinPurchaseNodeManager;
      break;
    // These two have no scroll target: the null sends SetScrollPostion to position 1.
    case ShopCategory::UnlimitedLife:
    case ShopCategory::Item:
      break;
  }
  return section ? &section->node() : nullptr;
}

void ShopManager::SetScrollPostion(ShopCategory category) {
  if (!scrollRect) return;
  engine::Node* target = SectionOf(category);
  // A section that the rebuild has hidden is no target either.
  if (!target || !target->ActiveInHierarchy()) {
    scrollRect->SetVerticalNormalizedPosition(1);
    return;
  }
  StartRoutine(ScrollSet::AdjusVerticalWarpMove(scrollRect, target));
}

void ShopManager::Purchasing(const ShopMpo& shopMpo, const ProductInfo& productInfo,
                             const std::function<void(const ShopMpo&)>& success,
                             const std::function<void()>& failed) {
  delivery::Purchase(
      &productInfo, shopMpo.GetName(UserData::Language()), &shopMpo,
      [shopMpo, success](const platform::store::Delivery&) {
        // The shop is looked up at delivery, since the one that began the purchase may have gone.
        // It is rebuilt before success runs, so success gets the captured copy of the entry and
        // not one from a row that the rebuild may have destroyed.
        if (ShopManager* shop = instance()) shop->Initialize();
        if (success) success(shopMpo);
      },
      failed);
}
