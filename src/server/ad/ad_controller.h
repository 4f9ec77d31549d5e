// The client of the server area Ad: the advertising table, newer than the version the device holds.
#pragma once

#include <string>

#include "server/ad/ad_contracts.h"
#include "server/ad/ad_info_mpo.h"
#include "server/network/controller_base.h"

namespace Trevik::Ad {

class AdController : public Network::ControllerBase, public IAdController {
 public:
  explicit AdController(std::string url) : ControllerBase(std::move(url), "AdController") {}

  // language is the device language's English name ("Japanese", "English").
  engine::Task<std::optional<Mpo::AdInfoesMpo>> GetAdList(int ver, const std::string& app_ver,
                                                          const std::string& language) const override;
};

}  // namespace Trevik::Ad
