/*
 * Assembles the play area and its shields as nodes and hands them to a PuzzleManager through its
 * public pointers. AddBoard makes the component first and fills it as the parts are built, passing
 * it on to AddItemEffects for the animators. AddShields completes the same board later, once the
 * rest of the screen lies beneath.
 */
#include "scenes/board/board.h"

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "puzzle/board/puzzle_manager.h"
#include "scenes/board/board_parts.h"
#include "scenes/kit/kit.h"
#include "ui/components/ui_collider.h"

namespace scenes::board {

Orbelle::Game::PuzzleManager& AddBoard(engine::Node& screen) {
  engine::Node& root = kit::Fill(screen, "board");
  kit::Image(root, "backdrop", {.sprite = "bg_board"}).node().rect().Stretch();
  auto& board = root.Add<Orbelle::Game::PuzzleManager>();
  board.tileAtlas = engine::sprites::Atlas("tile");

  engine::Node& area = kit::Group(root, "puzzleArea", kAreaAt, kAreaSize);
  board.puzzleArea = &area;
  board.scaleObject = &kit::Group(area, "scaleObject", {}, {0, 0});
  // The pan holder lies inside the zoom holder, so panning is scaled too: a shift of 10 at zoom 2
  // moves the tiles by 20.
  board.moveObject = &kit::Group(*board.scaleObject, "moveObject", {}, {0, 0});
  engine::ParticleSystem* sparkles = &detail::AddSparkles(root);
  engine::Node& layer = detail::Template(*board.moveObject, [sparkles](engine::Node& under) -> engine::Node& {
    return detail::BuildLayer(under, sparkles);
  });
  layer.SetActive(false);
  board.tileHierarchyBase = layer.Get<Orbelle::Game::TileHierarchy>();
  board.baggageEffect = &kit::Image(*board.moveObject, "baggageEffect",
                                    {.size = {Orbelle::Game::PuzzleManager::TileSize.x * 1.0f,
                                              Orbelle::Game::PuzzleManager::TileSize.y * 1.0f}});
  board.baggageEffect->node().SetActive(false);
  // Hangs from the area itself, so zooming and panning leave it in place.
  board.centerObject = &kit::Group(area, "centerObject", {}, {0, 0});
  detail::AddItemEffects(root, board);
  return board;
}

void AddShields(engine::Node& screen, Orbelle::Game::PuzzleManager& board) {
  engine::Node& shields = kit::Fill(screen, "shields");
  // Over the pieces and item buttons that a tutorial step lifts above its filter.
  auto& canvas = shields.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kit::theme::kPopupOrder);
  auto& tap = kit::Fill(shields, "puzzleCollider").Add<UICollider>();
  // The two shields idle differently: this one stays active but ignores taps, while the shuffle
  // shield's whole node is switched off.
  tap.SetRaycastTarget(false);
  board.puzzleCollider = &tap;
  engine::Node& shuffle = kit::Fill(shields, "shuffleCollider");
  board.shuffleCollider = &shuffle.Add<UICollider>();
  shuffle.SetActive(false);
}

}  // namespace scenes::board
