/*
 * Builds two popups of the coin shop: the deposit, which shows a meter and can be bought, and the
 * free coins given for a video. Both are made the same way: the kit makes the popup, the dialog
 * component goes on its root, the visible parts go into its window, and the component gets
 * pointers to the parts it works with. Button taps are then bound to the component's methods, so
 * these functions only assemble and the components act.
 */
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "frame/dialog.h"
#include "scenes/shop/shop_screens.h"
#include "shop/coins/deposit_dialog.h"
#include "shop/coins/free_coin_dialog.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

namespace {
// Size of the meter's frame. The fill is derived from it, 16 less each way, so it lies 8 units
// inside on all sides: 424 by 40.
constexpr Vec2 kMeter{440, 56};
}  // namespace

// Stores the addresses of the success and failure dialogs, so AddPurchaseDialogs has to run first
// and its dialogs must live as long as this one.
DepositDialog& AddDepositDialog(Node& popups, const PurchaseDialogs& dialogs,
                                std::function<void()> applyUserData) {
  kit::Popup popup = kit::MakePopup(popups, "depositDialog", {.title = "deposit_title", .size = {600, 820}});
  auto& deposit = popup.root.Add<DepositDialog>();
  deposit.dialog = &popup.dialog;
  deposit.applyUserData = std::move(applyUserData);
  deposit.purchaseSuccessDialog = &dialogs.success;
  deposit.purchaseFailedDialog = &dialogs.failed;

  kit::Image(popup.window, "bank",
             {.sprite = "icon_deposit", .at = {0, 190}, .size = {190, 190}, .preserveAspect = true});
  // The component keeps the badge's node, not its image, so that switching it takes the label
  // along. It is left visible here.
  deposit.maxObject =
      &kit::Image(popup.window, "maxObject", {.sprite = "badge_label", .at = {110, 250}, .size = {120, 56}})
           .node();
  kit::Label(*deposit.maxObject, "label",
             {.text = "MAX",
              .size = {110, 50},
              .fontSize = theme::kBody,
              .weight = engine::Text::Weight::ExtraBold,
              .color = theme::kWhite});
  // Coin and number share a group, so the pair can be moved as one.
  Node& amount = kit::Group(popup.window, "amount", {0, 60}, {320, 70});
  kit::Image(amount, "coin",
             {.sprite = "icon_coin", .at = {-90, 0}, .size = {60, 60}, .preserveAspect = true});
  deposit.depositNumText = &kit::Label(amount, "depositNumText",
                                       {.text = "0",
                                        .at = {50, 0},
                                        .size = {200, 70},
                                        .fontSize = theme::kTitle,
                                        .weight = engine::Text::Weight::ExtraBold,
                                        .align = engine::Text::HAlign::Left});

  engine::Image& frame =
      kit::Image(popup.window, "depositMeterFrameImage",
                 {.sprite = "meter_frame_1", .at = {0, -20}, .size = kMeter, .sliced = true});
  deposit.depositMeterFrameImage = &frame;
  // The first sprite is the one the frame was just built with. Both are looked up now, so changing
  // the frame later needs no lookup by name.
  deposit.meterFrameSprites = {engine::sprites::Find("meter_frame_1"),
                               engine::sprites::Find("meter_frame_2")};
  engine::Image& fill = kit::Image(frame.node(), "depositMeterImage",
                                   {.sprite = "meter_fill", .size = {kMeter.x - 16, kMeter.y - 16}});
  // A filled image is cut off at a fraction of its width instead of being resized, so the bar's
  // art is not squeezed at low values.
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  deposit.depositMeterImage = &fill;
  // The number comes from the dialog's own constant, so the mark on the meter cannot drift from
  // the amount the code uses.
  kit::Label(frame.node(), "mark",
             {.text = std::to_string(DepositDialog::kPurchasableDeposit),
              .at = {0, -48},
              .size = {120, 36},
              .anchor = kit::kRight,
              .fontSize = theme::kSmall,
              .color = theme::kBrownSoft});

  deposit.explainText = &kit::Label(
      popup.window, "explainText",
      {.key = "111", .at = {0, -140}, .size = {520, 110}, .fontSize = theme::kSmall, .wrap = true});
  engine::Button& buy =
      kit::Button(popup.window, "purchaseButton",
                  {.label = "shop_unavailable", .at = {0, 90}, .size = {320, 100}, .anchor = kit::kBottom});
  // priceText is the button's own label, which starts out as "shop_unavailable". Writing a price
  // there replaces that text.
  deposit.purchaseButton = &buy;
  deposit.priceText = kit::ButtonLabel(buy);
  buy.onClick.Add(deposit, &DepositDialog::TapPurchase);
  engine::Image& filter =
      kit::Image(buy.node(), "buttonFilter",
                 {.sprite = "icon_lock", .at = {-130, 0}, .size = {44, 44}, .preserveAspect = true});
  // The lock is a child of the button and moves with it. The component gets its node, to switch it
  // apart from the button.
  deposit.buttonFilter = &filter.node();
  return deposit;
}

// Makes two popups, the offer and the notice that the coins have come. The offer's component holds
// both, so it can open the notice over itself.
FreeCoinDialog& AddFreeCoinDialog(Node& popups, std::function<void()> applyUserData) {
  kit::Popup popup = kit::MakePopup(popups, "freeCoinDialog", {.title = "free_coins", .size = {560, 660}});
  auto& offer = popup.root.Add<FreeCoinDialog>();
  offer.dialog = &popup.dialog;
  offer.applyUserData = std::move(applyUserData);
  kit::Image(popup.window, "coins",
             {.sprite = "image_coin_1", .at = {0, 120}, .size = {240, 200}, .preserveAspect = true});
  offer.limitNumText = &kit::Label(popup.window, "limitNumText",
                                   {.key = "138", .at = {0, -50}, .size = {480, 100}, .wrap = true});
  engine::Button& video = kit::Button(popup.window, "videoButton",
                                      {.label = "watch_video",
                                       .style = kit::ButtonStyle::Pink,
                                       .at = {0, 90},
                                       .size = {360, 100},
                                       .anchor = kit::kBottom});
  video.onClick.Add(offer, &FreeCoinDialog::TapVideoShowButton);
  offer.videoButton = &video;

  kit::Notice got =
      kit::MakeNotice(popups, "bonusGetDialog", {.title = "free_coins", .body = "free_coin_got"});
  // Drops whatever MakeNotice bound to the button, so that a tap runs CloseAll alone and not a
  // second handler as well.
  got.ok.onClick.RemoveAll();
  got.ok.onClick.Add(offer, &FreeCoinDialog::CloseAll);
  offer.bonusGetDialog = &got.popup.dialog;
  return offer;
}

}  // namespace scenes
