// The random-play tester: how often a stage of the developer list is cleared by a player who takes
// random matching pairs without thinking. Every run parses the layout anew, deals it as the game
// does and plays it to its end on the board's own rules and release chain; one run a frame, so the
// screen keeps moving while a long test runs.
#pragma once

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/task.h"

namespace engine {
class Text;
}

namespace Orbelle::Game {
class StageData;
}

namespace Orbelle::Tool::StageSelect {

class ThinkPlay {
 public:
  // Where a run stands after a removal and the releases that follow it.
  enum class TestInfo { Continue = 0, Clear = 1, Failed = 2 };
  // How a whole test ended: every run done, or stopped at its first run.
  enum class TestEnd { Finished, Unreadable, CannotDeal };
  // Runs so far and cleared runs among them.
  using CountAction = std::function<void(int count, int clearCount)>;

  ThinkPlay() = delete;

  // testCount runs of stage stageId (its position in the developer list, from 1). countAction,
  // when given, hears the counts after each run. Waits a frame after every run, and while a deal
  // takes long. A stage that does not parse, or that no play can clear, ends the test at once.
  static engine::Task<TestEnd> Start(int stageId, int testCount, CountAction countAction);
  // Start, shown in a test window's text: the counts before the first run and after each, and what
  // an early end says in their place.
  static engine::Task<TestEnd> StartShown(int stageId, int testCount, engine::Ref<engine::Text> infoText);

  // One run on a dealt board: random pairs, each followed by the release chain, until the goals
  // are met (Clear) or no pair is left (Failed).
  static TestInfo DeletePairableTile(Game::StageData& stageData);

  // The counts as the test windows show them; 0 runs reads as the text before the first run.
  static std::string ProgressText(int count, int clearCount);
  // What a test that stopped early says in place of its counts; empty for a finished one.
  static std::string EndText(int stageId, TestEnd end);
};

}  // namespace Orbelle::Tool::StageSelect
