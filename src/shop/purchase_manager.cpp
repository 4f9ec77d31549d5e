#include "shop/purchase_manager.h"

#include <stdexcept>

#include "data/user/user_data.h"
#include "server/controllers/purchase_controller.h"
#include "server/network/url.h"

engine::Ref<PurchaseManager> PurchaseManager::instance_;
std::vector<PurchaseManager::ShopMpo> PurchaseManager::shops_;
std::vector<ProductInfo> PurchaseManager::productList_;

namespace {

PurchaseManager::ShopMpo BuiltIn(int id, ShopCategory category, int priceCoin, const char* itemData) {
  PurchaseManager::ShopMpo shop;
  shop.id = id;
  shop.category = static_cast<int>(category);
  shop.price_coin = priceCoin;
  shop.item_data = itemData;
  return shop;
}

}  // namespace

const std::array<PurchaseManager::ShopMpo, 4>& PurchaseManager::DefaultShops() {
  static const std::array<ShopMpo, 4> shops{
      BuiltIn(13, ShopCategory::Life, 100, "7_1"),
      BuiltIn(14, ShopCategory::UnlimitedLife, 600, "8_86400"),
      BuiltIn(15, ShopCategory::UnlimitedLife, 1200, "8_259200"),
      BuiltIn(16, ShopCategory::UnlimitedLife, 2200, "8_604800"),
  };
  return shops;
}

engine::Task<> PurchaseManager::Initialize() {
  instance_ = this;
  auto appendDefaults = [] { shops_.insert(shops_.end(), DefaultShops().begin(), DefaultShops().end()); };
  std::optional<Orbelle::Api::ServerShared::Purchase::ProductsMpo> answer;
  try {
    Orbelle::Controllers::PurchaseController controller(Url::Main());
    answer = co_await controller.GetProducts(UserData::GenerateId());
  } catch (...) {
    appendDefaults();
    throw;
  }
  if (!answer) {
    appendDefaults();
    throw std::runtime_error("PurchaseController.GetProducts answered no record");
  }
  if (answer->Shops) {
    shops_.clear();
    for (const auto& shop : *answer->Shops)
      if (shop) shops_.push_back(*shop);
  }
  appendDefaults();
  productList_.clear();
  if (!answer->ProductInfoes)
    throw std::runtime_error("PurchaseController.GetProducts answered no product list");
  for (const auto& product : *answer->ProductInfoes)
    if (product && !product->product_id.empty() && product->product_type >= 0)
      productList_.push_back(ProductInfo{*product});
}
