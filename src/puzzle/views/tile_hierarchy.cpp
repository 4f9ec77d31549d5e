/*
 * Orders and places the views of one board layer. TileSorts numbers the grid's cells once, and
 * GetSort turns the numbers under a piece into one key. On its first call Initialize lists the
 * layer's pieces sorted by that key; every call then takes one view per listed piece from GetTile,
 * fills it from the current cell data and returns the views in that order. The sorted list and the
 * pool of views share an index, so view i belongs to piece i from call to call.
 */
#include "puzzle/views/tile_hierarchy.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/draw/image.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/stage_data.h"

namespace Orbelle::Game {
namespace {

// The slot of a cell in a row-major grid; the cell is on the grid.
std::size_t Cell(int x, int y, int width) {
  return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
}

}  // namespace

TileSorts::TileSorts(int width, int height) : width_(width), height_(height) {
  // Negative sides count as zero here, since a negative int cast to size_t would become a huge
  // length.
  order_.assign(static_cast<std::size_t>(std::max(width, 0)) * static_cast<std::size_t>(std::max(height, 0)),
                0);
  int number = 0;
  // Each pass walks one anti-diagonal from its top right end down to the left. On a 3 x 2 grid the
  // top row gets 0, 1, 3 and the bottom row 2, 4, 5. With an empty side the inner loop never runs,
  // so nothing is written.
  for (int d = 0; d <= width + height - 2; ++d)
    for (int x = std::min(d, width - 1), y = d - x; x >= 0 && y < height; --x, ++y)
      order_[Cell(x, y, width)] = number++;
}

int TileSorts::At(int x, int y) const {
  // Needs a grid of at least one cell, because std::clamp requires its lower bound not to exceed
  // the upper one.
  x = std::clamp(x, 0, width_ - 1);
  y = std::clamp(y, 0, height_ - 1);
  return order_[Cell(x, y, width_)];
}

// A cell is half a tile spacing wide and high, and y grows downwards on the board but upwards on
// screen. On a grid 8 wide, x = 3 gives 3 - (8 / 2 - 1) = 0 steps, leaving just -half.x.
engine::Vec2 TileHierarchy::PiecePosition(int x, int y, int width, int height) {
  engine::Vec2 step = PuzzleManager::TileSpacing / 2;
  engine::Vec2 half = PuzzleManager::TileHalfSize();
  float w = static_cast<float>(width), h = static_cast<float>(height);
  return {step.x * static_cast<float>(x) - (w / 2 - 1) * step.x - half.x,
          (h / 2 - 1) * step.y - step.y * static_cast<float>(y) + half.y};
}

// The mean of the numbers under the piece. A 2 x 2 piece at the corner of the 3 x 2 grid covers 0,
// 1, 2 and 4, which gives 1.75. A size of zero gives 0 instead of a division by zero.
float TileHierarchy::GetSort(int x, int y, Vec2i size, const TileSorts& tileSorts) {
  float sum = 0;
  for (int dx = 0; dx < size.x; ++dx)
    for (int dy = 0; dy < size.y; ++dy) sum += static_cast<float>(tileSorts.At(x + dx, y + dy));
  return sum / static_cast<float>(std::max(1, size.x * size.y));
}

// Ask for indices in rising order: a missing view is appended, so it lands at the asked index only
// when that index equals the pool's size.
Tile* TileHierarchy::GetTile(int index) {
  auto i = static_cast<std::size_t>(index);
  if (i < tileList_.size()) return tileList_[i];
  Tile* made = engine::Node::Clone(tileBase->node(), *tileBase->node().parent()).Get<Tile>();
  tileList_.push_back(made);
  return made;
}

std::vector<Tile*> TileHierarchy::Initialize(int hierarchyId, StageLayer& squareDatas, bool setPos,
                                             const TileSorts& tileSorts,
                                             const std::vector<int>& deleteBaggagePatterns,
                                             const Tile::ClickAction& clickTileAction) {
  hierarchyId_ = hierarchyId;
  // Layer 1 is not shifted; layer 3 moves by (-14, 14).
  rect().SetLocalPosition(hierarchyFluctuation * static_cast<float>(hierarchyId - 1));

  // Later calls reuse the list even if cells or tileSorts have changed, which keeps each view tied
  // to its cell.
  if (!listed_) {
    listed_ = true;
    for (int x = 0; x < squareDatas.Width(); ++x)
      for (int y = 0; y < squareDatas.Height(); ++y) {
        const SquareData& cell = squareDatas.At(x, y);
        if (cell.NoTile()) continue;
        list_.emplace_back(Vec2i{x, y}, GetSort(x, y, cell.Size(), tileSorts));
      }
    // Equal keys keep the scan order: column by column, row by row.
    std::sort(list_.begin(), list_.end(), [](auto& a, auto& b) {
      if (a.second != b.second) return a.second < b.second;
      return a.first.x != b.first.x ? a.first.x < b.first.x : a.first.y < b.first.y;
    });
  }

  std::vector<Tile*> views;
  views.reserve(list_.size());
  tileBase->node().SetActive(true);
  for (std::size_t i = 0; i < list_.size(); ++i) {
    Tile* view = GetTile(static_cast<int>(i));
    auto [x, y] = list_[i].first;
    if (setPos) view->rect().SetLocalPosition(PiecePosition(x, y, squareDatas.Width(), squareDatas.Height()));
    engine::Image* overlay = view->Initialize(squareDatas.At(x, y), deleteBaggagePatterns, clickTileAction);
    // The overlay moves only once, as the parent check skips it on later calls. Its world position
    // is read before the move and written back after it, because its local position would mean
    // another place under the new parent.
    if (overlay && effectContent && overlay->node().parent() != effectContent) {
      engine::Vec2 world = overlay->rect().Position();
      overlay->node().SetParent(*effectContent);
      overlay->rect().SetPosition(world);
    }
    view->node().SetActive(true);
    views.push_back(view);
  }
  for (std::size_t i = list_.size(); i < tileList_.size(); ++i) tileList_[i]->node().SetActive(false);
  tileBase->node().SetActive(false);
  return views;
}

}  // namespace Orbelle::Game
