// Item prices and counts of the board: a first coin purchase of the bomb or the shuffle costs less
// than later ones in the same attempt; the release and break-block items always cost the same.
#pragma once

namespace Orbelle::Game {

class PuzzleConfig {
 public:
  static constexpr int MaxSuitcase = 1;
  static constexpr int BaggageNum = 6;  // pieces of baggage a suitcase takes
  static constexpr int BombDeletePair = 5;
  static constexpr int ReleaseBarrierPrice = 200;
  static constexpr int BreakBlockPrice = 200;

  // count: the coin purchases of that item so far in the attempt.
  static constexpr int GetBombPrice(int count) { return count <= 0 ? BombFirstPrice : BombPrice; }
  static constexpr int GetShufflePrice(int count) { return count <= 0 ? ShuffleFirstPrice : ShufflePrice; }

 private:
  static constexpr int BombFirstPrice = 90;
  static constexpr int BombPrice = 120;
  static constexpr int ShuffleFirstPrice = 90;
  static constexpr int ShufflePrice = 120;
};

}  // namespace Orbelle::Game
