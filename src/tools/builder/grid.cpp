/*
 * Draws one grid place as a placed piece, a preview or nothing, all with a single image. SetTile
 * decides: with guide set it changes only the look, otherwise it also records the kind in
 * squareCategory, from which ResetTile later redraws. Initialize may run again on the same grid
 * and then refreshes its place, size and kind.
 */
#include "tools/builder/grid.h"

#include "engine/draw/image.h"
#include "puzzle/square_data.h"
#include "tools/builder/manager.h"

namespace Orbelle::Tool::Builder {

using Game::SquareCategory;

void Grid::Initialize(Game::Vec2i position, SquareCategory category, engine::Vec2 size) {
  pos = position;
  squareCategory = category;
  rect().SetSizeDelta(size);
  if (tileImage) {
    engine::RectTransform& image = tileImage->rect();
    image.SetSizeDelta(size);
    tileImage->node().SetActive(false);
    if (!moved_ && tileContent) {
      // The image's top-left corner stays on the grid's, wherever its new parent lies.
      engine::Vec2 corner = rect().TransformPoint({-size.x / 2, size.y / 2});
      image.SetPivot({0, 1});
      tileImage->node().SetParent(*tileContent);
      image.SetPosition(corner);
      moved_ = true;
    }
  }
  SetTile(category, false);
}

void Grid::SetTile(SquareCategory category, bool guide) {
  if (!tileImage) return;
  // A covered cell draws nothing of its own, since the image of the piece's anchor already spans
  // it.
  if (category == SquareCategory::Use) return;
  if (category == SquareCategory::Empty) {
    if (guide && squareCategory != SquareCategory::Empty) {
      tileImage->SetColor(halfClear);
      return;
    }
    tileImage->node().SetActive(false);
    if (!guide) squareCategory = SquareCategory::Empty;
    return;
  }
  if (auto sprite = Game::SquareCategoryExtension::GetToolSpriteName(category)) tileImage->SetSprite(*sprite);
  Game::Vec2i footprint = Game::SquareData::GetSize(category);
  // Footprints count half-tile cells, so 2 by 2 gives exactly TileSize, and 4 by 2 is twice as
  // wide.
  tileImage->rect().SetSizeDelta({Manager::TileSize.x * static_cast<float>(footprint.x) / 2,
                                  Manager::TileSize.y * static_cast<float>(footprint.y) / 2});
  tileImage->SetColor(guide ? halfClear : engine::Color::White());
  tileImage->node().SetActive(true);
  if (!guide) squareCategory = category;
}

void Grid::ResetTile() {
  SetTile(squareCategory, false);
  SetSelect(false);
}

void Grid::SetSelect(bool select) {
  if (selectObject) selectObject->SetActive(select);
}

bool Grid::canPlacement() const { return !tileImage || !tileImage->node().ActiveSelf(); }

}  // namespace Orbelle::Tool::Builder
