// Playing a real board from the tools' tests: taps on a piece's face, free pairs tapped until none
// is left, and the pairs that random play found tapped in turn.
#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/draw/image.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/board_state.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/tile.h"
#include "support/board_play.h"
#include "tool_fixture.h"

namespace tooltest {

using Orbelle::Game::BoardState;
using Orbelle::Game::PuzzleManager;
using Orbelle::Game::SquareData;

inline PuzzleManager& Board() { return ToolTest::Get<PuzzleManager>("board"); }

inline SquareData& BoardCell(int x, int y, int z = 0) {
  return Board().Stage()->squareDatas[static_cast<std::size_t>(z)].At(x, y);
}

inline void TapPiece(const SquareData& cell) {
  Orbelle::Game::Tile* view = Board().TileOf(cell);
  ASSERT_NE(view, nullptr);
  engine::Node& face = view->tileImage->node();
  engine::Vec2 at = ToolTest::ScreenPoint(face, face.rect().LocalRect().Center());
  ToolTest::Press(at);
}

inline std::vector<SquareData*> BoardPieces() {
  return Orbelle::Game::PuzzleRules::GetTileList(*Board().Stage());
}

// Taps free pairs until the board is cleared or none is left.
inline void TapPairsWhileAny() {
  for (int guard = 0; guard < 200; ++guard) {
    ToolTest::FramesUntil([] { return !Board().Busy(); });
    auto pair = testenv::FreePair(*Board().Stage());
    if (!pair) return;
    TapPiece(*pair->first);
    TapPiece(*pair->second);
  }
}

using testenv::Moves;
inline std::optional<Moves> PlayUntil(const std::function<bool(BoardState&)>& done, int tries = 400) {
  return testenv::PlayUntil(*Board().Stage(), done, tries);
}

inline void Play(const Moves& moves) {
  for (auto [a, b] : moves) {
    TapPiece(BoardCell(a.x, a.y, a.z));
    TapPiece(BoardCell(b.x, b.y, b.z));
    ToolTest::FramesUntil([] { return !Board().Busy(); });
  }
}

// Two pieces on two, and four beside them: some deals let a player leave two stacks whose tops each
// match the other's bottom, a stalemate that a shuffle mends.
inline std::string Stacks() {
  return Layout(
      std::vector<Piece>{{'A', 0, 0}, {'A', 4, 0}, {'A', 10, 0}, {'A', 14, 0}, {'A', 10, 4}, {'A', 14, 4}} +
          std::vector<Piece>{{'A', 0, 0, 1}, {'A', 4, 0, 1}},
      2);
}
inline bool CrossedStacks(BoardState& s) {
  return s.Outcome() == Orbelle::Game::BoardOutcome::Stalemate && s.Pieces().size() == 4;
}

// One piece on another and a pair beside them, all of one face: taking the pair leaves two that can
// never meet.
inline std::string Stuck() { return Layout({{'A', 0, 0}, {'A', 10, 0}, {'A', 14, 0}, {'A', 0, 0, 1}}, 2); }

}  // namespace tooltest
