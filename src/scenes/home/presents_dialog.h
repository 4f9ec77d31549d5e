// Scene data of the presents box: the popup with its list of presents and their receive buttons.
#pragma once

#include <vector>

#include "engine/node.h"

class Dialog;
class PresentManager;

namespace scenes {

struct PresentsDialog {
  PresentManager& manager;
  Dialog& dialog;  // a control of the home scene opens it
};

// badges: marks elsewhere in the scene (on the button that opens the box), shown while a present
// waits.
PresentsDialog AddPresentsDialog(engine::Node& popups, std::vector<engine::Node*> badges = {});

}  // namespace scenes
