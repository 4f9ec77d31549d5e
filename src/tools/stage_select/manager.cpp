/*
 * Fills a recycled grid with one button per stage number and routes each click by the current
 * mode. The grid calls OnDispNode to fill a row, the row's handler leads back to ClickNode, and
 * from there either the ready panel opens or the stage joins or leaves selectStages. A change to
 * the selection or the mode has to be followed by a redisplay of the grid, because rows take their
 * mark only when they are filled.
 */
#include "tools/stage_select/manager.h"

#include <algorithm>

#include "engine/core/format.h"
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
  bool unreadable = Game::Data::Unreadable();
  // Held back when the file is unreadable, so the two notices never show together.
  if (emptyText) emptyText->SetActive(stageIdList.empty() && !unreadable);
  if (unreadableText) {
    unreadableText->SetText(engine::Format("StageData.txt を読み込めません\n{0}\n（ファイルはそのままです）",
                                           {std::string_view(Game::Data::FilePath())}));
    unreadableText->node().SetActive(unreadable);
  }
  if (recycleGridLayout) {
    recycleGridLayout->onDispNode.Add(*this, &Manager::OnDispNode);
    recycleGridLayout->dispNodeNum = static_cast<int>(stageIdList.size());
    recycleGridLayout->Initialize();
  }
  co_await SceneTransition::FadeOut();
}

void Manager::OnDispNode(int index, engine::Node* node) {
  dictionary_.Show(index, node, stageIdList.size(), [this](StageNode& stage, std::size_t entry) {
    int id = stageIdList[entry];
    // Choices stay in selectStages after the batch mode is left, so the mode is tested as well, or
    // old marks would show in the normal list.
    bool selected = mode == Mode::MultiThink &&
                    std::find(selectStages.begin(), selectStages.end(), id) != selectStages.end();
    // The handler is kept by the button, so it holds a Ref and tests it at the click.
    engine::Ref<Manager> self = this;
    stage.Initialize(id, selected, [self](int clicked) {
      if (self) self->ClickNode(clicked);
    });
  });
}

void Manager::ClickNode(int stageId) {
  if (mode == Mode::MultiThink) {
    // A second click takes the stage out again: clicks on 3, 5 and 3 leave only 5.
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
  // Steps through the modes in a ring, 0 to 1 and back to 0; kModeCount has to match the number of
  // values in Mode.
  mode = static_cast<Mode>((static_cast<int>(mode) + 1) % kModeCount);
  bool batch = mode == Mode::MultiThink;
  if (modeText) modeText->SetText(batch ? "まとめて思考" : "ステージ選択");
  if (multiThinkButton) multiThinkButton->SetActive(batch);
  // Each batch starts with nothing chosen. This comes before the redisplay below, which reads
  // selectStages for the marks.
  if (batch) selectStages.clear();
  if (recycleGridLayout) recycleGridLayout->CallOnDispNode();
}

void Manager::ClickMultiThink() {
  if (selectStages.empty() || !multiThinkPanel) return;
  multiThinkPanel->Open(selectStages);
}

void Manager::ClickTool() { Builder::Manager::CreateNewStage(); }

}  // namespace Orbelle::Tool::StageSelect
