// One layer of the board: it keeps a view per piece of the layer, in the order they are drawn, puts
// each where its cells lie, and shifts the whole layer up and to the left of the one below, so that
// the layers read as a stack.
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/cell_vector.h"
#include "puzzle/views/tile.h"

namespace Orbelle::Game {

class StageLayer;

// The draw order of a grid's cells: numbers that grow along the anti-diagonals x + y, and on one
// anti-diagonal with y, so that a piece to the right of another, or below it, is drawn over it.
class TileSorts {
 public:
  TileSorts() = default;
  TileSorts(int width, int height);
  bool Empty() const { return order_.empty(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // Cells outside the grid take the nearest cell's number.
  int At(int x, int y) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<int> order_;
};

class TileHierarchy : public engine::Component {
 public:
  // Shift of a layer per layer beneath it.
  static constexpr engine::Vec2 hierarchyFluctuation{-7, 7};

  Tile* tileBase = nullptr;               // scene data: the view template, hidden
  engine::Node* effectContent = nullptr;  // scene data: drawn over the layer's tiles; keeps the locks

  // Draws the layer's pieces (removed ones included) and returns their views in draw order.
  // setPos puts every view in its place; without it the views stay where they are.
  std::vector<Tile*> Initialize(int hierarchyId, StageLayer& squareDatas, bool setPos,
                                const TileSorts& tileSorts, const std::vector<int>& deleteBaggagePatterns,
                                const Tile::ClickAction& clickTileAction);

  // Where a piece anchored at cell (x, y) of a grid width x height has its top-left corner.
  static engine::Vec2 PiecePosition(int x, int y, int width, int height);

 private:
  Tile* GetTile(int index);
  static float GetSort(int x, int y, Vec2i size, const TileSorts& tileSorts);

  int hierarchyId_ = 0;
  std::vector<Tile*> tileList_;
  std::vector<std::pair<Vec2i, float>> list_;  // the layer's pieces in draw order, fixed at the first draw
  bool listed_ = false;
};

}  // namespace Orbelle::Game
