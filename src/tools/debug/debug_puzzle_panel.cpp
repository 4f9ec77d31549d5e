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
  for (int id = 1; id <= MstData::GetLastStage().Id; ++id) stageIdList.push_back(id);
  if (recycleGrid) {
    recycleGrid->dispNodeNum = static_cast<int>(stageIdList.size());
    recycleGrid->Initialize();
  }
  if (listDialog) listDialog->Open();
}

void DebugPuzzlePanel::OnDispNode(int index, engine::Node* node) {
  if (!node) return;
  if (index < 0 || index >= static_cast<int>(stageIdList.size())) {
    if (node->ActiveSelf()) node->SetActive(false);
    return;
  }
  DebugPuzzleNode*& row = dictionary_[node];
  if (!row) row = node->Get<DebugPuzzleNode>();
  if (!row) return;
  engine::Ref<DebugPuzzlePanel> self = this;
  row->Initialize(stageIdList[static_cast<std::size_t>(index)], [self](int id) {
    if (self) self->ClickNode(id);
  });
  if (!node->ActiveSelf()) node->SetActive(true);
}

void DebugPuzzlePanel::ClickNode(int stageId) {
  if (startDebug) startDebug(stageId);
}

}  // namespace Orbelle::Tool
