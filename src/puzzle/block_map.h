// Who blocks whom among a fixed list of pieces, worked out once from their places. Taking a piece off
// updates only the pieces it blocked, so the free test after a removal costs what the removal touched,
// not a comparison of every piece with every other. This is the one home of the free rule.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "puzzle/piece_set.h"
#include "puzzle/square_data.h"

namespace Orbelle::Game {

class BlockMap {
 public:
  // Only the listed pieces count. Places and footprints are read here; kinds are read again by
  // RefreshKinds.
  explicit BlockMap(std::span<SquareData* const> pieces);

  int Size() const { return static_cast<int>(pieces_.size()); }
  SquareData& Piece(int i) const { return *pieces_[static_cast<std::size_t>(i)]; }
  std::span<SquareData* const> Pieces() const { return pieces_; }

  bool IsPresent(int i) const { return present_.Contains(i); }
  // Present and blocked by nothing present.
  bool IsFree(int i) const { return free_.Contains(i); }
  const PieceSet& Present() const { return present_; }
  const PieceSet& Free() const { return free_; }

  // Takes piece i off; the pieces it blocked are tested again. Returns those pieces.
  std::span<const int> Remove(int i);
  // Every piece back on, as at construction.
  void Reset();
  // Reads the pieces' kinds again, for a kind that changed in place (a released wrapped tile).
  void RefreshKinds();

  // What blocks piece i now, in the rule's order: side neighbours, then the upper and lower neighbours
  // that hold a locked tile, then the covering pieces, each part in list order. A stone blocks itself.
  SquareData::ObstacleList Obstacles(int i) const;

 private:
  enum Relation : std::uint8_t { kLeft, kRight, kVertical, kCover, kRelations };
  struct Link {
    int piece;
    Relation relation;
  };
  struct Counts {
    std::uint16_t n[kRelations]{};
  };

  bool Blocked(int i) const;

  std::vector<SquareData*> pieces_;
  std::vector<SquareCategory> kinds_;
  // Per piece, its blockers: sides, then vertical, then covers, each in list order.
  std::vector<int> blockers_;
  std::vector<int> blockerStart_;  // blockers of i: [start[3i], start[3i+3]), parts split at +1, +2
  // Per piece, the pieces it blocks.
  std::vector<Link> blocks_;
  std::vector<int> blocksStart_;
  std::vector<Counts> initial_, counts_;
  PieceSet present_, free_;
  std::vector<int> touched_;
};

}  // namespace Orbelle::Game
