// The board view: one layer view per layer redrawn from the stage, the fit into the puzzle area at
// set-up, the zoom steps as the board empties, and the easing of pan and zoom towards their targets.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/clock.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/tile.h"
#include "ui/ui_utility.h"

namespace Orbelle::Game {

void PuzzleManager::InitializeTile(bool setPos) {
  if (!stageData_) return;
  if (tileSorts_.Empty() && !stageData_->squareDatas.empty()) {
    const StageLayer& bottom = stageData_->squareDatas.front();
    tileSorts_ = TileSorts(bottom.Width(), bottom.Height());
  }
  tileList_.clear();
  auto layers = UiUtility::CreateNode(tileHierarchyBase, static_cast<int>(stageData_->squareDatas.size()),
                                      &tileHierarchyList_);
  Tile::ClickAction click = [this](Tile& tile) { ClickTile(tile); };
  const std::vector<int>& delivered = DeleteBaggagePatterns();
  for (std::size_t i = 0; i < layers.size(); ++i) {
    std::vector<Tile*> views = layers[i]->Initialize(static_cast<int>(i) + 1, stageData_->squareDatas[i],
                                                     setPos, tileSorts_, delivered, click);
    tileList_.insert(tileList_.end(), views.begin(), views.end());
  }
  // A redraw clears every mark; the selection stays what it was.
  if (selectedTile_ && !selectedTile_->IsDelete()) selectedTile_->SetSelect(true);
}

// The remaining pieces are measured by their drawn edges, so that a suitcase or a large bear at one end
// of them is fitted and centred as wide and as tall as it is drawn.
void PuzzleManager::AdjustBoardInfo(bool initialize) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float left = kInf, right = -kInf, top = -kInf, bottom = kInf;
  for (Tile* tile : tileList_) {
    if (tile->IsDelete()) continue;
    engine::Vec2 p = tile->rect().LocalPosition();
    Vec2i footprint = tile->squareData()->Size();
    left = std::min(left, p.x);
    right = std::max(right, p.x + static_cast<float>(TileSize.x * footprint.x) / 2);
    top = std::max(top, p.y);
    bottom = std::min(bottom, p.y - static_cast<float>(TileSize.y * footprint.y) / 2);
  }
  if (left == kInf) return;
  const float largest = BoardScales[std::size(BoardScales) - 1];
  // Once fully zoomed, the board stays where it is for the rest of the stage.
  if (targetScale_ == largest) return;

  engine::Vec2 area = puzzleArea ? puzzleArea->rect().Size() : engine::Vec2{};
  float fit = std::min(area.x / (right - left), area.y / (top - bottom));
  bool stepped = false;
  for (std::size_t i = std::size(BoardScales); i-- > 0;) {
    float step = BoardScales[i];
    if (fit >= step && targetScale_ < step) {
      targetScale_ = step;
      stepped = true;
      break;
    }
  }
  if (!stepped) {
    if (!initialize) return;
    targetScale_ = fit;
  }
  targetPos_ = {(left + right) / 2, (top + bottom) / 2};
}

void PuzzleManager::UpdateTileAndBoard() {
  InitializeTile(true);
  AdjustBoardInfo(false);
}

void PuzzleManager::PlaceBoardAtTarget() {
  if (moveObject) moveObject->rect().SetLocalPosition(-targetPos_);
  if (scaleObject) scaleObject->rect().SetLocalScale(targetScale_);
}

void PuzzleManager::UpdateBoardInfo() {
  float k = std::clamp(engine::Time::DeltaTime() * BoardSpeed, 0.0f, 1.0f);
  if (moveObject) {
    engine::Vec2 p = moveObject->rect().LocalPosition();
    moveObject->rect().SetLocalPosition(p + (-targetPos_ - p) * k);
  }
  if (scaleObject) {
    float s = scaleObject->rect().LocalScale().x;
    scaleObject->rect().SetLocalScale(s + (targetScale_ - s) * k);
  }
}

}  // namespace Orbelle::Game
