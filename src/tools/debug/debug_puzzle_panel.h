// The developer's stage picker in a player scene: every stage of the game in a recycling list, each
// starting that stage as a developer play, which leaves lives, tutorial and progress as they are.
#pragma once

#include <functional>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"

class Dialog;
class RecycleGridLayout;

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
  std::unordered_map<engine::Node*, DebugPuzzleNode*> dictionary_;
};

}  // namespace Orbelle::Tool
