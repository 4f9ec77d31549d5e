/*
 * Runs the tester for one stage inside a row, with the completion label hidden until it returns.
 */
#include "tools/stage_select/think_node.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "tools/stage_select/think_play.h"

namespace Orbelle::Tool::StageSelect {

engine::Task<> ThinkNode::StartThink(int testCount, int stageId) {
  if (stageIdText) stageIdText->SetText(engine::Format("ステージ{0}", {std::int64_t{stageId}}));
  if (completeText) completeText->node().SetActive(false);
  co_await ThinkPlay::StartShown(stageId, testCount, infoText);
  // Shown after an early stop too; infoText then gives the reason.
  if (completeText) completeText->node().SetActive(true);
}

}  // namespace Orbelle::Tool::StageSelect
