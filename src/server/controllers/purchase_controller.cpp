/*
 * Both calls read their answer into the same ProductsMpo; they differ in the server function and
 * in whether the form names a player.
 */
#include "server/controllers/purchase_controller.h"

namespace Orbelle::Controllers {

using Api::ServerShared::Purchase::ProductsMpo;

engine::Task<std::optional<ProductsMpo>> PurchaseController::GetProducts(
    const std::string& generate_id) const {
  Trevik::Network::FormFields form{{"generate_id", generate_id}};
  return PostAsync<ProductsMpo>("GetProducts", &form);
}

// The form stays empty, so no player is sent.
engine::Task<std::optional<ProductsMpo>> PurchaseController::GetProductList() const {
  Trevik::Network::FormFields form;
  return PostAsync<ProductsMpo>("GetProductList", &form);
}

}  // namespace Orbelle::Controllers
