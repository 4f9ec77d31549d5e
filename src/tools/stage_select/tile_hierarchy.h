// One layer of the ready panel's stage preview: a picture per piece, each layer one unit left of and
// above the one below it, and 0.1 darker for every layer over it, so the stack reads at a glance.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {
class Image;
}
namespace Orbelle::Game {
class StageLayer;
}

namespace Orbelle::Tool::StageSelect {

class TileHierarchy : public engine::Component {
 public:
  static constexpr engine::Vec2 TileSize{45, 45};
  static constexpr float TileSpan = 0.25f;
  static constexpr engine::Vec2 TileHalfSize{TileSize.x * 0.5f, TileSize.y * 0.5f};
  // One half-cell of the layout in the preview.
  static constexpr float kStep = TileHalfSize.x + TileSpan / 2;
  static constexpr float kDarkerPerLayer = 0.1f;

  // Set by scene data: the picture that the pieces are copies of, with its pivot at its top left.
  engine::Image* imageBase = nullptr;
  std::vector<engine::Image*> images;
  int hierarchyId = 0;

  // hierarchyId counts from 1 at the bottom; upHierarchy is the number of layers over this one.
  void Initialize(int id, const Game::StageLayer& squareDatas, int upHierarchy);
  engine::Image* GetImage(int index);
};

}  // namespace Orbelle::Tool::StageSelect
