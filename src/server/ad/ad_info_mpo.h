// The advertising table: for each ad spot, which network serves it in what share of the occasions,
// with the table's data version.
#pragma once

#include <string>
#include <tuple>

#include "platform/msgpack_record.h"
#include "server/network/mpo_list.h"

namespace Trevik::Ad::Mpo {

struct AdInfoMpo {
  int ver = 0;            // not on the wire
  std::string app_ver{};  // not on the wire
  int spot = 0;
  int type = 0;            // the ad network
  int percent = 0;         // share of the spot's occasions, out of 100
  std::string language{};  // not on the wire

  static constexpr auto Fields() {
    return std::make_tuple(&AdInfoMpo::spot, &AdInfoMpo::type, &AdInfoMpo::percent);
  }
};

struct AdInfoesMpo {
  Network::MpoList<AdInfoMpo> AdInfoes{};
  int ver = 0;  // the table's data version

  static constexpr auto Fields() { return std::make_tuple(&AdInfoesMpo::AdInfoes, &AdInfoesMpo::ver); }
};

}  // namespace Trevik::Ad::Mpo
