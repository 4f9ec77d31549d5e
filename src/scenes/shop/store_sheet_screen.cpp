/*
 * Builds the node tree of the purchase sheet and hands its parts to a StoreSheet component on the
 * root. The component shares that node with a canvas of its own, gets pointers to the canvas and
 * to the title and price labels, and receives the Cancel and Confirm clicks. The canvas starts
 * disabled, so building the sheet does not show it, and the caller gets the component back to work
 * with.
 */
#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "scenes/shop/shop_screens.h"
#include "shop/purchase/store_sheet.h"

namespace scenes {

namespace {
// Over the busy overlay that a purchase shows, under the ad screens and the tap effect.
constexpr int kSheetOrder = 960;
// The panel hangs 40 below the bottom edge of its parent, so 520 of the 560 units of height are in
// view.
constexpr engine::Vec2 kSheet{720, 560};
}  // namespace

StoreSheet& AddStoreSheet(engine::Node& parent) {
  namespace theme = kit::theme;
  engine::Node& root = kit::Fill(parent, "storeSheet");
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kSheetOrder);
  canvas.SetEnabled(false);
  // Added before the labels and buttons, because they are stored in it or bound to it.
  auto& sheet = root.Add<StoreSheet>();
  sheet.canvas = &canvas;
  // Stretched over the root and taking raycasts, so that taps beside the panel land here and not
  // on the screen below.
  kit::Image(root, "dim", {.color = theme::kShade.WithAlpha(0.6f), .raycast = true}).node().rect().Stretch();
  engine::Image& panel = kit::Image(root, "panel",
                                    {.sprite = "panel_popup",
                                     .at = {0, -40},
                                     .size = kSheet,
                                     .anchor = kit::kBottom,
                                     .pivot = kit::kBottom,
                                     .sliced = true,
                                     .raycast = true});
  engine::Node& p = panel.node();
  kit::Label(p, "heading",
             {.key = "store_sheet_title",
              .at = {0, -60},
              .size = {600, 56},
              .anchor = kit::kTop,
              .fontSize = theme::kHeading,
              .weight = engine::Text::Weight::ExtraBold});
  // Unlike the heading, the title and the price get neither key nor text here; they start empty
  // and are filled through these pointers.
  sheet.titleText = &kit::Label(
      p, "titleText",
      {.at = {0, -140}, .size = {600, 56}, .anchor = kit::kTop, .weight = engine::Text::Weight::Bold});
  sheet.priceText = &kit::Label(p, "priceText",
                                {.at = {0, -210},
                                 .size = {400, 70},
                                 .anchor = kit::kTop,
                                 .fontSize = theme::kTitle,
                                 .weight = engine::Text::Weight::ExtraBold,
                                 .color = theme::kPinkDark});
  kit::Label(p, "note",
             {.key = "store_sheet_note",
              .at = {0, -300},
              .size = {600, 80},
              .anchor = kit::kTop,
              .fontSize = theme::kSmall,
              .color = theme::kBrownSoft,
              .wrap = true});
  kit::Button(p, "cancelButton",
              {.label = "cancel",
               .style = kit::ButtonStyle::Secondary,
               .at = {-150, 100},
               .size = {260, 92},
               .anchor = kit::kBottom})
      .onClick.Add(sheet, &StoreSheet::Cancel);
  kit::Button(p, "confirmButton",
              {.label = "shop_buy", .at = {150, 100}, .size = {260, 96}, .anchor = kit::kBottom})
      .onClick.Add(sheet, &StoreSheet::Confirm);
  return sheet;
}

}  // namespace scenes
