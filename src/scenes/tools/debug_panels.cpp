/*
 * Builds the debug tools that are laid over player screens: a stage picker and an ad test menu,
 * with a button to open each. AddDebugPanels is the main entry; it builds the panels first and
 * then binds the buttons to them. The list rows are made by small builder functions that put a
 * node component on the row's button. Everything depends on the debug flag in the startup
 * settings, and with the flag off nothing is added to the scene.
 */
#include "scenes/tools/debug_panels.h"

#include "engine/controls/button.h"
#include "engine/core/scene.h"
#include "engine/text/text.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/tool_look.h"
#include "startup/main_manager.h"
#include "tools/debug/debug_ad_node.h"
#include "tools/debug/debug_ad_panel.h"
#include "tools/debug/debug_puzzle_node.h"
#include "tools/debug/debug_puzzle_panel.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace scenes::tools {
namespace {

using engine::Node;
using kit::Vec2;
namespace theme = kit::theme;
using Orbelle::Tool::DebugAdNode;
using Orbelle::Tool::DebugAdPanel;
using Orbelle::Tool::DebugPuzzleNode;
using Orbelle::Tool::DebugPuzzlePanel;

constexpr Vec2 kDebugButton{128, 80};
// Used for the button itself and for the grid's cell, which have to agree.
constexpr Vec2 kStageRow{116, 88};
// A little above the middle of the right edge, clear of the counters at the top and of the bars
// that player screens keep along the bottom.
constexpr float kDebugColumnTop = 140;
// With buttons 80 high, this step leaves a gap of 10.
constexpr float kDebugColumnStep = 90;

// Handed to MakeStageGrid as a function, so that a row made by it has its own component and its
// click reaches that component. The "0" is a starting text in the label that stageIdText points
// to.
Node& StageRow(Node& parent) {
  engine::Button& button = kit::Button(
      parent, "debugPuzzleNode", {.text = "0", .style = kit::ButtonStyle::Secondary, .size = kStageRow});
  auto& row = button.node().Add<DebugPuzzleNode>();
  row.stageIdText = kit::ButtonLabel(button);
  button.onClick.Add(row, &DebugPuzzleNode::Click);
  return button.node();
}

// The component sits on the popup's root and keeps the start callback, which takes an int, for as
// long as the panel lives.
DebugPuzzlePanel& PuzzlePanel(Node& popups, std::function<void(int)> startDebug) {
  kit::Popup popup = ToolPopup(popups, "debugPuzzlePanel", "ステージを選んで開始", {680, 1080});
  auto& panel = popup.root.Add<DebugPuzzlePanel>();
  panel.listDialog = &popup.dialog;
  panel.startDebug = std::move(startDebug);
  Node& view = kit::Place(popup.window.AddChild("stageList"), {0, -110}, {620, 920}, kit::kTop, kit::kTop);
  RecycleGridLayout& grid =
      MakeStageGrid(view, {.button = kStageRow, .spacing = {6, 10}, .padding = {10, 10}}, StageRow);
  panel.recycleGrid = &grid;
  return panel;
}

// This button is given no text of its own; a left-aligned label, 20 units in from either side, is
// put on its face instead.
Node& AdRow(Node& parent) {
  engine::Button& button =
      kit::Button(parent, "debugAdNode", {.style = kit::ButtonStyle::Secondary, .size = {560, 112}});
  auto& row = button.node().Add<DebugAdNode>();
  row.nameText =
      &kit::Label(*button.node().Find("face"), "nameText",
                  {.size = {520, 96}, .fontSize = theme::kSmall, .align = engine::Text::HAlign::Left});
  button.onClick.Add(row, &DebugAdNode::Click);
  return button.node();
}

// One component on the menu's root serves both popups: the menu with the two ad types and the list
// of clients.
DebugAdPanel& AdPanel(Node& popups) {
  kit::Popup menu = ToolPopup(popups, "debugAdMenu", "広告テスト", {560, 480});
  auto& panel = menu.root.Add<DebugAdPanel>();
  panel.menuDialog = &menu.dialog;
  // Stored as a function, so the ad manager is looked up at the time of use and not while the
  // scene is being built.
  panel.adManager = [] { return MainManager::Ad(); };
  kit::Button(menu.window, "interstitialButton",
              {.text = "インタースティシャル", .at = {0, 10}, .size = {420, 100}})
      .onClick.Add(panel, &DebugAdPanel::ClickInterstitial);
  kit::Button(menu.window, "videoButton",
              {.text = "リワード動画", .style = kit::ButtonStyle::Pink, .at = {0, -120}, .size = {420, 100}})
      .onClick.Add(panel, &DebugAdPanel::ClickVideo);

  kit::Popup clients = ToolPopup(popups, "debugAdClients", "", {640, 820});
  panel.clientDialog = &clients.dialog;
  panel.clientTypeText = &kit::Label(clients.window, "clientTypeText",
                                     {.at = {0, -56},
                                      .size = {460, 64},
                                      .anchor = kit::kTop,
                                      .fontSize = theme::kHeading,
                                      .weight = engine::Text::Weight::ExtraBold});
  kit::List rows = kit::MakeList(clients.window, "rows", {.at = {0, -30}, .size = {600, 660}}, AdRow);
  // Works because AdRow adds the component to the same node that it returns as the row.
  panel.nodeBase = rows.rowTemplate->Get<DebugAdNode>();
  return panel;
}

}  // namespace

// Offsets from the anchor: the x of -72 leaves 8 units to the right of the button. Index 0 gives y
// = 140, index 1 gives y = 50.
Vec2 DebugButtonPlace(int index) {
  return {-kDebugButton.x / 2 - 8, kDebugColumnTop - kDebugColumnStep * static_cast<float>(index)};
}

bool DebugMode() { return MainManager::StartupSettings().debug; }

// Returns null outside debug mode, so a caller that has not tested DebugMode itself must check the
// result before using it.
engine::Button* AddDebugButton(Node& parent, std::string name, std::string text, Vec2 at, Vec2 anchor) {
  if (!DebugMode()) return nullptr;
  return &kit::Button(parent, std::move(name),
                      {.text = std::move(text),
                       .style = kit::ButtonStyle::Grey,
                       .at = at,
                       .size = kDebugButton,
                       .anchor = anchor,
                       .fontSize = theme::kSmall});
}

// Outside debug mode the callback is dropped unused. Past this test AddDebugButton does return a
// button, which is why its results are used below without a check.
void AddDebugPanels(kit::Shell& shell, Node& buttons, std::function<void(int)> startDebug) {
  if (!DebugMode()) return;
  DebugPuzzlePanel& picker = PuzzlePanel(shell.popups, std::move(startDebug));
  DebugAdPanel& ads = AdPanel(shell.popups);
  AddDebugButton(buttons, "debugPuzzleButton", "ステージ", DebugButtonPlace(0), kDebugButtonAnchor)
      ->onClick.Add(picker, &DebugPuzzlePanel::Open);
  AddDebugButton(buttons, "debugAdButton", "広告", DebugButtonPlace(1), kDebugButtonAnchor)
      ->onClick.Add(ads, &DebugAdPanel::Open);
}

}  // namespace scenes::tools
