/*
 * Offers a way out of having no lives, by coins or by video. Open fetches the life entry and
 * appears only if there is one. A coin purchase runs from the balance check through the
 * confirmation to RewardGet, where the payment itself may still refuse; both refusals lead to the
 * coin shop. Update watches the life count and closes the dialog, so the purchase path does not
 * have to.
 */
#include "shop/lives/life_dialog.h"

#include "data/goods/item.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"
#include "frame/scene_names.h"
#include "frame/time_to_string.h"
#include "server/reports/server_reports.h"
#include "shop/purchase/coin_payment.h"
#include "shop/purchase/purchase_check_dialog.h"
#include "shop/purchase/purchase_success_dialog.h"
#include "shop/sections/shop_manager.h"

using Orbelle::Api::ServerShared::Data::CoinType;
using Orbelle::Api::ServerShared::Data::RewardType;

void LifeDialog::Open() {
  std::vector<ShopCategory> categories{ShopCategory::Life};
  bool answered = false;
  PurchaseManager::GetShops(
      [&](const std::vector<ShopMpo>* list) {
        answered = true;
        SuccessGetShops(list);
      },
      &categories);
  if (!answered) SuccessGetShops(nullptr);
}

void LifeDialog::SuccessGetShops(const std::vector<ShopMpo>* list) {
  // Without an entry the dialog stays closed and shopMpo keeps its earlier value.
  if (!list || list->empty()) {
    engine::log::Error("{}", kNoEntry);
    return;
  }
  shopMpo = list->front();
  if (priceText) priceText->SetText(std::to_string(shopMpo->price_coin));
  if (dialog) dialog->Open();
}

void LifeDialog::TapLifePurchaseButton() { PurchaseLife(shopMpo); }

void LifeDialog::OpenCoinShop() {
  coin_payment::NotEnoughCoins([this] {
    // The scene is read when the callback runs, not when the shortage is found; in any other scene
    // nothing opens.
    const std::string scene = engine::scenes::ActiveName();
    if (scene == kHomeScene) {
      if (dialog) dialog->Close();
      if (openHomeShop) openHomeShop(ShopCategory::Coin, true);
    } else if (scene == kGameScene) {
      if (shopManager) shopManager->Open(ShopCategory::Coin, true);
    }
  });
}

void LifeDialog::PurchaseLife(const std::optional<ShopMpo>& entry) {
  if (!entry) {
    if (purchaseFailedDialog) purchaseFailedDialog->Open();
    return;
  }
  // An early check that spares a pointless confirmation: 90 coins against a price of 100 go
  // straight to the coin shop.
  if (UserData::Coin() < entry->price_coin) return OpenCoinShop();
  if (!purchaseCheckDialog) return;
  engine::Ref<LifeDialog> self(this);
  purchaseCheckDialog->PurchaseCheck(
      [self, shop = *entry] {
        if (self) self->GetLifeSuccess(shop);
      },
      *entry);
}

void LifeDialog::GetLifeSuccess(const ShopMpo& entry) {
  // The balance may have dropped since the first check, so the payment's own answer decides.
  if (!RewardGet(entry)) return OpenCoinShop();
  std::vector<Item> items = Item::Create(entry.item_data);
  if (purchaseSuccessDialog && !items.empty())
    purchaseSuccessDialog->Open(items.front().GetSpriteName(false));
}

bool LifeDialog::RewardGet(const ShopMpo& entry) { return coin_payment::Pay(entry, CoinType::LifeRecovery); }

void LifeDialog::MovieShow() {
  if (video_.Playing()) return;
  LoadingEffect::LoadingShow();
  // The last callback needs no dialog, so the life can be granted without one.
  video_.Show([this] { FinishVideo(); }, [this] { AdVideoReward(); }, [] { GrantVideoLife(); });
}

void LifeDialog::AdVideoReward() {
  if (dialog) dialog->Close();
  GrantVideoLife();
}

void LifeDialog::GrantVideoLife() {
  UserData::AddLife(1, true);
  server_reports::SendHistory("", server_reports::RewardHistory(RewardType::LifeRecovery));
}

void LifeDialog::FinishVideo() { LoadingEffect::LoadingClose(); }

void LifeDialog::Update() {
  if (UserData::GetLife() > 0 && dialog) dialog->Close();
  if (lifeRecoveryTimeLeft)
    lifeRecoveryTimeLeft->SetText(TimeToString::GetTimeString(UserData::GetLifeRecoveryTime(), true));
}
