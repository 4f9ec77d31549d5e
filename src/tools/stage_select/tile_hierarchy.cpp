/*
 * Draws one layer of a stage as a set of images cloned from a template. Initialize walks the
 * cells, places an image for each piece and shades the whole layer by how deep it lies. The images
 * are kept in a pool that GetImage extends, so the same object can be initialized again for
 * another layer.
 */
#include "tools/stage_select/tile_hierarchy.h"

#include "data/user/user_data.h"
#include "engine/draw/image.h"
#include "puzzle/stage_data.h"

namespace Orbelle::Tool::StageSelect {

void TileHierarchy::Initialize(int id, const Game::StageLayer& squareDatas, int upHierarchy) {
  hierarchyId = id;
  // The bottom layer stays at the origin; layer 3 goes to (-2, 2).
  rect().SetLocalPosition({-static_cast<float>(id - 1), static_cast<float>(id - 1)});
  if (!imageBase) return;
  imageBase->node().SetActive(true);
  const int cols = squareDatas.Width(), rows = squareDatas.Height();
  const int design = UserData::TileDesign();
  // With two layers over this one the shade is 0.8; the top layer keeps full brightness.
  const float shade = 1 - kDarkerPerLayer * static_cast<float>(upHierarchy);
  // Counts pieces, not cells, so the images in use fill the pool from 0 without gaps.
  int n = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < cols; ++x) {
      const Game::SquareData& cell = squareDatas.At(x, y);
      if (!cell.IsPlacement()) continue;
      engine::Image* image = GetImage(n++);
      // Centres the layer, with y growing upward while rows count downward. With 4 columns and 4
      // rows kStep is 22.625, so cell (0, 0) has its top left at (-45.125, 45.125), and a 2 by 2
      // piece at (2, 2) ends at (45.125, -45.125).
      image->rect().SetAnchoredPosition(
          {kStep * static_cast<float>(x) - (static_cast<float>(cols) / 2 - 1) * kStep - TileHalfSize.x,
           (static_cast<float>(rows) / 2 - 1) * kStep - kStep * static_cast<float>(y) + TileHalfSize.y});
      Game::Vec2i footprint = cell.Size();
      image->rect().SetSizeDelta({TileSize.x * static_cast<float>(footprint.x) / 2,
                                  TileSize.y * static_cast<float>(footprint.y) / 2});
      if (auto sprite = cell.GetSpriteName(design))
        image->SetSprite(*sprite);
      else
        image->SetSprite(static_cast<const engine::Sprite*>(nullptr));
      image->SetColor({shade, shade, shade, 1});
      image->node().SetActive(true);
    }
  }
  // Images left over from a layer with more pieces are hidden and kept for later use.
  for (std::size_t i = static_cast<std::size_t>(n); i < images.size(); ++i)
    images[i]->node().SetActive(false);
  imageBase->node().SetActive(false);
}

// Makes at most one new image per call, so an index may exceed the pool's last one by no more than
// one; Initialize asks in the order 0, 1, 2. The template needs a parent, which the copy is placed
// under.
engine::Image* TileHierarchy::GetImage(int index) {
  auto i = static_cast<std::size_t>(index);
  if (i < images.size()) return images[i];
  engine::Node& copy = engine::Node::Clone(imageBase->node(), *imageBase->node().parent());
  images.push_back(copy.Get<engine::Image>());
  return images.back();
}

}  // namespace Orbelle::Tool::StageSelect
