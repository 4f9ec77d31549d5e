/*
 * Starts the frame's view and hint updates, and counts the sequences that hold the board so that
 * overlapping ones release it only when the last has ended.
 */
#include "puzzle/board/puzzle_manager.h"

#include "puzzle/stage_data.h"
#include "puzzle/views/tile.h"
#include "ui/components/ui_collider.h"

namespace Orbelle::Game {

void PuzzleManager::Update() {
  UpdateBoardInfo();
  UpdateHighlightTile();
}

// Compares addresses, so a cell of a cloned stage finds no tile and the answer is null.
Tile* PuzzleManager::TileOf(const SquareData& cell) const {
  for (Tile* tile : tileList_)
    if (tile->squareData() == &cell) return tile;
  return nullptr;
}

const std::vector<int>& PuzzleManager::DeleteBaggagePatterns() const {
  static const std::vector<int> none;
  return board_ ? board_->DeliveredBaggage() : none;
}

void PuzzleManager::SetShields(bool up) {
  if (puzzleCollider) puzzleCollider->SetRaycastTarget(up);
  if (shuffleCollider) shuffleCollider->node().SetActive(up);
}

// Needs one Let for each Hold: with two holds, the first Let takes the count from 2 to 1 and the
// shield stays up.
void PuzzleManager::Hold(bool tapShield) {
  ++busy_;
  if (tapShield && puzzleCollider) puzzleCollider->SetRaycastTarget(true);
}

void PuzzleManager::Let() {
  // The tap shield comes down when nothing holds the board any more, whoever raised it.
  if (--busy_ == 0 && puzzleCollider) puzzleCollider->SetRaycastTarget(false);
}

}  // namespace Orbelle::Game
