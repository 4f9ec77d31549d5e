// The client of the server area Present: the player's presents box and the hand-over of one present.
#pragma once

#include <string>

#include "server/controllers/controller_base.h"
#include "server/records/present_mpo.h"
#include "server/records/server_contracts.h"

namespace Orbelle::Controllers {

class PresentController : public ControllerBase, public Api::ServerShared::Present::IPresentController {
 public:
  explicit PresentController(std::string url) : ControllerBase(std::move(url), "PresentController") {}

  engine::Task<std::optional<Api::ServerShared::Present::PresentsMpo>> LoadPresents(
      const std::string& generate_id) const override;
  // The answer is the box after the hand-over.
  engine::Task<std::optional<Api::ServerShared::Present::PresentsMpo>> GetPresent(
      const std::string& generate_id, int id) const override;
};

}  // namespace Orbelle::Controllers
