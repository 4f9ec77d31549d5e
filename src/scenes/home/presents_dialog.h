// Scene data of the presents box: the popup with its list of presents and their receive buttons.
#pragma once

#include <vector>

#include "engine/core/node.h"

class Dialog;
class PresentManager;
namespace engine {
class Button;
}

namespace scenes {

struct PresentsDialogOptions {
  // The home scene's button that opens the box.
  engine::Button* opener = nullptr;
  // Marks elsewhere in the scene (on that button), shown while a present waits.
  std::vector<engine::Node*> badges = {};
};

struct PresentsDialog {
  PresentManager& manager;
  Dialog& dialog;
};

PresentsDialog AddPresentsDialog(engine::Node& popups, PresentsDialogOptions options = {});

}  // namespace scenes
