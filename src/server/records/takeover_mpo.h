// The server's answer to an account-transfer registration or password change.
#pragma once

#include <string>
#include <tuple>

#include "platform/msgpack_record.h"

namespace Orbelle::Api::ServerShared::Takeover {

struct TakeoverMpo {
  std::string takeover_id{};
  std::string password{};
  int user_id = 0;  // the server's own; not on the wire

  // Element 0 is reserved: written as nil, skipped when read.
  static constexpr auto Fields() {
    return std::make_tuple(platform::msgpack::kUnused, &TakeoverMpo::takeover_id, &TakeoverMpo::password);
  }
};

}  // namespace Orbelle::Api::ServerShared::Takeover
