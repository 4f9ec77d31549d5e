// The one rule for answers that hand the device a player (registration, login, account transfer):
// without the private id such an answer is a failed call, never a player to store.
#pragma once

#include <optional>
#include <string>

#include "engine/core/task.h"
#include "server/records/user_mpo.h"

namespace Orbelle::Controllers {

// The answer as it came, or a Trevik::Network::RequestError ("Url:..., Error:...") when it is nil or
// names no generate_id. formText is the request's form as failure texts show it.
engine::Task<std::optional<Api::ServerShared::User::UserMpo>> NamingAPlayer(
    engine::Task<std::optional<Api::ServerShared::User::UserMpo>> answer, std::string address,
    std::string formText);

}  // namespace Orbelle::Controllers
