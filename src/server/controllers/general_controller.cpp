/*
 * Posts an empty form, since the call names no player, and passes kTimeout as its limit.
 */
#include "server/controllers/general_controller.h"

namespace Orbelle::Controllers {

engine::Task<std::optional<Api::ServerShared::General::GeneralMpo>> GeneralController::GetGeneral() const {
  Trevik::Network::FormFields form;
  return PostAsync<Api::ServerShared::General::GeneralMpo>("GetGeneral", &form, kTimeout);
}

}  // namespace Orbelle::Controllers
