/*
 * Looks up a cell's footprint from its kind, and its sprite name from its kind, face and design.
 */
#include "puzzle/square_data.h"

#include <algorithm>
#include <string>

#include "engine/core/format.h"

namespace Orbelle::Game {
namespace {

constexpr Vec2i kPieceSize{2, 2};
constexpr Vec2i kLargeBearSize{4, 4};
constexpr Vec2i kSuitcaseSize{6, 4};
constexpr int kLowestFace = 1;

}  // namespace

Vec2i SquareData::GetSize(SquareCategory category) {
  switch (category) {
    case SquareCategory::LargeBear:
      return kLargeBearSize;
    case SquareCategory::Suitcase:
      return kSuitcaseSize;
    // Empty, Delete and Use get the 2 by 2 footprint too, so a size does not show that a piece is
    // there.
    default:
      return kPieceSize;
  }
}

std::optional<std::string> SquareData::GetSpriteName(SquareCategory category, int tilePattern,
                                                     int tileDesign) {
  switch (category) {
    case SquareCategory::Tile:
    case SquareCategory::WrappedTile:
    case SquareCategory::LockedTile:
      // A tile not yet dealt has face 0 and is drawn as face 1. Wrapped and locked tiles get the
      // same name as a plain tile.
      return (tileDesign != 0 ? "tile_m" : "tile_") + engine::TwoDigits(std::max(tilePattern, kLowestFace));
    case SquareCategory::Bear:
    case SquareCategory::LargeBear:
      // Both bears share one sprite name; their footprints differ, 2 by 2 against 4 by 4.
      return "object_l";
    case SquareCategory::Gold:
      return "tile_gold";
    case SquareCategory::Suitcase:
      return "case_1";
    case SquareCategory::Baggage:
      return "object_s" + std::to_string(tilePattern);
    case SquareCategory::Stone:
      return "tile_block";
    case SquareCategory::Empty:
    case SquareCategory::Delete:
    case SquareCategory::Use:
      break;
  }
  return std::nullopt;
}

}  // namespace Orbelle::Game
