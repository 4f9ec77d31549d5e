// Deals faces so that the board can be cleared: plays the board in simulation with random choices until
// one play removes every piece, then gives the pairs of that play equal faces. A re-deal keeps the faces
// on the board and only moves them. Who blocks whom is worked out once per deal, so an attempt on a full
// board costs some tens of microseconds; the caller still waits a frame after every hundred failures.
#pragma once

#include <utility>
#include <vector>

#include "puzzle/block_map.h"
#include "puzzle/chain_rules.h"
#include "puzzle/square_data.h"

namespace Orbelle::Game {

inline constexpr int kTilePatternNum = 36;
// Each face serves at most two pairs, so 36 faces cover 144 face tiles.
inline constexpr int kMaxFaceTiles = 4 * kTilePatternNum;
// A deal without a limit of its caller's gives up here rather than hold the board for ever.
inline constexpr int kUnlimitedDealAttempts = 10000;
inline constexpr int kDealAttemptsPerFrame = 100;
// The stalemate test's limit.
inline constexpr int kStalemateDealAttempts = 500;

enum class DealProgress {
  Running,  // a hundred more attempts failed: wait a frame, then Step again
  Dealt,
  Failed,  // faces unchanged
};

class ClearableDeal {
 public:
  // tileList: the pieces on the board (GetTileList). isShuffle: re-deal the faces the board holds.
  // checkCount: most failed attempts; below 0 for no limit. More than 144 face tiles, an odd number of
  // them, or faces that do not pair up fail at once; baggage without its one suitcase, or a suitcase
  // without baggage, fails every attempt.
  ClearableDeal(std::vector<SquareData*> tileList, bool isShuffle, int checkCount);

  DealProgress Step();
  // Steps to the end without waiting; true when dealt.
  bool Run();

  DealProgress Progress() const { return progress_; }
  int Failures() const { return failures_; }
  // The pairs a player removes in the clearing play, gold included, in order: replaying them, with the
  // releases that follow each, empties the board.
  const std::vector<std::pair<SquareData*, SquareData*>>& PlayOrder() const { return playOrder_; }

 private:
  bool Attempt();
  void Deal();
  void Take(int i);

  std::vector<SquareData*> tileList_;
  int limit_;
  bool packable_ = true;
  int failures_ = 0;
  DealProgress progress_ = DealProgress::Running;
  std::vector<int> patterns_;  // one face per pair
  BlockMap map_;
  ReleaseKinds releases_;
  PieceSet faces_, gold_;
  int removable_ = 0;  // pieces other than stones
  int left_ = 0;
  std::vector<int> candidates_;
  std::vector<std::pair<int, int>> facePairs_;
  std::vector<std::pair<SquareData*, SquareData*>> playOrder_;
};

// The deal at once, for callers that need not keep the frame alive.
bool SetClearableStage(std::vector<SquareData*> tileList, bool isShuffle, int checkCount);

}  // namespace Orbelle::Game
