/*
 * Shows the stalemate question and the result of an attempt, and appends a line of statistics when
 * it ends. A clear brings its own record, while a failure uses the one kept by the last
 * OpenStalemate. Both go through SaveHistory, which formats the record and hands the line to Save.
 */
#include "tools/statistics/result_panel.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/scene_transition.h"
#include "platform/files.h"
#include "puzzle/developer_stage_list.h"

namespace Orbelle::Game {

void ResultPanel::OpenStalemate(int leftTileNum, const HistoryData& historyData,
                                std::function<void()> useItemAction) {
  useItemAction_ = std::move(useItemAction);
  historyData_ = historyData;
  // The count passed in replaces the one in the copied record, so a failure line reports the tiles
  // left at this stalemate.
  historyData_.leftTileNum = leftTileNum;
  // Five tiles left offer the shuffle, four the bomb.
  if (stalemateText)
    stalemateText->SetText(std::string(leftTileNum > kBombTiles ? "シャッフル" : "ボム") +
                           "を使用しますか？");
  if (stalemateWindow) stalemateWindow->Open();
}

void ResultPanel::ClickUseItem() {
  if (useItemAction_) useItemAction_();
  if (stalemateWindow) stalemateWindow->Close();
}

void ResultPanel::OpenGameOver() {
  if (resultText) resultText->SetText("失敗");
  if (resultWindow) resultWindow->Open();
  // Takes no record of its own, so OpenStalemate has to come first for the line to describe this
  // attempt.
  SaveHistory(historyData_);
}

void ResultPanel::OpenClear(const HistoryData& historyData) {
  if (resultText) resultText->SetText("クリア");
  if (resultWindow) resultWindow->Open();
  SaveHistory(historyData);
}

void ResultPanel::ClickStageSelect() { SceneTransition::Change("StageSelect"); }

std::string ResultPanel::HistoryLine(const HistoryData& h) {
  char seconds[32];
  // The time runs up to the moment the line is built, so the record has to be saved as soon as the
  // attempt ends.
  double since = UtcTime::Now().SecondsSince(h.startDateTime);
  // to_chars writes a decimal point whatever the locale, so the number cannot bring in a comma and
  // split its column. If it fails, the field stays empty and the later columns keep their places.
  auto [end, error] = std::to_chars(seconds, seconds + sizeof seconds, since);
  std::string line =
      std::to_string(h.stageId) + "," + std::string(seconds, error == std::errc() ? end : seconds);
  // This order is the column order of the file; changing it would put new lines out of step with
  // those already written.
  for (int value : {h.leftTileNum, h.bombUse, h.shuffleUse, h.stalemateNum, h.maxSelectNum, h.missSelectNum})
    line += "," + std::to_string(value);
  return line;
}

bool ResultPanel::SaveHistory(const HistoryData& historyData) {
  return Save(HistoryLine(historyData), kHistoryFile);
}

bool ResultPanel::Save(std::string_view text, std::string_view fileName) {
  const std::string& folder = Data::FilePath();
  std::string path = folder + "/" + std::string(fileName) + ".csv";
  // The folder has to exist before the append.
  if (!platform::files::MakeFolders(folder)) {
    engine::log::Error("The folder {} of the play statistics cannot be made; the line is not kept", folder);
    return false;
  }
  if (platform::files::AppendText(path, std::string(text) + "\n")) return true;
  engine::log::Error("The play statistics could not be added to {}", path);
  return false;
}

}  // namespace Orbelle::Game
