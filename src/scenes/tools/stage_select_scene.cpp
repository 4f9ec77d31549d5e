// The stage list: numbered buttons in a scrolling grid, its two modes, the ready panel with the
// layered preview, and the two random-play test windows.
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/tool_look.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/stage_select/manager.h"
#include "tools/stage_select/multi_think_panel.h"
#include "tools/stage_select/ready_panel.h"
#include "tools/stage_select/stage_node.h"
#include "tools/stage_select/think_node.h"
#include "tools/stage_select/tile_hierarchy.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace scenes::tools {
namespace {

using engine::Node;
using kit::Vec2;
namespace theme = kit::theme;
namespace Tool = Orbelle::Tool::StageSelect;

// Spelling out the type picks the Close that takes no arguments and returns nothing, even if the
// name has overloads. Both test windows bind their close buttons through it.
constexpr void (DialogBase::*kClose)() = &DialogBase::Close;

constexpr Vec2 kStageButton{118, 100};
constexpr Vec2 kStageGap{12, 14};
// Five buttons of 118 with four gaps of 12 take 638 of the list's 680. A sixth column would need
// 768, so a change here means new button sizes too.
constexpr int kColumns = 5;
constexpr Vec2 kListSize{680, 1030};

// Builds one grid cell; MakeStageGrid gets it as its builder. Nothing in it belongs to a
// particular stage: the number label and the chosen mark are handed to the cell's StageNode, and
// the click goes to that same node, so the cell can stand for whichever stage the node is given.
Node& StageButton(Node& parent) {
  engine::Button& button = kit::Button(
      parent, "stage",
      {.text = "0", .style = kit::ButtonStyle::Secondary, .size = kStageButton, .fontSize = theme::kHeading});
  auto& stage = button.node().Add<Tool::StageNode>();
  stage.stageText = kit::ButtonLabel(button);
  // The chosen mark: a gold frame and a tick, plain enough to read across the whole grid.
  Node& mark = kit::Group(button.node(), "selectObject", {}, kStageButton);
  // At 126 by 108 the frame reaches 4 past the button on each side, so it stays visible around the
  // button's own edge.
  kit::Image(mark, "frame", {.sprite = "frame_today", .size = kStageButton + Vec2{8, 8}, .sliced = true});
  kit::Image(mark, "tick",
             {.sprite = "badge_check", .at = {-6, -6}, .size = {40, 40}, .anchor = kit::kTopRight});
  // A new cell starts as not chosen; StageNode has the pointer to show the mark.
  mark.SetActive(false);
  stage.selectObject = &mark;
  button.onClick.Add(stage, &Tool::StageNode::Click);
  return button.node();
}

// Hangs from the top of the screen at -200. The buttons above are centred at -150 and 88 high, so
// they end at -194 and leave a gap of 6; moving either means moving both.
RecycleGridLayout& StageGrid(Node& parent) {
  Node& view = kit::Place(parent.AddChild("stageList"), {0, -200}, kListSize, kit::kTop, kit::kTop);
  // Takes touches across the whole list, also between the buttons, so they do not fall through to
  // what lies behind.
  kit::Image(view, "back", {.sprite = "panel_card", .size = kListSize, .sliced = true, .raycast = true});
  return MakeStageGrid(
      view,
      {.button = kStageButton, .spacing = kStageGap, .padding = {14, 14}, .columns = kColumns, .inset = 8},
      StageButton);
}

// A short-lived bundle: callers take the addresses they need and let it go, while the field and
// button it refers to live on in the node tree.
struct CountWindow {
  kit::Popup popup;
  engine::InputField& count;
  engine::Button& start;
};

// Shared by the single and the batch test. The start button is left unbound, because each caller
// ties it to its own panel; a caller that forgets gets a button that does nothing.
CountWindow MakeCountWindow(Node& parent, std::string name, std::string title) {
  kit::Popup popup = ToolPopup(parent, std::move(name), std::move(title), {560, 460});
  kit::Label(popup.window, "countLabel",
             {.text = "プレイ回数", .at = {0, -150}, .size = {440, 48}, .anchor = kit::kTop});
  engine::InputField& count =
      kit::Input(popup.window, "autoTestCountInputField",
                 {.at = {0, -220}, .size = {300, 76}, .anchor = kit::kTop, .numeric = true});
  engine::Button& start =
      kit::Button(popup.window, "startTestButton", {.text = "開始", .at = {0, 80}, .anchor = kit::kBottom});
  return {popup, count, start};
}

// Builds one layer of the preview with a hidden tile template inside it. It is also set as the
// layer's builder in ReadyPanel, so there are two levels of templates: layers made from this
// function, and tiles made from the piece function within each layer.
Node& TileHierarchyTemplate(Node& parent) {
  Node& layer = parent.AddChild("tileHierarchy");
  // A layer is a point without a size of its own. Tiles have their pivot at the top left, so a
  // tile's position names that corner.
  layer.rect().SetSizeDelta({0, 0});
  auto& hierarchy = layer.Add<Tool::TileHierarchy>();
  // Captures nothing on purpose: the node keeps this function and may run it long after this call
  // has returned, when a reference to a local would be dead.
  Node::Builder piece = [](Node& under) -> Node& {
    engine::Image& image =
        kit::Image(under, "tile", {.size = Tool::TileHierarchy::TileSize, .pivot = kit::kTopLeft});
    return image.node();
  };
  // The template comes from the same function it then carries as its builder, so it and later
  // tiles are alike. It is hidden because it is a pattern and not a tile of the stage.
  Node& image = piece(layer);
  image.SetBuilder(piece);
  image.SetActive(false);
  hierarchy.imageBase = image.Get<engine::Image>();
  return layer;
}

// Builds the stage's info window and the three that follow from it: the play count, the running
// test and the refusal. One ReadyPanel component on the info popup's root holds them all. The
// popup variables are local, but the dialogs and texts whose addresses are stored belong to the
// node tree.
Tool::ReadyPanel& ReadyPanel(Node& popups) {
  kit::Popup info = ToolPopup(popups, "infoWindow", "", {680, 1010});
  auto& panel = info.root.Add<Tool::ReadyPanel>();
  panel.infoWindow = &info.dialog;
  panel.stageIdText = &kit::Label(info.window, "stageIdText",
                                  {.at = {0, -56},
                                   .size = {440, 64},
                                   .anchor = kit::kTop,
                                   .fontSize = theme::kHeading,
                                   .weight = engine::Text::Weight::ExtraBold});
  // Its top is at -104 and it is 126 high, so it ends at -230, 14 above the preview. Longer
  // conditions need the preview moved down.
  panel.conditionText = &kit::Label(info.window, "conditionText",
                                    {.at = {0, -104},
                                     .size = {600, 126},
                                     .anchor = kit::kTop,
                                     .pivot = kit::kTop,
                                     .color = theme::kPinkDark,
                                     .valign = engine::Text::VAlign::Top});
  // The -244 is the wanted top edge and 255 is half the height of 510, so the centre lies at -499
  // and the bottom edge at -754. A new height must change both numbers.
  engine::Image& board =
      kit::Image(info.window, "preview",
                 {.sprite = "bg_board", .at = {0, -244 - 255}, .size = {470, 510}, .anchor = kit::kTop});
  // A copied layer is built by running the whole function again, so it brings its own tile
  // template and does not share this one's.
  Node& templ = TileHierarchyTemplate(board.node());
  templ.SetBuilder(TileHierarchyTemplate);
  templ.SetActive(false);
  panel.tileHierarchyBase = templ.Get<Tool::TileHierarchy>();

  // Three buttons of 196 with two gaps of 12 take 612 of the window's 680, which leaves 34 at each
  // side.
  constexpr float kButtonWidth = 196;
  kit::Button(info.window, "startButton",
              {.text = "テストプレイ",
               .at = {Column(0, 3, kButtonWidth, 12), 80},
               .size = {kButtonWidth, 96},
               .anchor = kit::kBottom})
      .onClick.Add(panel, &Tool::ReadyPanel::ClickStart);
  kit::Button(info.window, "editButton",
              {.text = "編集",
               .style = kit::ButtonStyle::Secondary,
               .at = {Column(1, 3, kButtonWidth, 12), 80},
               .size = {kButtonWidth, 96},
               .anchor = kit::kBottom})
      .onClick.Add(panel, &Tool::ReadyPanel::ClickEdit);
  kit::Button(info.window, "autoTestButton",
              {.text = "自動テスト",
               .style = kit::ButtonStyle::Pink,
               .at = {Column(2, 3, kButtonWidth, 12), 80},
               .size = {kButtonWidth, 96},
               .anchor = kit::kBottom})
      .onClick.Add(panel, &Tool::ReadyPanel::ClickAutoTest);

  // The start button calls the same panel as the info window, so the panel reads the count from
  // the field stored here.
  CountWindow ready = MakeCountWindow(popups, "autoReadyWindow", "自動テスト");
  panel.autoReadyWindow = &ready.popup.dialog;
  panel.autoTestCountInputField = &ready.count;
  ready.start.onClick.Add(panel, &Tool::ReadyPanel::ClickStartTest);

  // Passes false as ToolPopup's last argument, unlike the two windows above, and brings its own
  // close button.
  kit::Popup test = ToolPopup(popups, "autoTestWindow", "自動テスト", {560, 500}, false);
  panel.autoTestWindow = &test.dialog;
  panel.testInfoText =
      &kit::Label(test.window, "testInfoText", {.at = {0, 20}, .size = {480, 200}, .wrap = true});
  panel.testCloseButton = &kit::Button(
      test.window, "testCloseButton",
      {.text = "閉じる", .style = kit::ButtonStyle::Secondary, .at = {0, 80}, .anchor = kit::kBottom});
  // Closes the dialog directly and does not pass through the panel. The panel still holds the
  // button, so it can control when closing is offered.
  panel.testCloseButton->onClick.Add(test.dialog, kClose);

  ToolMessage refusal = MakeToolMessage(popups, "refusalWindow");
  panel.refusalWindow = &refusal.popup.dialog;
  panel.refusalText = &refusal.text;
  return panel;
}

// Builds one stage's line in the batch test, as the row builder of its list. Across the 600 width
// the stage number covers 24 to 174, the progress 185 to 485 and the finished mark 490 to 580, so
// only 5 separates the last two.
Node& ThinkRow(Node& parent) {
  engine::Image& row =
      kit::Image(parent, "thinkNode", {.sprite = "panel_row", .size = {600, 150}, .sliced = true});
  auto& node = row.node().Add<Tool::ThinkNode>();
  node.stageIdText = &kit::Label(row.node(), "stageIdText",
                                 {.at = {24, 0},
                                  .size = {150, 60},
                                  .anchor = kit::kLeft,
                                  .pivot = kit::kLeft,
                                  .weight = engine::Text::Weight::Bold,
                                  .align = engine::Text::HAlign::Left});
  node.infoText = &kit::Label(row.node(), "infoText",
                              {.at = {185, 0},
                               .size = {300, 130},
                               .anchor = kit::kLeft,
                               .pivot = kit::kLeft,
                               .fontSize = theme::kSmall,
                               .align = engine::Text::HAlign::Left,
                               .wrap = true});
  node.completeText = &kit::Label(row.node(), "completeText",
                                  {.text = "完了",
                                   .at = {-20, 0},
                                   .size = {90, 50},
                                   .anchor = kit::kRight,
                                   .pivot = kit::kRight,
                                   .weight = engine::Text::Weight::ExtraBold,
                                   .color = theme::kGreenDark});
  // The word is fixed, so marking a stage as finished only takes showing this node.
  node.completeText->node().SetActive(false);
  return row.node();
}

// Builds the batch test's count window and its progress window. The component sits on the count
// popup's root and reaches the second window by pointer, so it does not depend on that window
// being active.
Tool::MultiThinkPanel& MultiThinkPanel(Node& popups) {
  CountWindow ready = MakeCountWindow(popups, "multiAutoReadyWindow", "まとめて思考");
  auto& panel = ready.popup.root.Add<Tool::MultiThinkPanel>();
  panel.autoReadyWindow = &ready.popup.dialog;
  panel.autoTestCountInputField = &ready.count;
  ready.start.onClick.Add(panel, &Tool::MultiThinkPanel::ClickStartTest);

  kit::Popup test = ToolPopup(popups, "autoTestDialog", "まとめて思考", {680, 1040}, false);
  panel.autoTestDialog = &test.dialog;
  kit::List rows = kit::MakeList(test.window, "rows", {.at = {0, 10}, .size = {640, 780}}, ThinkRow);
  // Relies on ThinkRow adding the ThinkNode to the very node it returns.
  panel.nodeBase = rows.rowTemplate->Get<Tool::ThinkNode>();
  panel.closeButton = &kit::Button(
      test.window, "closeButton",
      {.text = "閉じる", .style = kit::ButtonStyle::Secondary, .at = {0, 80}, .anchor = kit::kBottom});
  panel.closeButton->onClick.Add(test.dialog, kClose);
  return panel;
}

}  // namespace

// Adds the manager first, because the buttons bind to it, and then fills its pointers one by one.
// They are complete only at the end, so the manager must not be driven before this returns. The
// popups go under the shell's own popup node, apart from the screen.
void BuildStageSelect(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  Node& screen = shell.safe;
  auto& manager = screen.Add<Tool::Manager>();

  manager.modeText = &kit::Label(screen, "modeText",
                                 {.text = "ステージ選択",
                                  .at = {32, -64},
                                  .size = {380, 64},
                                  .anchor = kit::kTopLeft,
                                  .pivot = kit::kLeft,
                                  .fontSize = theme::kTitle,
                                  .weight = engine::Text::Weight::ExtraBold,
                                  .align = engine::Text::HAlign::Left});
  kit::Button(screen, "changeModeButton",
              {.text = "モード切替",
               .style = kit::ButtonStyle::Secondary,
               .at = {-140, -64},
               .size = {240, 84},
               .anchor = kit::kTopRight})
      .onClick.Add(manager, &Tool::Manager::ClickChangeMode);
  kit::Button(screen, "toolButton",
              {.text = "新規作成", .at = {160, -150}, .size = {260, 88}, .anchor = kit::kTopLeft})
      .onClick.Add(manager, &Tool::Manager::ClickTool);
  engine::Button& batch = kit::Button(screen, "multiThinkButton",
                                      {.text = "まとめて思考",
                                       .style = kit::ButtonStyle::Pink,
                                       .at = {-160, -150},
                                       .size = {260, 88},
                                       .anchor = kit::kTopRight});
  batch.onClick.Add(manager, &Tool::Manager::ClickMultiThink);
  // Hidden to match the mode title set above, which starts in stage selection. The manager keeps
  // the node and not the button, as showing and hiding is done on the node.
  batch.node().SetActive(false);
  manager.multiThinkButton = &batch.node();

  manager.recycleGridLayout = &StageGrid(screen);
  // Kept as a node because its message is fixed. The unreadable message below is kept as a text,
  // since its words are filled in later. Both sit at the same place, so only one of them may be
  // shown at a time.
  manager.emptyText =
      &kit::Label(
           screen, "emptyText",
           {.text =
                "ステージがありません\n新規作成で作るか、データフォルダに\nStageData.txt を置いてください",
            .at = {0, -500},
            .size = {600, 200},
            .anchor = kit::kTop,
            .color = theme::kBrownSoft,
            .wrap = true})
           .node();
  manager.emptyText->SetActive(false);
  manager.unreadableText = &kit::Label(
      screen, "unreadableText",
      {.at = {0, -500}, .size = {640, 240}, .anchor = kit::kTop, .color = theme::kPinkDark, .wrap = true});
  manager.unreadableText->node().SetActive(false);

  manager.readyPanel = &ReadyPanel(shell.popups);
  manager.multiThinkPanel = &MultiThinkPanel(shell.popups);
}

}  // namespace scenes::tools
