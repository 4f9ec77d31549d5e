// Scene data of the account transfer: the choice of what to do, registering a password, changing
// it, loading an account, the transfer id once registered, and the notices.
#pragma once

#include "engine/node.h"

class TakeoverPanel;

namespace scenes {

// The Help tab's transfer button calls the panel's Open.
TakeoverPanel& AddTakeoverPanel(engine::Node& popups);

}  // namespace scenes
