// What this run is for beyond play: whether the developer panels exist (--debug), and which
// developer scene opens after start-up in place of the game (--scene). The app sets both once at
// start; scene data asks them when it builds a screen.
#pragma once

#include <string>

namespace Orbelle::Tool::DeveloperMode {

inline constexpr const char* kStageSelectScene = "StageSelect";

bool IsDebug();
void SetDebug(bool on);

// Empty for the game's own first scene.
const std::string& StartScene();
void SetStartScene(std::string scene);

}  // namespace Orbelle::Tool::DeveloperMode
