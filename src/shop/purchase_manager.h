// The run's shop catalogue: the server's shop entries and store products, followed by four built-in
// coin-priced entries, which alone make up the catalogue when the server's can't be had. Loaded once,
// at start-up, by the purchase manager that the boot scene carries. The store's listings of the
// products follow the load, and delivered purchases bring their entries' new buy counts. The shop,
// the lives screens and the deposit ask it for what to show.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "platform/app_store.h"
#include "server/records/product_mpo.h"

enum class ShopCategory { Coin = 0, Life = 1, UnlimitedLife = 2, Package = 3, Item = 4 };

using ShopMpo = Orbelle::Api::ServerShared::Purchase::ShopMpo;

// A real-money product of the catalogue; the store's own listing of it comes later.
struct ProductInfo {
  Orbelle::Api::ServerShared::Purchase::ProductMpo productDto;
  std::optional<platform::store::Listing> product;
};

// A coin pack waiting for its shelf.
struct ShelfNodeData {
  ShopMpo shopMpo;
  ProductInfo productInfo;
};

class PurchaseManager : public engine::Component {
 public:
  using ShopMpo = ::ShopMpo;

  // Lives refilled, and unlimited lives for one, three and seven days.
  static const std::array<ShopMpo, 4>& DefaultShops();

  // The manager whose load started last; none before.
  static PurchaseManager* instance() { return instance_.get(); }
  static const std::vector<ShopMpo>& shops() { return shops_; }
  static const std::vector<ProductInfo>& productList() { return productList_; }

  // Fetches the catalogue for the player. Always leaves the built-in entries in place; a failed
  // fetch, an answer without a record or without a product list reaches the caller as an error.
  // A fetched product list is handed to the store for its listings.
  engine::Task<> Initialize();

  // The settings key of the deposit's store product, and the product id without a setting.
  static constexpr const char* kDepositProductKey = "store.deposit_product";
  static constexpr const char* kDefaultDepositProduct = "orbelle.deposit";

  // Hands success, before returning, a new list of the entries whose category is one of the given
  // ones, in catalogue order; null without a manager or without categories. Buy limits are not
  // looked at here.
  static void GetShops(const std::function<void(const std::vector<ShopMpo>*)>& success,
                       const std::vector<ShopCategory>* categories);
  // The products with a store listing whose product id is one of these, in catalogue order.
  static std::vector<ProductInfo> GetProductInfos(const std::vector<std::string>& productIds);
  // The deposit's product once the store has listed it.
  static std::optional<ProductInfo> GetDepositProductInfo();
  static std::string DepositProductId();

  // Asks the store for the listings of the catalogue's products; they arrive at a later frame.
  static void RequestListings();
  // Attaches each listing that is for sale to the first product with its id. The store's own count
  // of a product's purchases raises an entry's buy count that the server has not heard of yet.
  static void SetListings(const std::vector<platform::store::Listing>& listings);
  // A delivered purchase's entry with its new buy count takes the place of the one with its id;
  // the catalogue stays in id order, equal ids in their order.
  static void UpdateShop(const ShopMpo& updated);

 private:
  static engine::Ref<PurchaseManager> instance_;
  static std::vector<ShopMpo> shops_;
  static std::vector<ProductInfo> productList_;
};
