// The developer's stage picker in a player scene: every stage of the game in a recycling list, each
// starting that stage as a developer play, which leaves lives, tutorial and progress as they are.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "ui/widgets/recycle_grid_layout.h"

class Dialog;

namespace Orbelle::Tool {

class DebugPuzzleNode;

class DebugPuzzlePanel : public engine::Component {
 public:
  // Set by scene data. startDebug starts a stage as a developer play (the puzzle scene's entry).
  Dialog* listDialog = nullptr;
  RecycleGridLayout* recycleGrid = nullptr;
  std::function<void(int)> startDebug;

  std::vector<int> stageIdList;

  void Start() override;
  void Open();
  void OnDispNode(int index, engine::Node* node);
  void ClickNode(int stageId);

 private:
  RecycleRows<DebugPuzzleNode> dictionary_;
};

}  // namespace Orbelle::Tool
