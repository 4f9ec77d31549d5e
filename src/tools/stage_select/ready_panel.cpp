/*
 * Shows one stage and offers the ways to play, edit or test it. Open is the entry: it parses the
 * layout and sets stageId and stageData, and the buttons then act on that stageId. A test goes
 * through two windows, the first for the run count and the second for the tester's progress.
 */
#include "tools/stage_select/ready_panel.h"

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/core/format.h"
#include "engine/core/int_text.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "puzzle/developer_stage_list.h"
#include "puzzle/stage_data.h"
#include "tools/builder/manager.h"
#include "tools/stage_select/think_play.h"
#include "tools/stage_select/tile_hierarchy.h"
#include "tools/test_play/manager.h"
#include "ui/ui_utility.h"

namespace Orbelle::Tool::StageSelect {

using Game::ClearCondition;

// Both are defined here because the header only declares StageData, and destroying the unique_ptr
// member needs the complete type.
ReadyPanel::ReadyPanel() = default;
ReadyPanel::~ReadyPanel() = default;

std::string ReadyPanel::ConditionText(const Game::StageData& stage) {
  struct Goal {
    ClearCondition flag;
    const char* text;
  };
  static constexpr Goal kGoals[] = {
      {ClearCondition::AllDelete, "牌を全部消す"},
      {ClearCondition::Bear, "テディベアを全部解放する"},
      {ClearCondition::Gold, "ゴールド牌を全部消す"},
      {ClearCondition::Suitcase, "スーツケースを全部消す"},
  };
  std::string text;
  // The flags can be combined, and the lines follow the order of the table. A stage with AllDelete
  // and Gold gets two lines, each ending in a line break; one with none of these flags gets an
  // empty text.
  for (const Goal& goal : kGoals)
    if (Game::HasFlag(stage.clearCondition, goal.flag)) text += std::string(goal.text) + "\n";
  return text;
}

void ReadyPanel::Open(int id) {
  // Parsed into a local first, so a refused stage leaves stageId and stageData as they were, still
  // matching each other.
  std::unique_ptr<Game::StageData> parsed;
  if (const std::string* layout = Game::Data::Layout(id)) parsed = Game::StageData::Create(id, *layout);
  // Catches both a number with no layout and a layout that does not parse.
  if (!parsed) {
    if (refusalText)
      refusalText->SetText(
          engine::Format("ステージ{0}は読み込めません\n（ファイルはそのままです）", {std::int64_t{id}}));
    if (refusalWindow) refusalWindow->Open();
    return;
  }
  stageId = id;
  stageData = std::move(parsed);
  if (stageIdText) stageIdText->SetText(engine::Format("ステージ{0}", {std::int64_t{stageId}}));
  if (conditionText) conditionText->SetText(ConditionText(*stageData));
  const int layers = static_cast<int>(stageData->squareDatas.size());
  std::vector<TileHierarchy*> previews = UiUtility::CreateNode(tileHierarchyBase, layers, &tileHierarchies);
  // Index 0 is the bottom layer. With three layers the calls pass number 1 with 2 layers over it,
  // then 2 with 1, then 3 with 0.
  for (int i = 0; i < layers; ++i)
    previews[static_cast<std::size_t>(i)]->Initialize(
        i + 1, stageData->squareDatas[static_cast<std::size_t>(i)], layers - 1 - i);
  if (infoWindow) infoWindow->Open();
}

void ReadyPanel::ClickStart() { TestPlay::Manager::StartGame(stageId); }

void ReadyPanel::ClickEdit() { Builder::Manager::EditStage(stageId); }

void ReadyPanel::ClickAutoTest() {
  // The count goes back to the default at each opening, whatever was typed before.
  if (autoTestCountInputField) autoTestCountInputField->SetText(std::to_string(defaultAutoTestCount));
  if (autoReadyWindow) autoReadyWindow->Open();
}

void ReadyPanel::ClickStartTest() {
  if (!autoTestCountInputField) return;
  std::optional<int> count =
      engine::ParseInt<int>(autoTestCountInputField->GetText(), engine::IntText::Typed);
  if (!count) return;
  if (autoReadyWindow) autoReadyWindow->Close();
  StartTask(StartTest(*count));
}

engine::Task<> ReadyPanel::StartTest(int count) {
  if (testCloseButton) testCloseButton->SetInteractable(false);
  if (autoTestWindow) autoTestWindow->Open();
  // The returned end is not needed here: StartShown has already written an early stop into
  // testInfoText, and the close button comes back in either case.
  co_await ThinkPlay::StartShown(stageId, count, testInfoText);
  if (testCloseButton) testCloseButton->SetInteractable(true);
}

}  // namespace Orbelle::Tool::StageSelect
