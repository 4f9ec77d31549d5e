// Scene data of the account transfer: the choice of what to do, registering a password, changing
// it, loading an account, the transfer id once registered, and the notices.
#pragma once

#include "engine/core/node.h"

class TakeoverPanel;
namespace engine {
class Button;
}

namespace scenes {

// opener: the Help tab's transfer button, when given.
TakeoverPanel& AddTakeoverPanel(engine::Node& popups, engine::Button* opener = nullptr);

}  // namespace scenes
