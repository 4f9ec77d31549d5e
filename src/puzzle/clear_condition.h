// A stage's goals: clear every pair, or free the bears, take the gold and pack the suitcase.
#pragma once

#include <cstdint>
#include <string_view>

namespace Orbelle::Game {

enum class ClearCondition : std::int32_t {
  None = 0,
  AllDelete = 1,
  Bear = 2,
  Gold = 4,
  Suitcase = 8,
};

constexpr ClearCondition operator|(ClearCondition a, ClearCondition b) {
  return static_cast<ClearCondition>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}
constexpr ClearCondition operator&(ClearCondition a, ClearCondition b) {
  return static_cast<ClearCondition>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
constexpr ClearCondition& operator|=(ClearCondition& a, ClearCondition b) { return a = a | b; }
constexpr bool HasFlag(ClearCondition set, ClearCondition flag) {
  return (set & flag) != ClearCondition::None;
}

namespace ClearConditionExtension {

// The goal counter's icon; empty for None and for combinations of flags.
std::string_view GetSpriteName(ClearCondition condition);

}  // namespace ClearConditionExtension
}  // namespace Orbelle::Game
