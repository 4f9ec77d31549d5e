// Scene data: which nodes each screen has, how they look and what is wired to what.
#pragma once

namespace scenes {

inline constexpr const char* kBootScene = "Boot";

// Registers every scene of the game by name.
void RegisterAll();

}  // namespace scenes
