// The test play's end: cleared or failed, how long it took and which items and continues it used,
// with the same stage again or back to the list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine {
class Text;
}
namespace Orbelle::Game {
struct HistoryData;
}
class Dialog;

namespace Orbelle::Tool::TestPlay {

class ResultPanel : public engine::Component {
 public:
  // Set by scene data: the window, its title and the line that every statistic is a copy of.
  Dialog* resultDialog = nullptr;
  engine::Text* titleText = nullptr;
  engine::Text* baseText = nullptr;

  void Open(bool clear, const Game::HistoryData& historyData);
  // The statistics lines of an attempt: the time, then each count that is above 0.
  static std::vector<std::string> Lines(const Game::HistoryData& historyData);

  void ClickRetry();
  void ClickReturn();
};

}  // namespace Orbelle::Tool::TestPlay
