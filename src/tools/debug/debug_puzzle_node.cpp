/*
 * Keeps a stage id with the action to run on it, so that a click reports the id of the latest
 * Initialize.
 */
#include "tools/debug/debug_puzzle_node.h"

#include <string>

#include "engine/text/text.h"

namespace Orbelle::Tool {

void DebugPuzzleNode::Initialize(int id, std::function<void(int)> clickAction) {
  stageId = id;
  clickAction_ = std::move(clickAction);
  if (stageIdText) stageIdText->SetText(std::to_string(id));
}

void DebugPuzzleNode::Click() {
  if (clickAction_) clickAction_(stageId);
}

}  // namespace Orbelle::Tool
