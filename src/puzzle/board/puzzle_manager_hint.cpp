// The idle hint, which points at a matching pair after ten seconds without a tap on a tile, and the
// tutorial's marks: the pieces a step is about are drawn above the tutorial's filter, and one item
// button is lifted with them.
#include <algorithm>

#include "engine/core/clock.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/random_order.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/tile.h"

namespace Orbelle::Game {
namespace {

// Suitcase covers the baggage as well. Pairable falls to the default, because PickPair chooses
// those pieces.
bool Marks(HighlightTile highlight, const SquareData& cell) {
  switch (highlight) {
    case HighlightTile::WrappedTile:
      return cell.squareCategory == SquareCategory::WrappedTile;
    case HighlightTile::LockedTile:
      return cell.squareCategory == SquareCategory::LockedTile;
    case HighlightTile::Bear:
      return cell.IsBear();
    case HighlightTile::Gold:
      return cell.squareCategory == SquareCategory::Gold;
    case HighlightTile::Suitcase:
      return cell.squareCategory == SquareCategory::Suitcase ||
             cell.squareCategory == SquareCategory::Baggage;
    case HighlightTile::Stone:
      return cell.squareCategory == SquareCategory::Stone;
    default:
      return false;
  }
}

}  // namespace

// The two cells belong to the board passed in, which may be a planning copy rather than the live
// one.
std::optional<std::pair<SquareData*, SquareData*>> PuzzleManager::PickPair(const BoardState& board) const {
  std::vector<SquareData*> pairable = board.PairablePieces();
  if (pairable.empty()) return std::nullopt;
  // Pieces at z 0, 2 and 2 give top 2 and two candidates. Some piece has its z equal to top, so
  // onTop is not empty and the random index has a range to draw from.
  int top = 0;
  for (SquareData* cell : pairable) top = std::max(top, cell->pos.z);
  std::vector<SquareData*> onTop;
  for (SquareData* cell : pairable)
    if (cell->pos.z == top) onTop.push_back(cell);
  SquareData* first = onTop[static_cast<std::size_t>(RandomIndex(static_cast<int>(onTop.size())))];
  SquareData* second = board.FirstPartner(*first);
  if (!second) return std::nullopt;
  return std::pair{first, second};
}

void PuzzleManager::SetTutorialPhase(const TutorialPhase* tutorialPhase, bool useHighlight) {
  if (!stageData_ || !board_) return;
  // Stored before the phase is looked at, so the call that ends the tutorial also decides whether
  // the idle hint runs afterwards.
  useHighlightStage_ = useHighlight;
  std::vector<SquareData*> list = board_->Pieces();
  auto clearMarks = [&] {
    for (SquareData* cell : list) cell->setTutorialInfo = false;
  };
  if (!tutorialPhase) {
    isTutorial_ = false;
    clearMarks();
    InitializeTile(true);
    InitializeItem(true);
    return;
  }
  // While this is set the items cost nothing and the idle hint neither counts nor resets.
  isTutorial_ = true;
  auto mark = [&](SquareData& cell) {
    cell.setTutorialInfo = true;
    cell.useTutorialFinger = tutorialPhase->showFinger;
  };
  switch (tutorialPhase->highlightTile) {
    case HighlightTile::Pairable: {
      auto pair = PickPair(*board_);
      if (!pair) return;  // nothing to point at: the board and the bar stay as they are
      mark(*pair->first);
      mark(*pair->second);
      break;
    }
    case HighlightTile::WrappedTile:
    case HighlightTile::LockedTile:
    case HighlightTile::Bear:
    case HighlightTile::Gold:
    case HighlightTile::Suitcase:
    case HighlightTile::Stone:
      for (SquareData* cell : list)
        if (Marks(tutorialPhase->highlightTile, *cell)) mark(*cell);
      break;
    default:
      // A step without pieces of its own drops the marks, and can still lift an item button below.
      clearMarks();
      break;
  }
  // Comes after the marking, as the marks sit on the cells and the views have to be set up again
  // to show them.
  InitializeTile(true);
  HighlightItem item = tutorialPhase->highlightItem;
  InitializeItem(true, item == HighlightItem::Bomb, item == HighlightItem::Shuffle,
                 item == HighlightItem::ReleaseBarrier, item == HighlightItem::BreakBlock,
                 tutorialPhase->showFinger);
}

void PuzzleManager::UpdateHighlightTile() {
  if (!useHighlightStage_ || isTutorial_ || setHilightTile_ || !board_) return;
  highlightCount_ += engine::Time::DeltaTime();
  if (highlightCount_ < highlightTime) return;
  highlightCount_ = 0;
  // Set before the search, so a board without a pair is not searched again each time the seconds
  // run out; ResetHighlightTile clears it.
  setHilightTile_ = true;
  auto pair = PickPair(*board_);
  if (!pair) return;
  for (SquareData* cell : {pair->first, pair->second})
    if (Tile* view = TileOf(*cell)) view->SetTutorialObject(true);
}

void PuzzleManager::ResetHighlightTile() {
  if (!useHighlightStage_ || isTutorial_) return;
  highlightCount_ = 0;
  // With no hint given only the clock starts again, which spares the walk over the tiles.
  if (!setHilightTile_) return;
  setHilightTile_ = false;
  for (Tile* tile : tileList_) tile->SetTutorialObject(false);
}

}  // namespace Orbelle::Game
