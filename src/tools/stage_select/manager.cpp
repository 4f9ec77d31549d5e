#include "tools/stage_select/manager.h"

#include <algorithm>

#include "engine/text/text.h"
#include "frame/scene_transition.h"
#include "puzzle/developer_stage_list.h"
#include "tools/builder/manager.h"
#include "tools/stage_select/multi_think_panel.h"
#include "tools/stage_select/ready_panel.h"
#include "tools/stage_select/stage_node.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace Orbelle::Tool::StageSelect {

void Manager::Start() { StartTask(StartScene()); }

engine::Task<> Manager::StartScene() {
  Game::Data::Load();
  stageIdList.clear();
  for (int id = 1; id <= Game::Data::Num(); ++id) stageIdList.push_back(id);
  if (emptyText) emptyText->SetActive(stageIdList.empty());
  if (recycleGridLayout) {
    recycleGridLayout->onDispNode.Add(*this, &Manager::OnDispNode);
    recycleGridLayout->dispNodeNum = static_cast<int>(stageIdList.size());
    recycleGridLayout->Initialize();
  }
  co_await SceneTransition::FadeOut();
}

void Manager::OnDispNode(int index, engine::Node* node) {
  if (!node) return;
  if (index < 0 || index >= static_cast<int>(stageIdList.size())) {
    if (node->ActiveSelf()) node->SetActive(false);
    return;
  }
  StageNode*& stage = dictionary_[node];
  if (!stage) stage = node->Get<StageNode>();
  if (!stage) return;
  int id = stageIdList[static_cast<std::size_t>(index)];
  bool selected = mode == Mode::MultiThink &&
                  std::find(selectStages.begin(), selectStages.end(), id) != selectStages.end();
  engine::Ref<Manager> self = this;
  stage->Initialize(id, selected, [self](int clicked) {
    if (self) self->ClickNode(clicked);
  });
  if (!node->ActiveSelf()) node->SetActive(true);
}

void Manager::ClickNode(int stageId) {
  if (mode == Mode::MultiThink) {
    auto it = std::find(selectStages.begin(), selectStages.end(), stageId);
    if (it != selectStages.end())
      selectStages.erase(it);
    else
      selectStages.push_back(stageId);
    if (recycleGridLayout) recycleGridLayout->CallOnDispNode();
    return;
  }
  if (readyPanel) readyPanel->Open(stageId);
}

void Manager::ClickChangeMode() {
  mode = static_cast<Mode>((static_cast<int>(mode) + 1) % kModeCount);
  bool batch = mode == Mode::MultiThink;
  if (modeText) modeText->SetText(batch ? "まとめて思考" : "ステージ選択");
  if (multiThinkButton) multiThinkButton->SetActive(batch);
  if (batch) selectStages.clear();
  if (recycleGridLayout) recycleGridLayout->CallOnDispNode();
}

void Manager::ClickMultiThink() {
  if (selectStages.empty() || !multiThinkPanel) return;
  multiThinkPanel->Open(selectStages);
}

void Manager::ClickTool() { Builder::Manager::CreateNewStage(); }

}  // namespace Orbelle::Tool::StageSelect
