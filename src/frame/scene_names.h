// The names of the player's scenes, as the scene registry, the scene overlay and the screens that
// change or test the scene know them.
#pragma once

inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kTutorialHomeScene = "TutorialHome";
inline constexpr const char* kGameScene = "Game";
