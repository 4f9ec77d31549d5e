// Playing a real board from outside, for the tests and the benchmarks: the play screen without
// its controller, a free matching pair, and a search by random play on copies of the board for pairs
// that lead it where a test wants it.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/node.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/board_state.h"
#include "puzzle/stage_data.h"

namespace testenv {

// The board, the goal bar with its counters, the item bar and the shields, as the puzzle screen
// lays them out in screen.
Orbelle::Game::PuzzleManager& AddPlayScreen(engine::Node& screen);

using PiecePair = std::pair<Orbelle::Game::SquareData*, Orbelle::Game::SquareData*>;
// The first free pair of matching pieces in list order, or none.
std::optional<PiecePair> FreePair(Orbelle::Game::StageData& stage);

// Pairs, by place, that a player can take one after another from the board as it stands until
// done(board) holds; found by random play on copies. None when no such play turned up.
using Moves = std::vector<std::pair<Orbelle::Game::Vec3i, Orbelle::Game::Vec3i>>;
std::optional<Moves> PlayUntil(const Orbelle::Game::StageData& stage,
                               const std::function<bool(Orbelle::Game::BoardState&)>& done, int tries = 400);

}  // namespace testenv
