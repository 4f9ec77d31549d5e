// What two pieces must share to be removed together: the pairing kind and the face.
#pragma once

#include <unordered_map>

#include "puzzle/square_data.h"

namespace Orbelle::Game {

inline bool SamePairingKey(const SquareData& a, const SquareData& b) {
  return a.ConvertToPairingCategory() == b.ConvertToPairingCategory() && a.tilePattern == b.tilePattern;
}

// Counts free pieces by pairing key; a piece is pairable when its key counts two or more.
class PairingCounter {
 public:
  void Add(const SquareData& cell) { ++counts_[Key(cell)]; }
  void Remove(const SquareData& cell) { --counts_[Key(cell)]; }
  int Count(const SquareData& cell) const {
    auto it = counts_.find(Key(cell));
    return it == counts_.end() ? 0 : it->second;
  }
  void Clear() { counts_.clear(); }

 private:
  static long long Key(const SquareData& cell) {
    return (static_cast<long long>(cell.ConvertToPairingCategory()) << 32) ^
           static_cast<unsigned>(cell.tilePattern);
  }
  std::unordered_map<long long, int> counts_;
};

}  // namespace Orbelle::Game
