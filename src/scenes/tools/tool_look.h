// What the developer windows share: popups whose titles are texts as they stand (the tools are not
// translated), a message window, and the scrolling grid of stage buttons.
#pragma once

#include <string>

#include "scenes/kit/kit.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace scenes::tools {

kit::Popup ToolPopup(kit::Node& parent, std::string name, std::string title, kit::Vec2 size,
                     bool close = true);

struct ToolMessage {
  kit::Popup popup;
  engine::Text& text;
};
// A window with a message and an OK button that closes it.
ToolMessage MakeToolMessage(kit::Node& parent, std::string name, kit::Vec2 size = {600, 480});

// A grid of stage buttons that scrolls down inside view (placed by the caller): a masked viewport
// inset from the view's edges, content that grows with its rows, and a hidden button that button
// makes and the grid clones.
struct StageGridLook {
  kit::Vec2 button;
  kit::Vec2 spacing;
  kit::Vec2 padding;
  int columns = 5;
  float inset = 0;
};
RecycleGridLayout& MakeStageGrid(kit::Node& view, const StageGridLook& look,
                                 const kit::Node::Builder& button);

// Side by side: the x of item i of count, each width wide and gap apart, centred.
float Column(int i, int count, float width, float gap);

}  // namespace scenes::tools
