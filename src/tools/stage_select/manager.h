// The hub of the stage tools: every layout of the developer file as a numbered button. In the normal
// mode a button opens the stage's ready panel; in the batch mode buttons choose stages for a batch
// test. The tool button starts the editor on a new stage.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/task.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Orbelle::Tool::StageSelect {

class MultiThinkPanel;
class ReadyPanel;
class StageNode;

class Manager : public engine::Component {
 public:
  enum class Mode { StageSelect = 0, MultiThink = 1 };
  static constexpr int kModeCount = 2;

  // Set by scene data.
  RecycleGridLayout* recycleGridLayout = nullptr;
  engine::Text* modeText = nullptr;
  engine::Node* multiThinkButton = nullptr;
  // Shown while the list is empty.
  engine::Node* emptyText = nullptr;
  // Shown in its place when the file exists but can't be read.
  engine::Text* unreadableText = nullptr;
  MultiThinkPanel* multiThinkPanel = nullptr;
  ReadyPanel* readyPanel = nullptr;

  Mode mode = Mode::StageSelect;
  std::vector<int> stageIdList;
  // The stages chosen in the batch mode, in the order they were chosen.
  std::vector<int> selectStages;

  void Start() override;
  void OnDispNode(int index, engine::Node* node);
  void ClickNode(int stageId);
  void ClickChangeMode();
  void ClickMultiThink();
  void ClickTool();

 private:
  engine::Task<> StartScene();

  RecycleRows<StageNode> dictionary_;
};

}  // namespace Orbelle::Tool::StageSelect
