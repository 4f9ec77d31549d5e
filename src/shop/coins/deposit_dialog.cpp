/*
 * Shows the saved-up deposit and sells its release into the coin balance. Open refreshes the text,
 * meter, button and price from UserData before the dialog appears. TapPurchase hands the store two
 * callbacks, and a success ends in PayOut, which works on stored data alone and so does not need
 * the dialog to exist. Screen updates come after the payout, because they show the new balance.
 */
#include "shop/coins/deposit_dialog.h"

#include <algorithm>

#include "data/user/counts.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "platform/app_store.h"
#include "platform/preference_store.h"
#include "server/reports/server_reports.h"
#include "shop/purchase/delivery.h"
#include "shop/purchase/purchase_success_dialog.h"

using Orbelle::Api::ServerShared::Data::CoinType;

namespace {
constexpr const char* kTitleKey = "deposit_title";
}  // namespace

void DepositDialog::Open() {
  SetExplainText();
  SetDepositStatus();
  SetPurchaseButton();
  SetPrice();
  if (dialog) dialog->Open();
}

void DepositDialog::SetExplainText() {
  if (!explainText) return;
  int deposit = UserData::Deposit();
  // With a deposit of 249 the key is "111", from 250 to 399 it is "112", and from 400 on "113".
  const char* key = deposit < kPurchasableDeposit ? "111" : deposit < kMaxDeposit ? "112" : "113";
  explainText->SetText(Localization::GetText(key));
}

void DepositDialog::SetDepositStatus() {
  int deposit = UserData::Deposit();
  // A deposit of 125 fills half the meter. The clamp is needed because the deposit may pass the
  // purchase mark: 400 / 250 would be 1.6.
  if (depositMeterImage)
    depositMeterImage->SetFillAmount(
        std::clamp(static_cast<float>(deposit) / static_cast<float>(kPurchasableDeposit), 0.0f, 1.0f));
  if (depositMeterFrameImage) {
    const engine::Sprite* frame = meterFrameSprites[deposit < kMaxDeposit ? 0 : 1];
    if (frame) depositMeterFrameImage->SetSprite(frame);
  }
  if (maxObject) maxObject->SetActive(deposit >= kMaxDeposit);
  if (depositNumText) depositNumText->SetText(std::to_string(deposit));
}

void DepositDialog::SetPurchaseButton() {
  bool purchasable = UserData::Deposit() >= kPurchasableDeposit;
  if (purchaseButton) purchaseButton->SetInteractable(purchasable);
  if (buttonFilter) buttonFilter->SetActive(!purchasable);
}

void DepositDialog::SetPrice() {
  product = PurchaseManager::GetDepositProductInfo();
  if (product && product->product && priceText) priceText->SetText(product->product->priceText);
}

void DepositDialog::TapPurchase() {
  // Checked again here because the button's state dates from the last refresh, and another
  // purchase may be running by now.
  if (delivery::Purchasing() || UserData::Deposit() < kPurchasableDeposit) return;
  engine::Ref<DepositDialog> self(this);
  // A copy, since product can be replaced by SetPrice while the store is still at work.
  std::optional<ProductInfo> info = product;
  delivery::Purchase(
      info ? &*info : nullptr, Localization::GetText(kTitleKey), nullptr,
      [self, info](const platform::store::Delivery&) {
        // The player has paid by now, so the coins are moved even if the dialog is gone; only the
        // screen part is skipped.
        if (self)
          self->PurchaseSuccess(*info);
        else
          PayOut();
      },
      [self] {
        if (self) self->PurchaseFailure();
      });
}

int DepositDialog::PayOut() {
  int paid = 0;
  {
    // Both writes belong to one commit, so storage cannot hold the raised balance beside an
    // uncleared deposit. A balance of 1200 with a deposit of 300 becomes 1500 and 0. The reports
    // follow the block because they read the new balance.
    platform::PreferenceStore::Scope commit;
    paid = UserData::Deposit();
    UserData::SetCoin(counts::Add(UserData::Coin(), paid));
    UserData::SetDeposit(0);
  }
  server_reports::SendSave();
  server_reports::SendHistory(server_reports::CoinHistory(CoinType::Deposit, paid), "");
  return paid;
}

// The busy overlay is already hidden: the purchase hides it as it ends.
void DepositDialog::PurchaseSuccess(const ProductInfo&) {
  PayOut();
  if (applyUserData) applyUserData();
  if (purchaseSuccessDialog) purchaseSuccessDialog->Open(kSuccessSprite);
  if (dialog) dialog->Close();
}

void DepositDialog::PurchaseFailure() {
  if (purchaseFailedDialog) purchaseFailedDialog->Open();
}
