// What the local server hands every player alike, read from one data file: the general settings
// rows, the advertising table, the shop catalogue and the welcome present.
#pragma once

#include <optional>
#include <string>

#include "server/ad/ad_info_mpo.h"
#include "server/records/general_mpo.h"
#include "server/records/product_mpo.h"

namespace local_server {

struct WelcomePresent {
  std::string itemData;       // goods text
  std::string descriptionJp;  // shown to a player registered in Japanese
  std::string descriptionEn;
};

struct ServerContent {
  Orbelle::Api::ServerShared::General::GeneralMpo general;
  Trevik::Ad::Mpo::AdInfoesMpo adTable;
  Orbelle::Api::ServerShared::Purchase::ProductsMpo catalogue;
  WelcomePresent welcome;

  // Throws std::runtime_error naming what is wrong with the file.
  static ServerContent Load(const std::string& path);
  static ServerContent Parse(const std::string& json);
};

}  // namespace local_server
