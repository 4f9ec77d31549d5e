// The client library's own form of the product catalogue.
#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "platform/msgpack_record.h"
#include "server/network/mpo_list.h"
#include "server/purchase/product_contracts.h"

namespace Trevik::Purchase::Mpo {

struct ProductInfoMpo : ProductInfoFields<ProductInfoMpo> {
  int id = 0;
  std::string product_id{};  // the store's id
  int product_type = 0;
  int volume = 0;

  static constexpr auto Fields() {
    return std::make_tuple(&ProductInfoMpo::id, &ProductInfoMpo::product_id, &ProductInfoMpo::product_type,
                           &ProductInfoMpo::volume);
  }
};

struct ProductInfoesMpo : IProductInfoes<ProductInfoMpo> {
  Network::MpoList<ProductInfoMpo> ProductInfoes{};

  const Network::MpoList<ProductInfoMpo>& get_ProductInfoes() const override { return ProductInfoes; }
  void set_ProductInfoes(Network::MpoList<ProductInfoMpo> value) override {
    ProductInfoes = std::move(value);
  }

  static constexpr auto Fields() { return std::make_tuple(&ProductInfoesMpo::ProductInfoes); }
};

}  // namespace Trevik::Purchase::Mpo
