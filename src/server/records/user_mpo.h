// The player as the server knows them: the answer to registration, login and an account transfer.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <tuple>

#include "data/shared/save_data_mpo.h"
#include "platform/msgpack_record.h"

namespace Orbelle::Api::ServerShared::User {

struct UserMpo {
  std::string generate_id{};  // private; every later call carries it
  std::string public_id{};
  // Saved state the device must take over; none when there is nothing to restore.
  std::optional<Data::SaveDataMpo> save_data{};
  int id = 0;            // the server's own; not on the wire
  bool restore = false;  // the server's own; not on the wire

  static constexpr auto Fields() {
    return std::make_tuple(&UserMpo::generate_id, &UserMpo::public_id, &UserMpo::save_data);
  }
  // Keys whose texts the log shows only in part: generate_id is what the server knows the player by.
  static constexpr std::array<std::size_t, 1> SecretKeys() { return {0}; }
};

}  // namespace Orbelle::Api::ServerShared::User
