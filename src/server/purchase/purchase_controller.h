// The client library's catalogue call, answered in the library's own record form.
#pragma once

#include <string>

#include "server/network/controller_base.h"
#include "server/purchase/product_info_mpo.h"

namespace Trevik::Purchase {

class PurchaseController : public Network::ControllerBase {
 public:
  explicit PurchaseController(std::string url) : ControllerBase(std::move(url), "PurchaseController") {}

  engine::Task<std::optional<Mpo::ProductInfoesMpo>> GetProductList() const;
};

}  // namespace Trevik::Purchase
