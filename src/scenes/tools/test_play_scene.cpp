// The test play: the real board between its goal bar and item bar, a pause button, and three plain
// developer windows: continue, pause and the result with its statistics.
#include "engine/controls/button.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/text/text.h"
#include "puzzle/board/puzzle_manager.h"
#include "scenes/board/board.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/tool_look.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/test_play/continue_panel.h"
#include "tools/test_play/manager.h"
#include "tools/test_play/pause_panel.h"
#include "tools/test_play/result_panel.h"

namespace scenes::tools {
namespace {

using engine::Node;
namespace theme = kit::theme;
namespace TestPlay = Orbelle::Tool::TestPlay;

// Takes the pause panel by reference because the pause button is bound to it here, so the pause
// window has to be built before the bar.
void GoalBar(Node& screen, Orbelle::Game::PuzzleManager& board, TestPlay::PausePanel& pause) {
  Node& top =
      kit::Place(screen.AddChild("goalBar"), {}, {720, scenes::board::kGoalBarHeight}, kit::kTop, kit::kTop);
  kit::Image(top, "back", {.sprite = "panel_bar", .sliced = true, .raycast = true}).node().rect().Stretch();
  kit::Label(top, "testPlayLabel",
             {.text = "テストプレイ",
              .at = {24, -8},
              .size = {170, 44},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kSmall,
              .weight = engine::Text::Weight::Bold,
              .color = theme::kPinkDark,
              .align = engine::Text::HAlign::Left});
  // The counters have the space between the label, which ends at 194, and the pause button, which
  // begins at 602 of the 720. The shift of -4 matches the pause button's.
  scenes::board::AddGoalCounters(top, board, {0, -4});
  kit::Button(top, "pauseButton",
              {.style = kit::ButtonStyle::RoundPink,
               .icon = "icon_pause",
               .at = {-70, -4},
               .size = {96, 96},
               .anchor = kit::kRight})
      .onClick.Add(pause, &TestPlay::PausePanel::Open);
}

// Builds the question shown when a play can be continued. Both answers go to the panel and neither
// closes the dialog directly, so the panel decides what follows.
TestPlay::ContinuePanel& ContinueWindow(Node& popups) {
  kit::Popup popup = ToolPopup(popups, "continueDialog", "", {600, 560}, false);
  auto& panel = popup.root.Add<TestPlay::ContinuePanel>();
  panel.continueDialog = &popup.dialog;
  panel.continueText =
      &kit::Label(popup.window, "continueText", {.at = {0, 60}, .size = {520, 260}, .wrap = true});
  // Two buttons of 250 with a gap of 20 take 520 of the window's 600, which leaves 40 at each
  // side.
  constexpr float kWidth = 250;
  // The panel keeps this button but not the one for giving up, so only this one can be changed by
  // it later.
  panel.continueButton = &kit::Button(popup.window, "continueButton",
                                      {.text = "コンティニュー",
                                       .at = {Column(1, 2, kWidth, 20), 90},
                                       .size = {kWidth, 96},
                                       .anchor = kit::kBottom});
  panel.continueButton->onClick.Add(panel, &TestPlay::ContinuePanel::ClickContinue);
  kit::Button(popup.window, "giveUpButton",
              {.text = "あきらめる",
               .style = kit::ButtonStyle::Secondary,
               .at = {Column(0, 2, kWidth, 20), 90},
               .size = {kWidth, 96},
               .anchor = kit::kBottom})
      .onClick.Add(panel, &TestPlay::ContinuePanel::ClickGiveUp);
  return panel;
}

// Returns the panel because two places need it: the manager holds it, and the goal bar's pause
// button opens it.
TestPlay::PausePanel& PauseWindow(Node& popups) {
  kit::Popup popup = ToolPopup(popups, "pauseDialog", "一時停止", {560, 420});
  auto& panel = popup.root.Add<TestPlay::PausePanel>();
  panel.pauseDialog = &popup.dialog;
  kit::Button(popup.window, "quitButton", {.text = "ステージ一覧へ", .at = {0, -40}, .size = {360, 100}})
      .onClick.Add(panel, &TestPlay::PausePanel::ClickReturn);
  return panel;
}

// Builds one line of the statistics; it makes the template and is also the template's builder. The
// height of 48 matters, as the layout in ResultWindow leaves it alone.
Node& StatisticLine(Node& parent) {
  engine::Text& line =
      kit::Label(parent, "baseText", {.size = {480, 48}, .align = engine::Text::HAlign::Left});
  return line.node();
}

TestPlay::ResultPanel& ResultWindow(Node& popups) {
  kit::Popup popup = ToolPopup(popups, "resultDialog", "", {620, 680}, false);
  auto& panel = popup.root.Add<TestPlay::ResultPanel>();
  panel.resultDialog = &popup.dialog;
  panel.titleText = &kit::Label(popup.window, "titleText",
                                {.at = {0, -60},
                                 .size = {540, 64},
                                 .anchor = kit::kTop,
                                 .fontSize = theme::kHeading,
                                 .weight = engine::Text::Weight::ExtraBold});
  // A line takes 48 and a gap 8, so six lines need 328 of the 340 here. A seventh would need 392
  // and run out towards the buttons.
  Node& lines = kit::Place(popup.window.AddChild("lines"), {0, -120}, {480, 340}, kit::kTop, kit::kTop);
  auto& layout = lines.Add<engine::VerticalLayoutGroup>();
  layout.SetSpacing(8);
  layout.SetChildAlignment(engine::LayoutGroup::Alignment::UpperLeft);
  // The group sets the width, so lines fill the 480, but it leaves the heights alone. If it forced
  // them to expand, a few lines would be spread over the whole area and not stacked from the top.
  layout.SetChildControlWidth(true);
  layout.SetChildForceExpandWidth(true);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandHeight(false);
  Node& templ = StatisticLine(lines);
  templ.SetBuilder(StatisticLine);
  // Hidden so that the empty template does not show or take the first place among the lines.
  templ.SetActive(false);
  panel.baseText = templ.Get<engine::Text>();
  // The same widths and gap as in the continue window, here in a window of 620, which leaves 50 at
  // each side.
  constexpr float kWidth = 250;
  kit::Button(popup.window, "retryButton",
              {.text = "リトライ",
               .at = {Column(1, 2, kWidth, 20), 90},
               .size = {kWidth, 96},
               .anchor = kit::kBottom})
      .onClick.Add(panel, &TestPlay::ResultPanel::ClickRetry);
  kit::Button(popup.window, "returnButton",
              {.text = "戻る",
               .style = kit::ButtonStyle::Secondary,
               .at = {Column(0, 2, kWidth, 20), 90},
               .size = {kWidth, 96},
               .anchor = kit::kBottom})
      .onClick.Add(panel, &TestPlay::ResultPanel::ClickReturn);
  return panel;
}

}  // namespace

// Builds in order of need: the board first, since the manager and both bars refer to it, then the
// pause window, which the goal bar's button calls. The manager's pointers are complete only at the
// end, so it must not start a play before this returns.
void BuildTestPlay(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  Node& screen = shell.safe;
  Orbelle::Game::PuzzleManager& board = scenes::board::AddBoard(screen);
  auto& manager = screen.Add<TestPlay::Manager>();
  manager.puzzleManager = &board;
  manager.pausePanel = &PauseWindow(shell.popups);
  GoalBar(screen, board, *manager.pausePanel);
  scenes::board::AddItemBar(screen, board);
  // Comes after both bars, so the shields follow them in sibling order.
  scenes::board::AddShields(screen, board);
  // Items are free in a test play: the shop never has to open.
  board.shopIsOpen = [] { return false; };
  manager.continuePanel = &ContinueWindow(shell.popups);
  manager.resultPanel = &ResultWindow(shell.popups);
  // Only the manager gets hold of this window, and it sets the text that gives the reason.
  ToolMessage refusal = MakeToolMessage(shell.popups, "refusalWindow");
  manager.refusalWindow = &refusal.popup.dialog;
  manager.refusalText = &refusal.text;
  // A refused play has no board to go back to, so closing the message leads to the stage list. The
  // function is bound without an object, so it cannot rely on this manager's fields.
  refusal.popup.dialog.closeCompleteEvent.Add(&TestPlay::Manager::ReturnStageSelect);
}

}  // namespace scenes::tools
