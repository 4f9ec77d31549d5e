// The client of the server area General: the general settings rows.
#pragma once

#include <string>

#include "server/controllers/controller_base.h"
#include "server/records/general_mpo.h"
#include "server/records/server_contracts.h"

namespace Orbelle::Controllers {

class GeneralController : public ControllerBase, public Api::ServerShared::General::IGeneralController {
 public:
  static constexpr int kTimeout = 5;  // seconds: start-up waits for this call

  explicit GeneralController(std::string url) : ControllerBase(std::move(url), "GeneralController") {}

  engine::Task<std::optional<Api::ServerShared::General::GeneralMpo>> GetGeneral() const override;
};

}  // namespace Orbelle::Controllers
