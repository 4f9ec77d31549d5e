/*
 * Sends the caller's data version, app version and language as form text and has the answer read
 * as an advertising table.
 */
#include "server/ad/ad_controller.h"

namespace Trevik::Ad {

engine::Task<std::optional<Mpo::AdInfoesMpo>> AdController::GetAdList(int ver, const std::string& app_ver,
                                                                      const std::string& language) const {
  Network::FormFields form{{"ver", std::to_string(ver)}, {"app_ver", app_ver}, {"language", language}};
  return PostAsync<Mpo::AdInfoesMpo>("GetAdList", &form);
}

}  // namespace Trevik::Ad
