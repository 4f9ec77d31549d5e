/*
 * Shows how an attempt ended. The manager passes in the outcome and the board's record, Lines
 * turns the record into text, and each line goes into its own copy of the base text before the
 * dialog opens.
 */
#include "tools/test_play/result_panel.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/scene_transition.h"
#include "puzzle/board/history_data.h"
#include "tools/test_play/manager.h"
#include "ui/ui_utility.h"

namespace Orbelle::Tool::TestPlay {

std::vector<std::string> ResultPanel::Lines(const Game::HistoryData& historyData) {
  // Time runs up to this call, so it includes everything until the panel opens; the cast drops
  // fractions, so 59.9 reads as 59.
  auto seconds = static_cast<std::int64_t>(UtcTime::Now().SecondsSince(historyData.startDateTime));
  std::vector<std::string> lines{engine::Format("プレイ時間 : {0}秒", {seconds})};
  auto line = [&lines](std::string_view pattern, int count) {
    // A count of 0 gives no line, but the time line is already in, so the list is never empty.
    if (count > 0) lines.push_back(engine::Format(pattern, {std::int64_t{count}}));
  };
  line("爆弾 : {0}", historyData.bombUse);
  line("シャッフル : {0}", historyData.shuffleUse);
  line("包まれた牌解除 : {0}", historyData.releaseBarrierNum);
  line("ブロック解除 : {0}", historyData.breakBlockNum);
  line("コンティニュー : {0}", historyData.continueNum);
  return lines;
}

void ResultPanel::Open(bool clear, const Game::HistoryData& historyData) {
  if (titleText)
    titleText->SetText(engine::Format("ステージ{0} : {1}", {std::int64_t{historyData.stageId},
                                                            std::string_view(clear ? "クリア" : "失敗")}));
  std::vector<std::string> lines = Lines(historyData);
  if (baseText) {
    std::vector<engine::Text*> copies = UiUtility::Clone(baseText, static_cast<int>(lines.size()));
    // Copies and lines are paired by index, so there must not be more copies than lines.
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i]->SetText(lines[i]);
  }
  if (resultDialog) resultDialog->Open();
}

void ResultPanel::ClickRetry() { Manager::StartRetry(); }

void ResultPanel::ClickReturn() { SceneTransition::Change("StageSelect"); }

}  // namespace Orbelle::Tool::TestPlay
