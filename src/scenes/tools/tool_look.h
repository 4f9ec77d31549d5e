// What the developer windows share: popups whose titles are texts as they stand (the tools are not
// translated), and a message window.
#pragma once

#include <string>

#include "scenes/kit/kit.h"

namespace scenes::tools {

kit::Popup ToolPopup(kit::Node& parent, std::string name, std::string title, kit::Vec2 size,
                     bool close = true);

struct ToolMessage {
  kit::Popup popup;
  engine::Text& text;
};
// A window with a message and an OK button that closes it.
ToolMessage MakeToolMessage(kit::Node& parent, std::string name, kit::Vec2 size = {600, 480});

// Side by side: the x of item i of count, each width wide and gap apart, centred.
float Column(int i, int count, float width, float gap);

}  // namespace scenes::tools
