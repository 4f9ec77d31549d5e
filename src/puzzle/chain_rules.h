// The rules that end a move: which bear, baggage or suitcase the release chain takes next, and whether
// the goals are met. The live board, the deal's simulated play, the bomb's plan, the random-play tester
// and the list form of the rules all decide by these, so they cannot come to disagree.
#pragma once

#include "puzzle/block_map.h"
#include "puzzle/clear_condition.h"
#include "puzzle/piece_set.h"
#include "puzzle/square_data.h"

namespace Orbelle::Game {

// The release order, whatever holds the pieces (cells or their indices, `none` for no piece): the first
// free bear; else the first free piece of baggage; else, once no baggage is left, the first suitcase.
template <class Piece>
Piece NextRelease(Piece freeBear, Piece freeBaggage, bool baggageLeft, Piece suitcase, Piece none) {
  if (freeBear != none) return freeBear;
  if (freeBaggage != none) return freeBaggage;
  return baggageLeft ? none : suitcase;
}

// The pieces of a block map that the release chain takes, by kind.
class ReleaseKinds {
 public:
  ReleaseKinds() = default;
  explicit ReleaseKinds(const BlockMap& map);

  // The index of the piece the chain takes next, or -1.
  int Next(const BlockMap& map) const {
    return NextRelease(map.Free().FirstIn(bears_), map.Free().FirstIn(baggage_),
                       map.Present().Intersects(baggage_), map.Present().FirstIn(suitcases_), -1);
  }
  const PieceSet& Bears() const { return bears_; }
  const PieceSet& Baggage() const { return baggage_; }
  const PieceSet& Suitcases() const { return suitcases_; }

 private:
  PieceSet bears_, baggage_, suitcases_;
};

// What the goals still wait for: the pieces left of each kind that some goal needs gone.
struct PiecesLeft {
  int bears = 0, gold = 0, suitcases = 0, needPairing = 0;

  // Counts a piece in (by 1) or out (by -1).
  void Add(const SquareData& cell, int by = 1);
  // What the counter of one goal shows.
  int For(ClearCondition goal) const;
};

// No bear, gold or suitcase left for those goals; for AllDelete alone, nothing that needs pairing
// (stones may stay).
bool GoalsMet(ClearCondition goals, const PiecesLeft& left);

}  // namespace Orbelle::Game
