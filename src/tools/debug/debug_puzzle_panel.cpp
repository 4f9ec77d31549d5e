/*
 * Lists the stage ids in a recycling grid and passes a clicked one to startDebug. Start must have
 * subscribed OnDispNode before the grid asks for rows; Open then rebuilds the ids and restarts the
 * grid.
 */
#include "tools/debug/debug_puzzle_panel.h"

#include "data/master/mst_data.h"
#include "frame/dialog.h"
#include "tools/debug/debug_puzzle_node.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace Orbelle::Tool {

void DebugPuzzlePanel::Start() {
  if (recycleGrid) recycleGrid->onDispNode.Add(*this, &DebugPuzzlePanel::OnDispNode);
}

void DebugPuzzlePanel::Open() {
  stageIdList.clear();
  // Ids are taken to run from 1 without gaps.
  for (int id = 1; id <= MstData::GetLastStage().Id; ++id) stageIdList.push_back(id);
  if (recycleGrid) {
    recycleGrid->dispNodeNum = static_cast<int>(stageIdList.size());
    recycleGrid->Initialize();
  }
  if (listDialog) listDialog->Open();
}

void DebugPuzzlePanel::OnDispNode(int index, engine::Node* node) {
  dictionary_.Show(index, node, stageIdList.size(), [this](DebugPuzzleNode& row, std::size_t entry) {
    // The row's action holds a Ref, so a click after the panel is gone does nothing.
    engine::Ref<DebugPuzzlePanel> self = this;
    row.Initialize(stageIdList[entry], [self](int id) {
      if (self) self->ClickNode(id);
    });
  });
}

void DebugPuzzlePanel::ClickNode(int stageId) {
  if (startDebug) startDebug(stageId);
}

}  // namespace Orbelle::Tool
