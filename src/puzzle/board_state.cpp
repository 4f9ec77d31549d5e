/*
 * Plays moves on a stage's cells by index: position i in list_ is the same piece in map_, counted_
 * and releases_. Remove takes pieces out of the map, which reports the pieces this touched; Mark
 * then redoes the obstacle lists and counts of those, and MarkPairable the pairable marks of the
 * whole board. Release goes through Remove too, so NextRelease can be asked again straight away.
 * Refresh rebuilds the marks and counts after cells were changed from outside.
 */
#include "puzzle/board_state.h"

#include <algorithm>
#include <memory>

#include "puzzle/puzzle_rules.h"
#include "puzzle/random_order.h"

namespace Orbelle::Game {

BoardState::BoardState(StageData& stage)
    : stage_(stage), list_(PuzzleRules::GetTileList(stage)), map_(list_), counted_(map_.Size()) {
  // Layers may differ in size, so each gets a start in one flat index. With layers of 4 x 3 and 5
  // x 2 the second starts at 12, and its cell x 2, y 1 is 12 + 1 * 5 + 2 = 19. Cells outside the
  // list keep -1.
  int cells = 0;
  for (const StageLayer& layer : stage_.squareDatas) {
    layerStart_.push_back(cells);
    cells += layer.Width() * layer.Height();
  }
  cellIndex_.assign(static_cast<std::size_t>(cells), -1);
  for (int i = 0; i < map_.Size(); ++i) {
    const SquareData& cell = *list_[i];
    cellIndex_[layerStart_[cell.pos.z] + cell.pos.y * stage_.squareDatas[cell.pos.z].Width() + cell.pos.x] =
        i;
  }
  Refresh();
}

// Compares addresses as well as positions, so a cell from a copy of the stage gives -1 and Remove
// passes over it.
int BoardState::IndexOf(const SquareData& cell) const {
  if (cell.pos.z < 0 || cell.pos.z >= static_cast<int>(layerStart_.size())) return -1;
  const StageLayer& layer = stage_.squareDatas[cell.pos.z];
  if (!layer.Contains(cell.pos.x, cell.pos.y) || &layer.At(cell.pos.x, cell.pos.y) != &cell) return -1;
  return cellIndex_[layerStart_[cell.pos.z] + cell.pos.y * layer.Width() + cell.pos.x];
}

std::vector<SquareData*> BoardState::Pieces() const {
  std::vector<SquareData*> pieces;
  map_.Present().ForEach([&](int i) {
    pieces.push_back(list_[i]);
    return true;
  });
  return pieces;
}

void BoardState::Mark(int i) {
  SquareData& cell = *list_[i];
  if (map_.IsPresent(i))
    cell.obstacleList = std::make_shared<const SquareData::ObstacleList>(map_.Obstacles(i));
  // The counter changes only when membership does, so marking a piece twice in one move cannot
  // count it twice.
  bool counts = map_.IsFree(i) && cell.NeedPairing();
  if (counts != counted_.Contains(i)) {
    counts ? counter_.Add(cell) : counter_.Remove(cell);
    counted_.Assign(i, counts);
  }
}

// Goes over all pieces, since freeing one can make a distant one pairable. pairable_ counts
// pieces, not pairs: three free pieces of one key give 3.
void BoardState::MarkPairable() {
  pairable_ = 0;
  map_.Present().ForEach([&](int i) {
    SquareData& cell = *list_[i];
    cell.isPairable = counted_.Contains(i) && counter_.Count(cell) >= 2;
    pairable_ += cell.isPairable;
    return true;
  });
}

void BoardState::Remove(std::span<SquareData* const> pieces) {
  changed_.clear();
  for (SquareData* piece : pieces) {
    int i = IndexOf(*piece);
    // A piece named twice is off the map the second time and is skipped, so nothing is subtracted
    // twice.
    if (i < 0 || !map_.IsPresent(i)) continue;
    // left_ and counter_ read the piece's kind, so both are brought down before it becomes Delete.
    left_.Add(*piece, -1);
    if (counted_.Contains(i)) {
      counter_.Remove(*piece);
      counted_.Erase(i);
    }
    piece->squareCategory = SquareCategory::Delete;
    changed_.push_back(i);
    for (int touched : map_.Remove(i)) changed_.push_back(touched);
  }
  // Marks wait until all pieces are out; otherwise a list could still name a piece removed later
  // in the same call.
  for (int i : changed_) Mark(i);
  MarkPairable();
}

void BoardState::Remove(SquareData& first, SquareData& second) {
  SquareData* pair[] = {&first, &second};
  Remove(pair);
}

SquareData* BoardState::NextRelease() const {
  int next = releases_.Next(map_);
  return next < 0 ? nullptr : list_[next];
}

void BoardState::Release(SquareData& piece) {
  // Each number is kept once, in order of arrival: 3, 5, 3 gives 3, 5.
  if (piece.squareCategory == SquareCategory::Baggage &&
      std::find(delivered_.begin(), delivered_.end(), piece.tilePattern) == delivered_.end())
    delivered_.push_back(piece.tilePattern);
  SquareData* released[] = {&piece};
  Remove(released);
}

std::vector<SquareData*> BoardState::ReleaseAll() {
  std::vector<SquareData*> released;
  while (SquareData* next = NextRelease()) {
    released.push_back(next);
    Release(*next);
  }
  return released;
}

BoardOutcome BoardState::Outcome() const {
  if (IsCleared()) return BoardOutcome::Cleared;
  return HasPair() ? BoardOutcome::Playing : BoardOutcome::Stalemate;
}

std::vector<SquareData*> BoardState::PairablePieces() const {
  std::vector<SquareData*> pieces;
  map_.Present().ForEach([&](int i) {
    if (list_[i]->isPairable) pieces.push_back(list_[i]);
    return true;
  });
  return pieces;
}

SquareData* BoardState::FirstPartner(const SquareData& piece) const {
  SquareData* partner = nullptr;
  map_.Present().ForEach([&](int i) {
    SquareData* cell = list_[i];
    if (cell != &piece && cell->isPairable && SamePairingKey(*cell, piece)) partner = cell;
    return !partner;
  });
  return partner;
}

std::optional<std::pair<SquareData*, SquareData*>> BoardState::RandomPair() const {
  std::vector<SquareData*> pairable = PairablePieces();
  int pick = RandomIndex(static_cast<int>(pairable.size()));
  if (pick < 0) return std::nullopt;
  SquareData* partner = FirstPartner(*pairable[pick]);
  if (!partner) return std::nullopt;
  return std::pair{pairable[pick], partner};
}

void BoardState::Refresh() {
  // Takes off pieces that have stopped being tiles; those already off the map are not brought
  // back.
  for (int i = 0; i < map_.Size(); ++i)
    if (map_.IsPresent(i) && !list_[i]->IsTile()) map_.Remove(i);
  map_.RefreshKinds();
  // Built after RefreshKinds, because the sets are filled from the kinds the cells have now.
  releases_ = ReleaseKinds(map_);
  counter_.Clear();
  counted_.Clear();
  left_ = {};
  map_.Present().ForEach([&](int i) {
    left_.Add(*list_[i]);
    Mark(i);
    return true;
  });
  MarkPairable();
}

BoardOutcome PlayRandomPairs(BoardState& board) {
  while (true) {
    auto pair = board.RandomPair();
    if (!pair) return BoardOutcome::Stalemate;
    board.Remove(*pair->first, *pair->second);
    board.ReleaseAll();
    if (BoardOutcome outcome = board.Outcome(); outcome != BoardOutcome::Playing) return outcome;
  }
}

}  // namespace Orbelle::Game
