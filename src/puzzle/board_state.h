// The play flow's changes to a board without its views: pair removals, the release chain of bears,
// baggage and suitcase, and the end test (cleared, play on, or stalemate). It keeps every cell's
// obstacle list and pairable mark as the free and pairable tests would find them on GetTileList, but
// works out again only what a change touched. The live board, the bomb's planning copy, the stalemate
// test and the random-play tester all play through it.
#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "puzzle/block_map.h"
#include "puzzle/chain_rules.h"
#include "puzzle/pairing_key.h"
#include "puzzle/stage_data.h"

namespace Orbelle::Game {

enum class BoardOutcome {
  Playing,    // a pair can be removed
  Cleared,    // the goals are met
  Stalemate,  // not cleared and no pair left
};

class BoardState {
 public:
  // Takes the board as it stands: the pieces of GetTileList, their marks rebuilt.
  explicit BoardState(StageData& stage);

  StageData& Stage() const { return stage_; }
  // The pieces still on the board, in GetTileList order.
  std::vector<SquareData*> Pieces() const;

  // Marks the pieces Delete and brings the marks of the others up to date.
  void Remove(std::span<SquareData* const> pieces);
  void Remove(SquareData& first, SquareData& second);

  // What the release chain takes next (NextRelease), none when nothing is released.
  SquareData* NextRelease() const;
  // Takes a released piece off; a piece of baggage adds its number to the delivered ones.
  void Release(SquareData& piece);
  // Releases one piece at a time until nothing more is freed; returns them in order.
  std::vector<SquareData*> ReleaseAll();
  // Baggage numbers delivered into the suitcase, in order.
  const std::vector<int>& DeliveredBaggage() const { return delivered_; }

  bool IsCleared() const { return GoalsMet(stage_.clearCondition, left_); }
  const PiecesLeft& Left() const { return left_; }
  bool HasPair() const { return pairable_ > 0; }
  BoardOutcome Outcome() const;

  // The pairable pieces, in list order.
  std::vector<SquareData*> PairablePieces() const;
  // The first pairable piece in list order, other than piece, that it can pair with.
  SquareData* FirstPartner(const SquareData& piece) const;
  // A player who does not think: a uniformly random pairable piece and its first partner.
  std::optional<std::pair<SquareData*, SquareData*>> RandomPair() const;

  // For changes made to the cells directly: kinds (released wrapped and locked tiles, broken stones
  // marked Delete) or faces (a shuffle).
  void Refresh();

 private:
  int IndexOf(const SquareData& cell) const;
  void Mark(int i);
  void MarkPairable();

  StageData& stage_;
  std::vector<SquareData*> list_;
  std::vector<int> layerStart_;
  std::vector<int> cellIndex_;
  BlockMap map_;
  ReleaseKinds releases_;
  PairingCounter counter_;
  PieceSet counted_;  // free pieces that need pairing, as the counter holds them
  int pairable_ = 0;
  PiecesLeft left_;
  std::vector<int> delivered_;
  std::vector<int> changed_;
};

// One run of the random-play tester on a dealt board: random pairs, each followed by the release
// chain, until the goals are met (Cleared) or no pair is left (Stalemate).
BoardOutcome PlayRandomPairs(BoardState& board);

}  // namespace Orbelle::Game
