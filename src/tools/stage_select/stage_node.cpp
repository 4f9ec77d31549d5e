/*
 * Shows a stage number and passes a click on it to the handler from Initialize, which can be
 * called again to give the same button another stage.
 */
#include "tools/stage_select/stage_node.h"

#include <string>

#include "engine/text/text.h"

namespace Orbelle::Tool::StageSelect {

void StageNode::Initialize(int id, bool selected, std::function<void(int)> action) {
  stageId_ = id;
  clickAction_ = std::move(action);
  if (selectObject) selectObject->SetActive(selected);
  if (stageText) stageText->SetText(std::to_string(id));
}

void StageNode::Click() {
  if (clickAction_) clickAction_(stageId_);
}

}  // namespace Orbelle::Tool::StageSelect
