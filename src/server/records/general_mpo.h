// The server's general settings: numbered rows of loosely typed columns whose meaning the row id
// gives (1 the newest version, 2 the review prompt, 3 the first stage with interstitials).
#pragma once

#include <string>
#include <tuple>

#include "platform/msgpack_record.h"
#include "server/network/mpo_list.h"

namespace Orbelle::Api::ServerShared::General {

struct GeneralDto {
  int id = 0;
  bool active = false;
  int int1 = 0;
  int int2 = 0;
  int int3 = 0;
  int int4 = 0;
  int int5 = 0;
  std::string string1{};
  std::string string2{};
  std::string string3{};
  std::string string4{};
  std::string string5{};
  std::string common{};
  platform::msgpack::Time start{};
  platform::msgpack::Time end{};

  static constexpr auto Fields() {
    return std::make_tuple(&GeneralDto::id, &GeneralDto::active, &GeneralDto::int1, &GeneralDto::int2,
                           &GeneralDto::int3, &GeneralDto::int4, &GeneralDto::int5, &GeneralDto::string1,
                           &GeneralDto::string2, &GeneralDto::string3, &GeneralDto::string4,
                           &GeneralDto::string5, &GeneralDto::common, &GeneralDto::start, &GeneralDto::end);
  }
};

struct GeneralMpo {
  Trevik::Network::MpoList<GeneralDto> generalList{};

  static constexpr auto Fields() { return std::make_tuple(&GeneralMpo::generalList); }
};

}  // namespace Orbelle::Api::ServerShared::General
