// The base of the game's own server controllers (player, settings, transfer, stage, presents).
#pragma once

#include "server/network/controller_base.h"

namespace Orbelle::Controllers {

class ControllerBase : public Trevik::Network::ControllerBase {
 public:
  using Trevik::Network::ControllerBase::ControllerBase;
  using Trevik::Network::ControllerBase::PostAsync;
};

}  // namespace Orbelle::Controllers
