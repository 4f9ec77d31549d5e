// The player's presents box as the server hands it out.
#pragma once

#include <string>
#include <tuple>

#include "platform/msgpack_record.h"
#include "server/network/mpo_list.h"

namespace Orbelle::Api::ServerShared::Present {

struct PresentMpo {
  int id = 0;  // what Present/GetPresent asks for
  std::string description{};
  std::string item_data{};  // goods text
  platform::msgpack::Time insert_datetime{};
  platform::msgpack::Time get_datetime{};
  bool get_flag = false;

  static constexpr auto Fields() {
    return std::make_tuple(&PresentMpo::id, &PresentMpo::description, &PresentMpo::item_data,
                           &PresentMpo::insert_datetime, &PresentMpo::get_datetime, &PresentMpo::get_flag);
  }
};

struct PresentsMpo {
  Trevik::Network::MpoList<PresentMpo> presents{};

  static constexpr auto Fields() { return std::make_tuple(&PresentsMpo::presents); }
};

}  // namespace Orbelle::Api::ServerShared::Present
