// The puzzle board as scene data, for the screens that play a stage: the board's area between the
// goal bar and the item bar with its zoom and pan holders, the layer and tile templates with every
// animation they play, the flying baggage icon, the four item effects, the item bar, the goal
// counters and the shields. The screen around it (the bars' backs, the level, the pause button,
// dialogs, tutorial) is the screen's own.
#pragma once

#include "engine/core/math.h"

namespace engine {
class Node;
}
namespace Orbelle::Game {
class PuzzleManager;
}

namespace scenes::board {

using engine::Vec2;

// Where the parts sit on the 720 x 1280 screen: the goal bar along the top, the item bar along the
// bottom, and the board fitted into the room between them, with a margin for the layers' shift.
inline constexpr float kGoalBarHeight = 150;
inline constexpr float kItemBarHeight = 180;
inline constexpr Vec2 kAreaSize{660, 900};
inline constexpr Vec2 kAreaAt{0, (kItemBarHeight - kGoalBarHeight) / 2};

// The backdrop, the area with its holders and layer template, the baggage icon, the gathering point
// and the item effects, on a new board component. Build it first: the rest of the screen lies over it.
Orbelle::Game::PuzzleManager& AddBoard(engine::Node& screen);

// The item bar along the bottom of the screen: the board makes its four buttons from this template.
engine::Node& AddItemBar(engine::Node& screen, Orbelle::Game::PuzzleManager& board);

// A row for the goal counters, centred at `at` in parent, and the counter template the board fills it from.
engine::Node& AddGoalCounters(engine::Node& parent, Orbelle::Game::PuzzleManager& board, Vec2 at);

// The tap shield and the shuffle shield over the whole screen, the item bar and the pause button
// included. Build them last, so that they lie over the rest of the screen.
void AddShields(engine::Node& screen, Orbelle::Game::PuzzleManager& board);

}  // namespace scenes::board
