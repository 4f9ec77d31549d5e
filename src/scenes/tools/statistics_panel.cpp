// The play statistics panel's two windows, for a screen that holds a board: the stalemate question
// and the one-word result.
#include "engine/controls/button.h"
#include "engine/text/text.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/tool_look.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/statistics/result_panel.h"

namespace scenes::tools {

// Builds both windows under popups and returns the panel, so that the calling screen can connect
// it to its board. The component sits on the question window's root but also holds the result
// window.
Orbelle::Game::ResultPanel& AddPlayStatisticsPanel(engine::Node& popups) {
  kit::Popup stalemate = ToolPopup(popups, "stalemateWindow", "", {560, 420});
  auto& panel = stalemate.root.Add<Orbelle::Game::ResultPanel>();
  panel.stalemateWindow = &stalemate.dialog;
  // Starts without words, as the result text does; the panel has to set them before it opens the
  // window.
  panel.stalemateText =
      &kit::Label(stalemate.window, "stalemateText", {.at = {0, 50}, .size = {480, 120}, .wrap = true});
  kit::Button(stalemate.window, "useItemButton", {.text = "使用する", .at = {0, 90}, .anchor = kit::kBottom})
      .onClick.Add(panel, &Orbelle::Game::ResultPanel::ClickUseItem);

  // A separate popup beside the question and not inside it, so closing one does not hide the
  // other.
  kit::Popup result = ToolPopup(popups, "resultWindow", "", {560, 420}, false);
  panel.resultWindow = &result.dialog;
  panel.resultText = &kit::Label(result.window, "resultText",
                                 {.at = {0, 60},
                                  .size = {480, 90},
                                  .fontSize = kit::theme::kTitle,
                                  .weight = engine::Text::Weight::ExtraBold});
  // The one button built for this window: from the result the way on is the stage list.
  kit::Button(result.window, "stageSelectButton",
              {.text = "ステージ一覧へ", .at = {0, 90}, .size = {360, 100}, .anchor = kit::kBottom})
      .onClick.Add(panel, &Orbelle::Game::ResultPanel::ClickStageSelect);
  return panel;
}

}  // namespace scenes::tools
