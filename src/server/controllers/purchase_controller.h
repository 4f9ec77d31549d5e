// The client of the server area Purchase for the game's shop catalogue.
#pragma once

#include <string>

#include "server/network/controller_base.h"
#include "server/records/product_mpo.h"

namespace Orbelle::Controllers {

class PurchaseController : public Trevik::Network::ControllerBase {
 public:
  explicit PurchaseController(std::string url) : ControllerBase(std::move(url), "PurchaseController") {}

  // The catalogue with the player's purchase counts.
  engine::Task<std::optional<Api::ServerShared::Purchase::ProductsMpo>> GetProducts(
      const std::string& generate_id) const;
  // The same record for no player in particular.
  engine::Task<std::optional<Api::ServerShared::Purchase::ProductsMpo>> GetProductList() const;
};

}  // namespace Orbelle::Controllers
