#include "server/purchase/purchase_controller.h"

namespace Trevik::Purchase {

engine::Task<std::optional<Mpo::ProductInfoesMpo>> PurchaseController::GetProductList() const {
  Network::FormFields form;
  return PostAsync<Mpo::ProductInfoesMpo>("GetProductList", &form);
}

}  // namespace Trevik::Purchase
