// The kinds of cell on a stage, their layout characters and the classes the rules sort them into.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Orbelle::Game {

enum class SquareCategory : std::int32_t {
  Empty = 0,
  Delete = 1,
  Tile = 2,
  Use = 3,
  Bear = 4,
  LargeBear = 5,
  Gold = 6,
  Suitcase = 7,
  Baggage = 8,
  WrappedTile = 9,
  LockedTile = 10,
  Stone = 11,
};

// A piece that stands on the board (not a placeholder, not removed).
constexpr bool IsTile(SquareCategory c) {
  return c != SquareCategory::Empty && c != SquareCategory::Delete && c != SquareCategory::Use;
}
// Removed only together with a partner of the same kind and face.
constexpr bool NeedPairing(SquareCategory c) {
  return c == SquareCategory::Tile || c == SquareCategory::Gold || c == SquareCategory::WrappedTile ||
         c == SquareCategory::LockedTile;
}
// Carries a face, so the deal and the shuffle give it one.
constexpr bool CanShuffle(SquareCategory c) {
  return c == SquareCategory::Tile || c == SquareCategory::WrappedTile || c == SquareCategory::LockedTile;
}
constexpr bool IsBear(SquareCategory c) {
  return c == SquareCategory::Bear || c == SquareCategory::LargeBear;
}
constexpr bool IsPlacement(SquareCategory c) {
  return c != SquareCategory::Empty && c != SquareCategory::Use;
}
constexpr bool NoTile(SquareCategory c) { return c == SquareCategory::Empty || c == SquareCategory::Use; }
// Wrapped and locked tiles match plain tiles of the same face.
constexpr SquareCategory PairingCategory(SquareCategory c) {
  return c == SquareCategory::WrappedTile || c == SquareCategory::LockedTile ? SquareCategory::Tile : c;
}

namespace SquareCategoryExtension {

// Every character outside the table (the "-" of a removed piece included) reads as Empty.
SquareCategory ConvertToStageCategory(char character);
// Delete, the one kind without a character, is written as "-".
char ConvertToStageData(SquareCategory category);
// The stage editor's palette sprite; none for Empty, Delete and Use.
std::optional<std::string_view> GetToolSpriteName(SquareCategory category);

}  // namespace SquareCategoryExtension
}  // namespace Orbelle::Game
