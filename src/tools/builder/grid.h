// One place of the stage editor's area where a piece can have its top-left corner: it shows the
// piece anchored there, a half-clear preview of what a click would place or remove, and a marker when
// it holds the piece that stands in the way.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "puzzle/cell_vector.h"
#include "puzzle/square_category.h"

namespace engine {
class Image;
}

namespace Orbelle::Tool::Builder {

class Grid : public engine::Component {
 public:
  // Set by scene data. The tile image moves into tileContent the first time, so that every piece of
  // a layer is drawn in one layer of its own, under the markers.
  engine::Node* tileContent = nullptr;
  engine::Image* tileImage = nullptr;
  engine::Node* selectObject = nullptr;

  Game::Vec2i pos;
  // The kind this grid shows as placed.
  Game::SquareCategory squareCategory = Game::SquareCategory::Empty;
  static constexpr engine::Color halfClear{1, 1, 1, 0.5f};

  void Initialize(Game::Vec2i position, Game::SquareCategory category, engine::Vec2 size);
  // guide: a half-clear preview that leaves the placed kind as it is.
  void SetTile(Game::SquareCategory category, bool guide);
  // Back to what is placed, without preview or marker.
  void ResetTile();
  // Forgets the placed kind; the image goes with the next SetTile.
  void DeleteTile() { squareCategory = Game::SquareCategory::Empty; }
  void SetSelect(bool select);
  bool canPlacement() const;

 private:
  bool moved_ = false;
};

}  // namespace Orbelle::Tool::Builder
