/*
 * Runs a store purchase from the tap to its outcome, with one flag shared by all callers to keep
 * purchases from overlapping. Purchase hands the store two callbacks; each clears the flag and
 * closes the overlay before it calls back the caller. On delivery the bookkeeping comes in
 * between, so the caller's own handler finds the catalogue entry already updated unless a step
 * failed.
 */
#include "shop/purchase/delivery.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "analytics/web_analytics.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "frame/loading_effect.h"
#include "server/reports/server_reports.h"

namespace delivery {
namespace {

using Orbelle::Api::ServerShared::Purchase::ProductMpo;

constexpr const char* kQuantity = "1";
// The server lists prices in yen.
constexpr const char* kAttributionCurrency = "JPY";

bool purchasing = false;

}  // namespace

bool Purchase(const ProductInfo* productInfo, std::string title, const ShopMpo* entry,
              std::function<void(const platform::store::Delivery&)> delivered, std::function<void()> failed) {
  if (purchasing) return false;
  LoadingEffect::LoadingShow();
  // A missing product counts as a handled attempt: failed runs, yet the result is true. The flag
  // is still unset here, so nothing has to be cleared.
  if (!productInfo) {
    LoadingEffect::LoadingClose();
    if (failed) failed();
    return true;
  }
  // Set before the store is called, so that a callback arriving during that call isn't overwritten
  // afterwards.
  purchasing = true;
  // The entry is copied because the caller's pointer may no longer be valid when the store
  // answers.
  std::optional<ShopMpo> bought = entry ? std::optional<ShopMpo>(*entry) : std::nullopt;
  platform::store::Purchase(
      StoreProduct(*productInfo, std::move(title)),
      [info = *productInfo, bought, delivered = std::move(delivered)](const platform::store::Delivery& done) {
        // Cleared before the caller's handler runs, so that handler can start another purchase.
        purchasing = false;
        Bookkeeping(info, done, bought ? &*bought : nullptr);
        LoadingEffect::LoadingClose();
        if (delivered) delivered(done);
      },
      [failed = std::move(failed)](const std::string&) {
        purchasing = false;
        LoadingEffect::LoadingClose();
        if (failed) failed();
      });
  return true;
}

bool Purchasing() { return purchasing; }

platform::store::Product StoreProduct(const ProductInfo& productInfo, std::string title) {
  return {.productId = productInfo.productDto.product_id,
          .title = std::move(title),
          .listPrice = productInfo.productDto.price};
}

ShopMpo Updated(const ShopMpo& entry, const platform::store::Delivery& delivery) {
  ShopMpo updated = entry;
  // With 2 purchases on the entry, a store count of 0 gives 3 and a store count of 5 gives 5.
  updated.buy_count = std::max(entry.buy_count + 1, delivery.buyCount);
  return updated;
}

void ReportPurchase(const ProductInfo& productInfo, const std::string& transactionId) {
  const ProductMpo& product = productInfo.productDto;
  std::string price = productInfo.product ? productInfo.product->price : std::string();
  std::string currency = productInfo.product ? productInfo.product->currencyCode : std::string();
  Orbelle::Analytics::WebAnalyticsManager::LogPurchase(product.id - 1, product.product_id, product.product_id,
                                                       product.product_id, price, kQuantity, transactionId,
                                                       currency);
  Orbelle::Analytics::AttributionManager::Purchase(product.price, transactionId, kAttributionCurrency);
}

void Bookkeeping(const ProductInfo& productInfo, const platform::store::Delivery& delivery,
                 const ShopMpo* entry) {
  // Catching here lets the delivery callback go on to close the overlay and hand over the goods.
  try {
    ReportPurchase(productInfo, delivery.transactionId);
    if (entry) PurchaseManager::UpdateShop(Updated(*entry, delivery));
    UserData::SetIsPurchased(true);
    server_reports::SendSave();
  } catch (const std::exception& e) {
    engine::log::Error("delivery.Bookkeeping : Failed {}", e.what());
  }
}

}  // namespace delivery
