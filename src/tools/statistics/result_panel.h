// A developer panel beside a board: when the board is stuck it asks whether to use the shuffle or the
// bomb, it shows a one-word result, and it adds each finished attempt's statistics as one line to
// HistoryData.csv in the developer folder, for a spreadsheet.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "puzzle/board/history_data.h"

namespace engine {
class Text;
}
class Dialog;

namespace Orbelle::Game {

class ResultPanel : public engine::Component {
 public:
  static constexpr const char* kHistoryFile = "HistoryData";
  // More tiles than this left at a stalemate ask for the shuffle, else for the bomb.
  static constexpr int kBombTiles = 4;

  // Set by scene data.
  Dialog* stalemateWindow = nullptr;
  engine::Text* stalemateText = nullptr;
  Dialog* resultWindow = nullptr;
  engine::Text* resultText = nullptr;

  // Keeps the record with its count of tiles left, for a failure that follows.
  void OpenStalemate(int leftTileNum, const HistoryData& historyData, std::function<void()> useItemAction);
  void ClickUseItem();
  void OpenGameOver();
  void OpenClear(const HistoryData& historyData);
  void ClickStageSelect();

  const HistoryData& historyData() const { return historyData_; }

  // The record's line: stage, seconds since its start with their fraction, tiles left, bombs,
  // shuffles, stalemates, the longest run of matches and the misses.
  static std::string HistoryLine(const HistoryData& historyData);
  static bool SaveHistory(const HistoryData& historyData);
  // Adds one line to FilePath()/fileName.csv, making the folder when missing. False, and logged,
  // when nothing could be written.
  static bool Save(std::string_view text, std::string_view fileName);

 private:
  HistoryData historyData_;
  std::function<void()> useItemAction_;
};

}  // namespace Orbelle::Game
