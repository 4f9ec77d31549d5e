// Coins, items, lives and seconds stop at the ends of their range; they never wrap round.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace counts {

inline int Clamp(std::int64_t value) {
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

inline int Add(int a, int b) { return Clamp(static_cast<std::int64_t>(a) + b); }

// Toward zero, held within the range; not-a-number counts as 0.
inline int Truncate(double value) {
  if (std::isnan(value)) return 0;
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace counts
