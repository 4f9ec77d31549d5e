// The run's shop catalogue: the server's shop entries and store products, followed by four built-in
// coin-priced entries, which alone make up the catalogue when the server's can't be had. Loaded once,
// at start-up, by the purchase manager that the boot scene carries.
#pragma once

#include <array>
#include <vector>

#include "engine/component.h"
#include "engine/ref.h"
#include "server/records/product_mpo.h"

enum class ShopCategory { Coin = 0, Life = 1, UnlimitedLife = 2, Package = 3, Item = 4 };

// A real-money product of the catalogue; the store's own listing of it comes later.
struct ProductInfo {
  Orbelle::Api::ServerShared::Purchase::ProductMpo productDto;
};

class PurchaseManager : public engine::Component {
 public:
  using ShopMpo = Orbelle::Api::ServerShared::Purchase::ShopMpo;

  // Lives refilled, and unlimited lives for one, three and seven days.
  static const std::array<ShopMpo, 4>& DefaultShops();

  // The manager whose load started last; none before.
  static PurchaseManager* instance() { return instance_.get(); }
  static const std::vector<ShopMpo>& shops() { return shops_; }
  static const std::vector<ProductInfo>& productList() { return productList_; }

  // Fetches the catalogue for the player. Always leaves the built-in entries in place; a failed
  // fetch, an answer without a record or without a product list reaches the caller as an error.
  engine::Task<> Initialize();

 private:
  static engine::Ref<PurchaseManager> instance_;
  static std::vector<ShopMpo> shops_;
  static std::vector<ProductInfo> productList_;
};
