/*
 * Maps cell kinds to layout characters and back through one table, and to palette sprite names
 * through a switch.
 */
#include "puzzle/square_category.h"

#include <array>
#include <utility>

namespace Orbelle::Game::SquareCategoryExtension {
namespace {

// Each kind and each character appears once, so the first hit is the only one in either direction.
// Tile is written as 'A' and read back as Tile; Delete is written as '-' and read back as Empty,
// so the two are no longer told apart after a round trip.
constexpr std::array<std::pair<SquareCategory, char>, 11> kCharacters{{
    {SquareCategory::Empty, '0'},
    {SquareCategory::Tile, 'A'},
    {SquareCategory::Bear, 'B'},
    {SquareCategory::Gold, 'C'},
    {SquareCategory::Suitcase, 'D'},
    {SquareCategory::Baggage, 'E'},
    {SquareCategory::WrappedTile, 'F'},
    {SquareCategory::LockedTile, 'G'},
    {SquareCategory::Stone, 'H'},
    {SquareCategory::LargeBear, 'I'},
    {SquareCategory::Use, '1'},
}};

constexpr char kRemovedCharacter = '-';

}  // namespace

SquareCategory ConvertToStageCategory(char character) {
  for (auto [category, c] : kCharacters)
    if (c == character) return category;
  return SquareCategory::Empty;
}

char ConvertToStageData(SquareCategory category) {
  for (auto [kind, c] : kCharacters)
    if (kind == category) return c;
  return kRemovedCharacter;
}

std::optional<std::string_view> GetToolSpriteName(SquareCategory category) {
  switch (category) {
    case SquareCategory::Tile:
      return "tile_1";
    case SquareCategory::WrappedTile:
      return "tile_wrapped";
    case SquareCategory::LockedTile:
      return "tile_locked";
    case SquareCategory::Bear:
    case SquareCategory::LargeBear:
      return "tile_bear";
    case SquareCategory::Gold:
      return "tile_gold";
    case SquareCategory::Suitcase:
      return "tile_suitcase";
    case SquareCategory::Baggage:
      return "tile_baggage";
    case SquareCategory::Stone:
      return "tile_stone";
    // Listed by name instead of under a default, so a compiler that checks switches over enums can
    // point out a kind added later.
    case SquareCategory::Empty:
    case SquareCategory::Delete:
    case SquareCategory::Use:
      break;
  }
  return std::nullopt;
}

}  // namespace Orbelle::Game::SquareCategoryExtension
