// The stage editor: the header with the stage and the save button, the layer bar with the mirror
// switch, the placement area (the layer below shows through, dimmed, under the one being edited),
// the ten kind buttons and the piece counters.
#include <array>
#include <string>

#include "engine/controls/button.h"
#include "engine/controls/toggle.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/tool_look.h"
#include "scenes/tools/tool_scenes.h"
#include "tools/builder/grid.h"
#include "tools/builder/manager.h"

namespace scenes::tools {
namespace {

using engine::Node;
using kit::Vec2;
using Orbelle::Tool::Builder::Grid;
using Orbelle::Tool::Builder::Manager;
namespace theme = kit::theme;

// The area measures PlacementNum steps of half a tile each way. Lattice and Area both derive their
// positions from it, so a change of the grid constants in Manager moves the lines and the board
// together.
constexpr Vec2 kAreaSize{Manager::TileHalfSize.x * Manager::PlacementNum.x,
                         Manager::TileHalfSize.y* Manager::PlacementNum.y};
// The area is laid out in the editor's own units and shown at this scale.
constexpr float kAreaScale = 0.84f;
// Upper edge of the area, measured from the top of the screen. The layer bar's buttons are 80 high
// around -144 and so end at -184, which leaves 12 units between them and the area.
constexpr float kAreaTop = -196;
constexpr float kUnderAlpha = 0.42f;
constexpr engine::Color kLattice = engine::Color::Hex(0xe9dcc4);
constexpr engine::Color kTileLine = engine::Color::Hex(0xd9c7a6);
constexpr engine::Color kMirrorLine = engine::Color::Hex(0xef5f8e, 0.55f);
constexpr engine::Color kMarker = engine::Color::Hex(0xef5f8e);

// The position in kKinds is the kind's identity: Palette passes it to the manager as a plain
// index. Reordering the entries therefore also needs the manager's list and the eraser index in
// Palette to follow.
struct KindButton {
  const char* name;
  const char* icon;
};
// In the order of Manager::TypeCategoryList.
constexpr std::array<KindButton, 10> kKinds{{
    {"牌", "tile_1"},
    {"クマ", "tile_bear"},
    {"ゴールド", "tile_gold"},
    {"スーツケース", "tile_suitcase"},
    {"荷物", "tile_baggage"},
    {"包まれた牌", "tile_wrapped"},
    {"ロック牌", "tile_locked"},
    {"石", "tile_stone"},
    {"消しゴム", "icon_close"},
    {"大クマ", "tile_bear"},
}};
// Five columns with their gaps take 5 * 92 + 4 * 8 = 492 units and start 16 from the left, so they
// end at 508. The counters panel takes 206 from the right, margin included, so the two stay apart
// from a width of 714 up.
constexpr Vec2 kKindSize{92, 124};
constexpr float kKindGap = 8;

// One grid: the tile image, which moves into tileContent, and the marker over it.
Node::Builder GridBuilder(Node& tileContent) {
  // The function keeps a reference to tileContent, not a copy, and GridView stores it on the
  // template. The tiles node must therefore live as long as grids can still be built from it.
  return [&tileContent](Node& parent) -> Node& {
    Node& node = kit::Group(parent, "grid", {}, Manager::TileSize);
    auto& grid = node.Add<Grid>();
    grid.tileContent = &tileContent;
    grid.tileImage = &kit::Image(node, "tileImage", {.size = Manager::TileSize});
    engine::Image& marker =
        kit::Image(node, "selectObject",
                   {.sprite = "frame_today", .size = Manager::TileSize, .color = kMarker, .sliced = true});
    // The marker starts hidden; the grid keeps its node, not the image, so that it can be switched
    // on and off as a whole.
    marker.node().SetActive(false);
    grid.selectObject = &marker.node();
    return node;
  };
}

// Builds one layer's view and returns the Grid of its inactive template, not a grid in use. Area
// calls it twice, and each view gets its own tiles node, so the pieces of the two layers never
// share a parent.
Grid& GridView(Node& area, std::string name, bool under) {
  Node& view = kit::Fill(area, std::move(name));
  // The group sits on the view itself, so one alpha dims the pieces and the grids below it alike.
  if (under) view.Add<engine::CanvasGroup>().SetAlpha(kUnderAlpha);
  // Pieces first, then the grids, so that every marker lies over every piece.
  Node& tiles = kit::Fill(view, "tiles");
  Node& grids = kit::Fill(view, "grids");
  Node::Builder builder = GridBuilder(tiles);
  Node& templ = builder(grids);
  // The template carries the function that made it, so that further grids get the same wiring to
  // tiles and their own marker. It is inactive because it is a pattern and must not show as a
  // piece.
  templ.SetBuilder(builder);
  templ.SetActive(false);
  return *templ.Get<Grid>();
}

// Light lines at every half-cell and the middle line that the mirror turns about.
void Lattice(Node& board) {
  Node& lines = kit::Fill(board, "lattice");
  // Starts at 1 and stops before PlacementNum.x, so the outer edges get no line. Positions count
  // from the board's centre, hence the half width taken off: with an even count the middle column
  // lands at exactly 0. The middle test comes before the parity test, so the mirror line keeps its
  // colour whether its index is odd or even.
  for (int x = 1; x < Manager::PlacementNum.x; ++x) {
    bool middle = x == Manager::PlacementNum.x / 2;
    kit::Image(lines, "column" + std::to_string(x),
               {.at = {Manager::TileHalfSize.x * static_cast<float>(x) - kAreaSize.x / 2, 0},
                .size = {middle ? 4.0f : 2.0f, kAreaSize.y},
                .color = middle ? kMirrorLine : (x % 2 ? kLattice : kTileLine)});
  }
  // Rows count down from the top edge. None is marked as the middle, since the mirror works left
  // to right only.
  for (int y = 1; y < Manager::PlacementNum.y; ++y)
    kit::Image(lines, "row" + std::to_string(y),
               {.at = {0, kAreaSize.y / 2 - Manager::TileHalfSize.y * static_cast<float>(y)},
                .size = {kAreaSize.x, 2},
                .color = y % 2 ? kLattice : kTileLine});
}

void Header(Node& screen, Manager& manager) {
  kit::Button(screen, "backButton",
              {.text = "戻る",
               .style = kit::ButtonStyle::Secondary,
               .at = {96, -58},
               .size = {160, 84},
               .anchor = kit::kTopLeft})
      .onClick.Add(manager, &Manager::ClickStageSelect);
  // Left without text here; the manager writes the stage through this pointer.
  manager.stageIdText = &kit::Label(screen, "stageIdText",
                                    {.at = {0, -58},
                                     .size = {340, 64},
                                     .anchor = kit::kTop,
                                     .fontSize = theme::kHeading,
                                     .weight = engine::Text::Weight::ExtraBold});
  kit::Button(screen, "saveButton",
              {.text = "保存", .at = {-100, -58}, .size = {176, 90}, .anchor = kit::kTopRight})
      .onClick.Add(manager, &Manager::ClickSave);
}

void LayerBar(Node& screen, Manager& manager) {
  constexpr float kY = -144;
  kit::Label(screen, "layerLabel",
             {.text = "レイヤー",
              .at = {28, kY},
              .size = {130, 56},
              .anchor = kit::kTopLeft,
              .pivot = kit::kLeft,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
  // Both arrows call the same method with a step of -1 or 1, not with a layer number. Around the
  // number at 310 they leave equal gaps: this button ends at 254, the label runs from 260 to 360,
  // and the other button starts at 366.
  kit::Button(screen, "downButton",
              {.text = "▼",
               .style = kit::ButtonStyle::Secondary,
               .at = {210, kY},
               .size = {88, 80},
               .anchor = kit::kTopLeft})
      .onClick.Add([&manager] { manager.ClickChangeHierarchy(-1); });
  manager.hierarchyNumText = &kit::Label(screen, "hierarchyNumText",
                                         {.at = {310, kY},
                                          .size = {100, 60},
                                          .anchor = kit::kTopLeft,
                                          .fontSize = theme::kHeading,
                                          .weight = engine::Text::Weight::ExtraBold,
                                          .color = theme::kPinkDark});
  kit::Button(screen, "upButton",
              {.text = "▲",
               .style = kit::ButtonStyle::Secondary,
               .at = {410, kY},
               .size = {88, 80},
               .anchor = kit::kTopLeft})
      .onClick.Add([&manager] { manager.ClickChangeHierarchy(1); });
  kit::Label(screen, "mirrorLabel",
             {.text = "左右対称",
              .at = {-150, kY},
              .size = {130, 56},
              .anchor = kit::kTopRight,
              .pivot = kit::kRight,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Right});
  // No handler is attached to the switch, unlike the buttons; the manager gets its address
  // instead.
  manager.symmetricalPlacementToggle =
      &kit::Switch(screen, "symmetricalPlacementToggle", {-78, kY}, kit::kTopRight);
}

void Area(Node& screen, Manager& manager) {
  // The pivot is the centre, so the position lies half the scaled height below kAreaTop. A height
  // of 1000 would shrink to 840 and put the centre at -196 - 420 = -616, with the top edge back at
  // -196. Leaving out the scale here would push the area down.
  Node& content = kit::Place(screen.AddChild("gridContent"), {0, kAreaTop - kAreaSize.y * kAreaScale / 2},
                             kAreaSize, kit::kTop, kit::kCentre);
  content.rect().SetLocalScale(kAreaScale);
  manager.gridContent = &content;
  engine::Image& board = kit::Image(content, "gridArea", {.color = theme::kPanel, .raycast = true});
  board.node().rect().Stretch();
  Lattice(board.node());
  manager.gridArea = &board.node();
  // The lower layer is built after the board and before the current one, so it draws over the
  // lattice and under the pieces being edited.
  manager.gridUnderBase = &GridView(content, "underView", true);
  manager.gridBase = &GridView(content, "currentView", false);
}

void Palette(Node& screen, Manager& manager) {
  constexpr float kTop = -966;
  for (int i = 0; i < static_cast<int>(kKinds.size()); ++i) {
    // Fills rows of five from the left. Button 7 is column 2, row 1: x = 16 + 46 + 2 * 100 = 262
    // and y = -966 - 62 - 132 = -1160.
    int column = i % 5, row = i / 5;
    engine::Button& button =
        kit::Button(screen, "tileTypeButton" + std::to_string(i),
                    {.style = kit::ButtonStyle::Icon,
                     .at = {16 + kKindSize.x / 2 + static_cast<float>(column) * (kKindSize.x + kKindGap),
                            kTop - kKindSize.y / 2 - static_cast<float>(row) * (kKindSize.y + kKindGap)},
                     .size = kKindSize,
                     .anchor = kit::kTopLeft});
    // The frame, icon and name go into the button's own "face" child, which kit::Button has to
    // provide under that name.
    Node& face = *button.node().Find("face");
    // Takes its sprite from the manager, so BuildBuilder has to set the sprite names before it
    // calls Palette.
    engine::Image& frame = kit::Image(
        face, "frame", {.sprite = manager.deselectedTileTypeButtonSprite, .size = kKindSize, .sliced = true});
    // Index of 消しゴム in kKinds, whose icon is tinted while the others keep their own colours.
    bool eraser = i == 8;
    kit::Image(face, "icon",
               {.sprite = kKinds[static_cast<std::size_t>(i)].icon,
                .at = {0, 16},
                .size = {64, 64},
                .color = eraser ? theme::kPinkDark : engine::Color::White(),
                .preserveAspect = true});
    kit::Label(face, "name",
               {.text = kKinds[static_cast<std::size_t>(i)].name,
                .at = {0, 12},
                .size = {kKindSize.x - 8, 34},
                .anchor = kit::kBottom,
                .pivot = kit::kBottom,
                .fontSize = 18,
                .weight = engine::Text::Weight::Bold});
    // Pushed in loop order, so an image's place in the list equals the index that its button
    // sends.
    manager.tileTypeButtonImages.push_back(&frame);
    // The index is captured by value, because the loop variable is gone by the time of a click.
    button.onClick.Add([&manager, i] { manager.ClickTileTypeButon(i); });
  }
  // Every kind on the stage can be counted at once: twenty lines, which shrink to fit the panel.
  constexpr float kCountersHeight = 300;
  engine::Image& counters = kit::Image(screen, "counters",
                                       {.sprite = "panel_card",
                                        .at = {-16, kTop},
                                        .size = {190, kCountersHeight},
                                        .anchor = kit::kTopRight,
                                        .pivot = kit::kTopRight,
                                        .sliced = true});
  // Twenty lines in 280 units leave 14 for each, less than the font size of 20, so best fit may go
  // down to 11. Wrapping is off so that a long entry cannot add lines.
  manager.tileNumText = &kit::Label(counters.node(), "tileNumText",
                                    {.size = {172, kCountersHeight - 20},
                                     .fontSize = 20,
                                     .valign = engine::Text::VAlign::Top,
                                     .wrap = false});
  manager.tileNumText->SetBestFit(true, 11);
  manager.tileNumText->SetLineSpacing(0.92f);
}

// The local popup and message values end with this function, while the manager keeps addresses of
// their dialogs and labels. Those fields must therefore refer to objects in the node tree.
void Windows(Node& popups, Manager& manager) {
  ToolMessage check = MakeToolMessage(popups, "checkWindow", {620, 520});
  manager.checkWindow = &check.popup.dialog;
  manager.checkText = &check.text;
  kit::Popup calc = ToolPopup(popups, "calcWindow", "", {520, 300}, false);
  manager.calcWindow = &calc.dialog;
  manager.calcText = &kit::Label(calc.window, "calcText",
                                 {.text = "クリアできるか計算中…", .size = {440, 120}, .wrap = true});
  // The text is fixed once here, so the manager keeps just the dialog and no label, unlike for the
  // other two windows.
  ToolMessage complete = MakeToolMessage(popups, "completeWindow", {520, 380});
  complete.text.SetText("保存しました");
  manager.completeWindow = &complete.popup.dialog;
}

}  // namespace

// The manager comes first because every later step stores into it or binds clicks to it. The
// windows go into the popup layer, the rest into the safe area.
void BuildBuilder(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  Node& screen = shell.safe;
  auto& manager = screen.Add<Manager>();
  manager.deselectedTileTypeButtonSprite = "bt_tool_off";
  manager.selectedTileTypeButtonSprite = "bt_tool_on";
  Header(screen, manager);
  LayerBar(screen, manager);
  Area(screen, manager);
  Palette(screen, manager);
  Windows(shell.popups, manager);
}

}  // namespace scenes::tools
