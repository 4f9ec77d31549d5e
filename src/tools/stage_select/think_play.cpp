/*
 * Plays a stage many times with random pairs and counts how often it is cleared. Start is the loop
 * of parsing, dealing and playing, and reports its counts through a callback; StartShown wraps it
 * and turns the counts or the early end into text. Both are coroutines that give up the frame
 * between runs, so whatever they write to may have gone by the time they resume.
 */
#include "tools/stage_select/think_play.h"

#include <cstdio>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/text/text.h"
#include "puzzle/board_state.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/developer_stage_list.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"

namespace Orbelle::Tool::StageSelect {
namespace {

constexpr float kPercent = 100;

}  // namespace

engine::Task<ThinkPlay::TestEnd> ThinkPlay::Start(int stageId, int testCount, CountAction countAction) {
  int count = 0, clearCount = 0;
  // A count of 0 or less finishes at once, before the layout is even looked up.
  while (count < testCount) {
    // Looked up again for each run, so the pointer is never held across a wait for the next frame.
    const std::string* layout = Game::Data::Layout(stageId);
    std::unique_ptr<Game::StageData> stageData = layout ? Game::StageData::Create(stageId, *layout) : nullptr;
    if (!stageData) co_return TestEnd::Unreadable;
    // Without a limit of ours the deal gives up after its own many thousand attempts, which a
    // layout that some play clears never comes near.
    Game::ClearableDeal deal(Game::PuzzleRules::GetTileList(*stageData), false, -1);
    // The deal advances in steps with a frame between them, so a hard layout spreads its attempts
    // over many frames.
    Game::DealProgress progress;
    while ((progress = deal.Step()) == Game::DealProgress::Running) co_await engine::NextFrame();
    if (progress == Game::DealProgress::Failed) {
      engine::log::Warning("Stage {} of the developer list cannot be dealt; its test stops", stageId);
      co_return TestEnd::CannotDeal;
    }
    if (DeletePairableTile(*stageData) == TestInfo::Clear) ++clearCount;
    ++count;
    // Called after both counts are updated, so clearCount never exceeds count.
    if (countAction) countAction(count, clearCount);
    co_await engine::NextFrame();
  }
  co_return TestEnd::Finished;
}

engine::Task<ThinkPlay::TestEnd> ThinkPlay::StartShown(int stageId, int testCount,
                                                       engine::Ref<engine::Text> infoText) {
  if (infoText) infoText->SetText(ProgressText(0, 0));
  // The callback holds its own Ref to the text and tests it at each report, since the window may
  // go away during a long test.
  TestEnd end = co_await Start(stageId, testCount, [infoText](int count, int clearCount) {
    if (infoText) infoText->SetText(ProgressText(count, clearCount));
  });
  // Replaces the counts after an early end; a finished test keeps its last counts on screen.
  if (end != TestEnd::Finished && infoText) infoText->SetText(EndText(stageId, end));
  co_return end;
}

ThinkPlay::TestInfo ThinkPlay::DeletePairableTile(Game::StageData& stageData) {
  Game::BoardState board(stageData);
  // Any outcome other than Cleared counts as a failure; Continue is not returned from here.
  return Game::PlayRandomPairs(board) == Game::BoardOutcome::Cleared ? TestInfo::Clear : TestInfo::Failed;
}

std::string ThinkPlay::ProgressText(int count, int clearCount) {
  // The test for 0 avoids a division by zero before the first run. For example 3 clears in 8 runs
  // give 37.5, printed as 37.50.
  float rate = count > 0 ? static_cast<float>(clearCount) / static_cast<float>(count) * kPercent : 0.0f;
  char percent[32];
  std::snprintf(percent, sizeof percent, "%.2f", static_cast<double>(rate));
  return engine::Format("プレイ回数 : {0}\nクリア回数 : {1}\nクリア率 : {2}%",
                        {std::int64_t{count}, std::int64_t{clearCount}, std::string_view(percent)});
}

std::string ThinkPlay::EndText(int stageId, TestEnd end) {
  switch (end) {
    case TestEnd::Finished:
      break;
    case TestEnd::Unreadable:
      return engine::Format("ステージ{0}は読み込めないため、テストできません", {std::int64_t{stageId}});
    case TestEnd::CannotDeal:
      return engine::Format("ステージ{0}はクリアできる配牌が作れないため、テストを中止しました",
                            {std::int64_t{stageId}});
  }
  return {};
}

}  // namespace Orbelle::Tool::StageSelect
