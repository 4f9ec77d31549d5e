// What one attempt at a stage did, for the stage report: when it began, the items used and bought,
// the continues, and the runs of matches and misses. Also why pieces leave the board.
#pragma once

#include "data/user/utc_time.h"

namespace Orbelle::Game {

// Chooses the removal's look and sound.
enum class DeleteFactor {
  Normal = 0,  // a tapped pair, the clear sweep
  Bomb = 1,
  BreakBlock = 2,
};

struct HistoryData {
  UtcTime startDateTime;  // when the board was ready
  int stageId = 0;
  int leftTileNum = 0;  // kept for the record's shape; the board counts nothing into it
  int bombUse = 0;
  int bombBuy = 0;  // bombs paid with coins
  int shuffleUse = 0;
  int shuffleBuy = 0;  // shuffles paid with coins, from the bar and the continue offer
  int releaseBarrierNum = 0;
  int breakBlockNum = 0;
  int stalemateNum = 0;       // as leftTileNum
  int continueSelectNum = 0;  // pairs tapped since the last tap on a blocked piece
  int continueNum = 0;        // shuffles taken from the continue offer
  int maxSelectNum = 0;       // the longest such run
  int missSelectNum = 0;      // taps on blocked pieces

  bool operator==(const HistoryData&) const = default;
};

}  // namespace Orbelle::Game
