/*
 * Builds the presents box: a popup with a scrolling list of presents, a text for the empty case
 * and the managers behind them. AddPresentsDialog puts PresentBoxDialog and PresentManager on the
 * popup's root, then makes the list, whose rows come from PresentRow and report to that manager.
 * The caller may pass a button that opens the box and badges elsewhere in the scene, which are
 * handed to the manager.
 */
#include "scenes/home/presents_dialog.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/scroll_rect.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "home/presents/present_manager.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

using engine::Node;
using engine::Vec2;
namespace theme = kit::theme;

// The list below is sized from this: 660 - 24 = 636 wide and 960 - 150 = 810 high, which leaves 18
// units on each side of a 600-unit row.
constexpr Vec2 kWindow{660, 960};
constexpr Vec2 kRow{600, 170};
constexpr float kIcon = 104;

// Builds one row, whose PresentBase holds the parts that change from present to present. Across
// the 600 units, the icon's card covers 12 to 132, the texts 148 to 418 and the button 432 to 584,
// so a wider text box would run under the button.
Node& PresentRow(Node& parent, PresentManager& manager) {
  engine::Image& back =
      kit::Image(parent, "presentBase", {.sprite = "panel_row", .size = kRow, .sliced = true});
  Node& row = back.node();
  auto& present = row.Add<PresentBase>();
  present.manager = &manager;
  kit::Image(row, "iconBack",
             {.sprite = "panel_card",
              .at = {72, 8},
              .size = {kIcon + 16, kIcon + 16},
              .anchor = kit::kLeft,
              .sliced = true});
  present.icon = &kit::Image(
      row, "icon", {.at = {72, 8}, .size = {kIcon, kIcon}, .anchor = kit::kLeft, .preserveAspect = true});
  // However long the text, it stays in its box.
  Node& box = kit::Place(row.AddChild("description"), {148, -14}, {270, 78}, kit::kTopLeft, kit::kTopLeft);
  // The label has the same size as this box and is aligned to the top, so text that is too long
  // loses its last lines instead of running into the volume below.
  box.Add<engine::RectMask2D>();
  present.descriptionText = &kit::Label(box, "descriptionText",
                                        {.size = {270, 78},
                                         .fontSize = theme::kSmall,
                                         .align = engine::Text::HAlign::Left,
                                         .valign = engine::Text::VAlign::Top,
                                         .wrap = true});
  present.volumeText = &kit::Label(row, "volumeText",
                                   {.at = {148, 52},
                                    .size = {270, 40},
                                    .anchor = {0, 0},
                                    .pivot = {0, 0.5f},
                                    .weight = engine::Text::Weight::Bold,
                                    .color = theme::kPinkDark,
                                    .align = engine::Text::HAlign::Left});
  present.dateText = &kit::Label(row, "dateText",
                                 {.at = {148, 20},
                                  .size = {270, 30},
                                  .anchor = {0, 0},
                                  .pivot = {0, 0.5f},
                                  .fontSize = theme::kSmall,
                                  .color = theme::kBrownSoft,
                                  .align = engine::Text::HAlign::Left});
  present.getButton = &kit::Button(row, "getButton",
                                   {.label = "present_receive",
                                    .at = {-92, 0},
                                    .size = {152, 84},
                                    .anchor = kit::kRight,
                                    .fontSize = theme::kBody});
  // The tap goes to this row's own PresentBase, which is how the right present is picked without
  // an index.
  present.getButton->onClick.Add(present, &PresentBase::TapGetPresent);
  return row;
}

}  // namespace

PresentsDialog AddPresentsDialog(Node& popups, PresentsDialogOptions o) {
  kit::Popup popup = kit::MakePopup(popups, "presentBoxDialog", {.title = "present_title", .size = kWindow});
  auto& box = popup.root.Add<PresentBoxDialog>();
  box.dialog = &popup.dialog;
  // The manager has to exist before the list, since the row builder captures it by reference and
  // writes it into each row.
  auto& manager = popup.root.Add<PresentManager>();
  manager.atlas = engine::sprites::Atlas("game");
  manager.noticeIconList = std::move(o.badges);
  // Without an opener the box can still be opened through the dialog in the returned struct.
  if (o.opener) o.opener->onClick.Add([&dialog = popup.dialog] { dialog.Open(); });

  kit::Image(popup.window, "present",
             {.sprite = "image_present",
              .at = {-250, -56},
              .size = {80, 80},
              .anchor = kit::kTop,
              .preserveAspect = true});
  kit::List list =
      kit::MakeList(popup.window, "presents",
                    {.at = {0, -116}, .size = {kWindow.x - 24, kWindow.y - 150}, .anchor = kit::kTop},
                    [&manager](Node& parent) -> Node& { return PresentRow(parent, manager); });
  // With the pivot on the top edge, -116 places the list's top rather than its centre, and its 810
  // units end 34 above the window's bottom. The position is set again because it now refers to the
  // new pivot.
  list.scroll.node().rect().SetPivot({0.5f, 1});
  list.scroll.node().rect().SetAnchoredPosition({0, -116});
  // The manager gets the row that the list made as its template, so this can only follow MakeList.
  manager.presentBase = list.rowTemplate->Get<PresentBase>();
  manager.nothingObj = &kit::Label(popup.window, "nothingObj",
                                   {.key = "present_nothing",
                                    .at = {0, 0},
                                    .size = {520, 120},
                                    .color = theme::kBrownSoft,
                                    .wrap = true})
                            .node();
  return {manager, popup.dialog};
}

}  // namespace scenes
