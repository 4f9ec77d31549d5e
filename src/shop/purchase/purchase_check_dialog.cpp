/*
 * Holds one pending purchase action between the question and the player's answer. PurchaseCheck
 * stores it and fills the dialog, Purchase takes it out and runs it, and Cancel drops it.
 */
#include "shop/purchase/purchase_check_dialog.h"

#include <utility>

#include "data/goods/item.h"
#include "engine/core/format.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "shop/sections/shop_sprites.h"

void PurchaseCheckDialog::PurchaseCheck(std::function<void()> purchaseAction, const ShopMpo& shopMpo) {
  if (shopMpo.price_coin <= 0) {
    if (purchaseAction) purchaseAction();
    return;
  }
  // A new request replaces an action still pending from an earlier one.
  purchaseAction_ = std::move(purchaseAction);
  if (!purchaseAction_) return;
  std::vector<Item> items = Item::Create(shopMpo.item_data);
  if (items.empty()) {
    purchaseAction_ = nullptr;
    return;
  }
  const Item& first = items.front();
  if (itemIcon) shop_sprites::Show(*itemIcon, spriteAtlas, first.GetSpriteName(false));
  if (checkText) checkText->SetText(engine::Format(Localization::GetText("160"), {first.GetItemName()}));
  if (priceText) priceText->SetText(std::to_string(shopMpo.price_coin));
  if (checkDialog) checkDialog->Open();
}

void PurchaseCheckDialog::Purchase() {
  if (!checkDialog || !checkDialog->OpenFlag()) return;
  // The exchange empties the member before the action runs, so a second tap finds nothing to run,
  // even one that arrives during the action.
  if (auto action = std::exchange(purchaseAction_, nullptr)) action();
  checkDialog->Close();
}

void PurchaseCheckDialog::Cancel() {
  purchaseAction_ = nullptr;
  if (checkDialog) checkDialog->Close();
}
