// The developer panels that a player scene has when the run was started with --debug, and nothing
// without it: the stage picker, the ad panel, a developer button for a screen's own developer
// actions, and the save-data console that the boot scene places for the whole run.
#pragma once

#include <functional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class Button;
class Node;
class Scene;
}  // namespace engine
namespace kit {
struct Shell;
}

namespace scenes::tools {

// Whether this run shows the developer panels.
bool DebugMode();

// The place of the index-th developer button in the column along the right edge of a full-screen
// parent: 0 and 1 are the stage picker's and the ad panel's; a screen's own buttons follow below them.
engine::Vec2 DebugButtonPlace(int index);
inline constexpr engine::Vec2 kDebugButtonAnchor{1, 0.5f};

// A small developer button; none without --debug. A screen binds its own developer action to it.
engine::Button* AddDebugButton(engine::Node& parent, std::string name, std::string text, engine::Vec2 at,
                               engine::Vec2 anchor);

// The stage picker and the ad panel in the shell's popups, with their two developer buttons in
// buttons (a full-screen page). startDebug starts a stage as a developer play: the puzzle scene's
// developer entry.
void AddDebugPanels(kit::Shell& shell, engine::Node& buttons, std::function<void(int)> startDebug);

// The floating button and the save-data console, which outlive the scene they are built in.
void AddSaveDataConsole(engine::Scene& scene);

}  // namespace scenes::tools
