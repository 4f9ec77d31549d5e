#include "shop/purchase/delivery.h"

#include <algorithm>
#include <exception>

#include "analytics/web_analytics.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "server/reports/server_reports.h"

namespace delivery {
namespace {

using Orbelle::Api::ServerShared::Purchase::ProductMpo;

constexpr const char* kQuantity = "1";
// The server lists prices in yen.
constexpr const char* kAttributionCurrency = "JPY";

}  // namespace

platform::store::Product StoreProduct(const ProductInfo& productInfo, std::string title) {
  return {.productId = productInfo.productDto.product_id,
          .title = std::move(title),
          .listPrice = productInfo.productDto.price};
}

ShopMpo Updated(const ShopMpo& entry, const platform::store::Delivery& delivery) {
  ShopMpo updated = entry;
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
