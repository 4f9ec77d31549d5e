// The server's answer about today's login bonus.
#pragma once

#include <tuple>

#include "platform/msgpack_record.h"

namespace Orbelle::Api::ServerShared::User {

struct LoginBonusMpo {
  // In the check answer 0 means a bonus is due today; in the get answer 1 means it was granted.
  // A record made here starts at -1, but a decoded one reads 0 when the element is absent.
  int loginBonusFlag = -1;
  platform::msgpack::Time lastLoginBonusDatetime{};
  int loginBonusDays = 0;  // login-bonus days so far; the check answer counts today's when it is due

  static constexpr auto Fields() {
    return std::make_tuple(&LoginBonusMpo::loginBonusFlag, &LoginBonusMpo::lastLoginBonusDatetime,
                           &LoginBonusMpo::loginBonusDays);
  }
};

}  // namespace Orbelle::Api::ServerShared::User
