/*
 * Asks for a run count and then tests several stages side by side. Open remembers the selection,
 * ClickStartTest reads the count, and StartTest makes a row per stage and waits for all of them.
 */
#include "tools/stage_select/multi_think_panel.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/core/int_text.h"
#include "frame/dialog.h"
#include "tools/stage_select/think_node.h"
#include "ui/ui_utility.h"

namespace Orbelle::Tool::StageSelect {

void MultiThinkPanel::Open(const std::vector<int>& ids) {
  // Only the address is kept, so the caller's vector has to stay alive until StartTest copies it.
  stageIds = &ids;
  if (autoTestCountInputField) autoTestCountInputField->SetText(std::to_string(defaultAutoTestCount));
  if (autoReadyWindow) autoReadyWindow->Open();
}

void MultiThinkPanel::ClickStartTest() {
  if (!autoTestCountInputField || !stageIds) return;
  std::optional<int> count =
      engine::ParseInt<int>(autoTestCountInputField->GetText(), engine::IntText::Typed);
  // A text that is no int leaves the count window open for another try.
  if (!count) return;
  if (autoReadyWindow) autoReadyWindow->Close();
  StartTask(StartTest(*count));
}

engine::Task<> MultiThinkPanel::StartTest(int count) {
  if (closeButton) closeButton->SetInteractable(false);
  if (autoTestDialog) autoTestDialog->Open();
  // The test works on its own copy, so later clicks in the stage list cannot change it.
  std::vector<int> ids = *stageIds;
  std::vector<ThinkNode*> rows = UiUtility::CreateNode(nodeBase, static_cast<int>(ids.size()), &nodes);
  std::vector<engine::Task<>> tests;
  tests.reserve(rows.size());
  // Row i belongs to ids[i], so the rows follow the order of choice.
  for (std::size_t i = 0; i < rows.size(); ++i) tests.push_back(rows[i]->StartThink(count, ids[i]));
  co_await engine::WhenAll(std::move(tests));
  if (closeButton) closeButton->SetInteractable(true);
}

}  // namespace Orbelle::Tool::StageSelect
