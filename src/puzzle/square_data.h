// One cell of a stage layer: what stands there, its face, and what the rules last found about it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/cell_vector.h"
#include "puzzle/square_category.h"

namespace Orbelle::Game {

class SquareData {
 public:
  // Shared between a stage and its clones, so it is never changed in place: the free test gives a
  // cell a new list.
  using ObstacleList = std::vector<SquareData*>;

  int tileId = 0;
  SquareCategory squareCategory = SquareCategory::Empty;
  // Face tiles: the face 1..36 (0 until dealt); baggage: its number; 0 otherwise.
  int tilePattern = 0;
  Vec3i pos;
  // The pieces that block this one now; absent until the free test first runs.
  std::shared_ptr<const ObstacleList> obstacleList;
  bool isPairable = false;
  Vec2i placementPos;  // the stage editor's
  bool setTutorialInfo = false;
  bool useTutorialFinger = false;

  Vec2i Size() const { return GetSize(squareCategory); }
  bool IsTile() const { return Game::IsTile(squareCategory); }
  bool IsPlacement() const { return Game::IsPlacement(squareCategory); }
  bool NeedPairing() const { return Game::NeedPairing(squareCategory); }
  bool CanShuffle() const { return Game::CanShuffle(squareCategory); }
  bool IsBear() const { return Game::IsBear(squareCategory); }
  bool NoTile() const { return Game::NoTile(squareCategory); }
  bool IsSelectable() const { return !obstacleList || obstacleList->empty(); }
  SquareCategory ConvertToPairingCategory() const { return PairingCategory(squareCategory); }
  std::optional<std::string> GetSpriteName(int tileDesign) const {
    return GetSpriteName(squareCategory, tilePattern, tileDesign);
  }

  // The footprint in cells.
  static Vec2i GetSize(SquareCategory category);
  // The name in the tile atlas; none for cells that draw nothing.
  static std::optional<std::string> GetSpriteName(SquareCategory category, int tilePattern, int tileDesign);
};

}  // namespace Orbelle::Game
