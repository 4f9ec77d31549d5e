/*
 * Assembles a play screen around a real board and finds moves on it. FreePair returns pointers
 * into the caller's own stage, while PlayUntil plays on clones and returns positions, which stay
 * meaningful after the clone is gone.
 */
#include "support/board_play.h"

#include "engine/draw/image.h"
#include "puzzle/puzzle_rules.h"
#include "scenes/board/board.h"
#include "scenes/kit/kit.h"

namespace testenv {

using namespace Orbelle::Game;

PuzzleManager& AddPlayScreen(engine::Node& screen) {
  PuzzleManager& board = scenes::board::AddBoard(screen);
  engine::Node& top =
      kit::Place(screen.AddChild("goalBar"), {}, {720, scenes::board::kGoalBarHeight}, kit::kTop, kit::kTop);
  kit::Image(top, "back", {.sprite = "panel_bar", .sliced = true, .raycast = true}).node().rect().Stretch();
  scenes::board::AddGoalCounters(top, board, {0, -4});
  scenes::board::AddItemBar(screen, board);
  scenes::board::AddShields(screen, board);
  return board;
}

std::optional<PiecePair> FreePair(StageData& stage) {
  std::vector<SquareData*> pieces = PuzzleRules::GetTileList(stage);
  for (SquareData* a : pieces)
    for (SquareData* b : pieces)
      if (a != b && PuzzleRules::CanPairing(*a, *b)) return PiecePair{a, b};
  return std::nullopt;
}

std::optional<Moves> PlayUntil(const StageData& stage, const std::function<bool(BoardState&)>& done,
                               int tries) {
  for (int t = 0; t < tries; ++t) {
    auto copy = stage.Clone();
    BoardState state(*copy);
    Moves moves;
    while (true) {
      // Asked before each pick, so a board that already satisfies done yields an empty list. A
      // pair that clears the board ends the try before done is asked again, and running out of
      // pairs ends it too.
      if (done(state)) return moves;
      auto pair = state.RandomPair();
      if (!pair) break;
      moves.emplace_back(pair->first->pos, pair->second->pos);
      state.Remove(*pair->first, *pair->second);
      state.ReleaseAll();
      if (state.IsCleared()) break;
    }
  }
  return std::nullopt;
}

}  // namespace testenv
