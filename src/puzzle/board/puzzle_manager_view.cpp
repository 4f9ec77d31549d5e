// The board view: one layer view per layer redrawn from the stage, the fit into the puzzle area at
// set-up, the zoom steps as the board empties, and the easing of pan and zoom towards their targets.
#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/clock.h"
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
}

void PuzzleManager::AdjustBoardInfo(bool initialize) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  float maxR = -kInf, minR = kInf, maxB = -kInf, minB = kInf;
  bool any = false;
  for (Tile* tile : tileList_) {
    if (tile->IsDelete()) continue;
    any = true;
    engine::Vec2 p = tile->rect().LocalPosition();
    Vec2i footprint = tile->squareData()->Size();
    float right = p.x + static_cast<float>(TileSize.x * footprint.x) / 2;
    float bottom = p.y - static_cast<float>(TileSize.y * footprint.y) / 2;
    maxR = std::max(maxR, right), minR = std::min(minR, right);
    maxB = std::max(maxB, bottom), minB = std::min(minB, bottom);
  }
  if (!any) return;
  const float largest = BoardScales[std::size(BoardScales) - 1];
  // Once fully zoomed, the board stays where it is for the rest of the stage.
  if (targetScale_ == largest) return;

  engine::Vec2 area = puzzleArea ? puzzleArea->rect().Size() : engine::Vec2{};
  float fit = std::min(area.x / (std::abs(maxR - minR) + static_cast<float>(TileSize.x)),
                       area.y / (std::abs(maxB - minB) + static_cast<float>(TileSize.y)));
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
  engine::Vec2 half = TileHalfSize();
  targetPos_ = {(maxR + minR) / 2 - half.x, (maxB + minB) / 2 + half.y};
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
