#include "tools/stage_select/think_node.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "tools/stage_select/think_play.h"

namespace Orbelle::Tool::StageSelect {

engine::Task<> ThinkNode::StartThink(int testCount, int stageId) {
  if (stageIdText) stageIdText->SetText(engine::Format("ステージ{0}", {std::int64_t{stageId}}));
  if (infoText) infoText->SetText(ThinkPlay::ProgressText(0, 0));
  if (completeText) completeText->node().SetActive(false);
  engine::Ref<engine::Text> info = infoText;
  ThinkPlay::TestEnd end = co_await ThinkPlay::Start(stageId, testCount, [info](int count, int clearCount) {
    if (info) info->SetText(ThinkPlay::ProgressText(count, clearCount));
  });
  if (end != ThinkPlay::TestEnd::Finished && info) info->SetText(ThinkPlay::EndText(stageId, end));
  if (completeText) completeText->node().SetActive(true);
}

}  // namespace Orbelle::Tool::StageSelect
