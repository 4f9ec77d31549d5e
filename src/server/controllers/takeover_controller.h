// The client of the server area Takeover: moving an account to another device with a transfer id
// and a password. The passwords travel only in these forms and never reach the log.
#pragma once

#include <string>

#include "server/controllers/controller_base.h"
#include "server/records/server_contracts.h"
#include "server/records/takeover_mpo.h"
#include "server/records/user_mpo.h"

namespace Orbelle::Controllers {

class TakeoverController : public ControllerBase, public Api::ServerShared::Takeover::ITakeoverController {
 public:
  explicit TakeoverController(std::string url) : ControllerBase(std::move(url), "TakeoverController") {}

  // The answer names the new transfer id.
  engine::Task<std::optional<Api::ServerShared::Takeover::TakeoverMpo>> Register(
      const std::string& generate_id, const std::string& password,
      const std::string& save_data) const override;
  engine::Task<std::optional<Api::ServerShared::Takeover::TakeoverMpo>> ChangePassword(
      const std::string& generate_id, const std::string& takeover_id, const std::string& old_password,
      const std::string& new_password, const std::string& save_data) const override;
  // The account behind the transfer id, with its saved state; an answer that names no player fails.
  engine::Task<std::optional<Api::ServerShared::User::UserMpo>> Load(
      const std::string& generate_id, const std::string& takeover_id,
      const std::string& password) const override;
};

}  // namespace Orbelle::Controllers
