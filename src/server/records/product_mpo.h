// The shop catalogue as the server lists it: store products and shop entries.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/msgpack_record.h"
#include "server/network/mpo_list.h"
#include "server/purchase/product_contracts.h"

namespace Orbelle::Api::ServerShared::Purchase {

// A product of the app store.
struct ProductMpo : Trevik::Purchase::ProductInfoFields<ProductMpo> {
  int id = 0;
  std::string product_id{};  // the store's id
  int product_type = 0;
  int volume = 0;
  int price = 0;  // as the server lists it

  static constexpr auto Fields() {
    return std::make_tuple(&ProductMpo::id, &ProductMpo::product_id, &ProductMpo::product_type,
                           &ProductMpo::volume, &ProductMpo::price);
  }
};

// One entry of the shop; category is a ShopCategory (Coin 0, Life 1, UnlimitedLife 2, Package 3, Item 4).
struct ShopMpo {
  int id = 0;
  int category = 0;
  int price_coin = 0;
  std::string product_id{};  // of a real-money entry
  std::string item_data{};   // goods text
  std::string name_jp{};
  std::string name_en{};
  std::string sprite_name{};
  int buy_limit = 0;  // 0: no limit
  int buy_count = 0;

  // The name in the player's language (0 Japanese, 1 English); empty for any other.
  const std::string& GetName(int language) const;

  static constexpr auto Fields() {
    return std::make_tuple(&ShopMpo::id, &ShopMpo::category, &ShopMpo::price_coin, &ShopMpo::product_id,
                           &ShopMpo::item_data, &ShopMpo::name_jp, &ShopMpo::name_en, &ShopMpo::sprite_name,
                           &ShopMpo::buy_limit, &ShopMpo::buy_count);
  }
};

struct ProductsMpo : Trevik::Purchase::IProductInfoes<ProductMpo> {
  Trevik::Network::MpoList<ProductMpo> ProductInfoes{};
  Trevik::Network::MpoList<ShopMpo> Shops{};

  const Trevik::Network::MpoList<ProductMpo>& get_ProductInfoes() const override { return ProductInfoes; }
  void set_ProductInfoes(Trevik::Network::MpoList<ProductMpo> value) override {
    ProductInfoes = std::move(value);
  }

  static constexpr auto Fields() { return std::make_tuple(&ProductsMpo::ProductInfoes, &ProductsMpo::Shops); }
};

}  // namespace Orbelle::Api::ServerShared::Purchase
