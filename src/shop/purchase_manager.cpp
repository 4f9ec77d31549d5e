/*
 * Keeps the catalogue in static lists that are filled in two stages. Initialize loads entries and
 * products from the server, then asks the store for listings, which SetListings later attaches to
 * the products. Until its listing arrives, a product is left out of GetProductInfos and
 * GetDepositProductInfo. UpdateShop replaces single entries after a purchase and restores id
 * order.
 */
#include "shop/purchase_manager.h"

#include <algorithm>
#include <stdexcept>

#include "data/user/user_data.h"
#include "platform/settings.h"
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
  // Set before the first wait, so GetShops already answers with a list during the load, though
  // that list may still be empty.
  instance_ = this;
  auto appendDefaults = [] { shops_.insert(shops_.end(), DefaultShops().begin(), DefaultShops().end()); };
  std::optional<Orbelle::Api::ServerShared::Purchase::ProductsMpo> answer;
  try {
    // The controller is built inside the try, so an error from setting it up also leaves the
    // built-in entries in place.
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
  // An answer without shop entries isn't an error: the list stays as it was and only gains the
  // built-in entries.
  if (answer->Shops) {
    shops_.clear();
    for (const auto& shop : *answer->Shops)
      if (shop) shops_.push_back(*shop);
  }
  appendDefaults();
  // Emptied before the check below, so an answer without a product list leaves no products from an
  // earlier load.
  productList_.clear();
  if (!answer->ProductInfoes)
    throw std::runtime_error("PurchaseController.GetProducts answered no product list");
  // Null records, empty product ids and negative product types are skipped. The others start
  // without a listing.
  for (const auto& product : *answer->ProductInfoes)
    if (product && !product->product_id.empty() && product->product_type >= 0)
      productList_.push_back(ProductInfo{*product, std::nullopt});
  RequestListings();
}

void PurchaseManager::GetShops(const std::function<void(const std::vector<ShopMpo>*)>& success,
                               const std::vector<ShopCategory>* categories) {
  if (!success) return;
  if (!instance() || !categories) return success(nullptr);
  std::vector<ShopMpo> list;
  for (const ShopMpo& shop : shops_)
    if (std::ranges::find(*categories, static_cast<ShopCategory>(shop.category)) != categories->end())
      list.push_back(shop);
  // The pointer is to a local list, so the receiver must copy whatever it wants to keep after the
  // call.
  success(&list);
}

std::vector<ProductInfo> PurchaseManager::GetProductInfos(const std::vector<std::string>& productIds) {
  std::vector<ProductInfo> infos;
  // The match is on the listing's own product id, so a product that the store hasn't listed is
  // passed over.
  for (const ProductInfo& info : productList_)
    if (info.product && std::ranges::find(productIds, info.product->productId) != productIds.end())
      infos.push_back(info);
  return infos;
}

std::optional<ProductInfo> PurchaseManager::GetDepositProductInfo() {
  const std::string deposit = DepositProductId();
  for (const ProductInfo& info : productList_)
    if (info.product && info.product->productId == deposit) return info;
  return std::nullopt;
}

std::string PurchaseManager::DepositProductId() {
  return platform::settings::Text(kDepositProductKey, kDefaultDepositProduct);
}

void PurchaseManager::RequestListings() {
  std::vector<platform::store::Product> products;
  products.reserve(productList_.size());
  for (const ProductInfo& info : productList_)
    products.push_back({.productId = info.productDto.product_id, .listPrice = info.productDto.price});
  platform::store::FetchListings(products, &PurchaseManager::SetListings);
}

void PurchaseManager::SetListings(const std::vector<platform::store::Listing>& listings) {
  for (const platform::store::Listing& listing : listings) {
    // A listing that isn't for sale is skipped, which leaves an earlier listing of that product
    // attached.
    if (!listing.availableForSale) continue;
    auto info = std::ranges::find_if(
        productList_, [&](const ProductInfo& p) { return p.productDto.product_id == listing.productId; });
    if (info != productList_.end()) info->product = listing;
  }
  // The larger count wins, so a store count that lags behind never lowers one already known: 3
  // here and 1 in the store stays 3.
  for (ShopMpo& shop : shops_)
    if (!shop.product_id.empty())
      shop.buy_count = std::max(shop.buy_count, platform::store::BuyCount(shop.product_id));
}

void PurchaseManager::UpdateShop(const ShopMpo& updated) {
  // Removes every entry with this id before adding the new one. An id that the catalogue lacks is
  // simply added.
  std::erase_if(shops_, [&](const ShopMpo& shop) { return shop.id == updated.id; });
  shops_.push_back(updated);
  std::vector<std::size_t> order(shops_.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Positions are sorted instead of entries. The sort isn't stable by itself, so equal ids fall
  // back to their position: ids 13, 15, 14 give the order 0, 2, 1.
  std::ranges::sort(order, [](std::size_t a, std::size_t b) {
    return shops_[a].id != shops_[b].id ? shops_[a].id < shops_[b].id : a < b;
  });
  std::vector<ShopMpo> sorted;
  sorted.reserve(shops_.size());
  // Entries are moved only after sorting, because the comparison reads their ids from the old
  // list.
  for (std::size_t i : order) sorted.push_back(std::move(shops_[i]));
  shops_ = std::move(sorted);
}
