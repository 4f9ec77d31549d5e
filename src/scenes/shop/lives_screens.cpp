/*
 * Builds the popup that offers more lives and the two counters, for coins and for lives, that
 * screens show. The popup's component gets the texts it writes, the dialogs it may open and the
 * shop to work with. The counters are plain pills from the kit with a component on the text node,
 * which is told by itemType what to count. The lives counter also has a countdown with a component
 * of its own.
 */
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "frame/dialog.h"
#include "scenes/shop/shop_screens.h"
#include "shop/coins/diamond_text_set.h"
#include "shop/lives/life_dialog.h"
#include "shop/lives/life_timer.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

// gameShop is stored as it is passed, and openHomeShop is moved in; the pair are the dialog's two
// links to a shop. The success, failed and check dialogs are kept by address and must outlive this
// one.
LifeDialog& AddLifeDialog(Node& popups, const PurchaseDialogs& dialogs, ShopManager* gameShop,
                          std::function<void(ShopCategory, bool)> openHomeShop) {
  kit::Popup popup = kit::MakePopup(popups, "lifeDialog", {.title = "life_title", .size = {600, 760}});
  auto& life = popup.root.Add<LifeDialog>();
  life.dialog = &popup.dialog;
  life.shopManager = gameShop;
  life.openHomeShop = std::move(openHomeShop);
  life.purchaseSuccessDialog = &dialogs.success;
  life.purchaseFailedDialog = &dialogs.failed;
  life.purchaseCheckDialog = &dialogs.check;

  engine::Image& heart =
      kit::Image(popup.window, "heart",
                 {.sprite = "icon_life_1", .at = {0, 170}, .size = {150, 150}, .preserveAspect = true});
  kit::Label(heart.node(), "count",
             {.text = "0",
              .size = {100, 70},
              .fontSize = theme::kTitle,
              .weight = engine::Text::Weight::ExtraBold,
              .color = theme::kWhite,
              .outline = theme::kPinkDark,
              .outlineWidth = 2.5f});
  kit::Label(popup.window, "nextLife",
             {.key = "life_next", .at = {0, 50}, .size = {480, 48}, .color = theme::kBrownSoft});
  // The time drawn here is just the starting text; the component holds the label to write the real
  // one.
  life.lifeRecoveryTimeLeft = &kit::Label(popup.window, "lifeRecoveryTimeLeft",
                                          {.text = "30:00",
                                           .at = {0, -6},
                                           .size = {300, 64},
                                           .fontSize = theme::kTitle,
                                           .weight = engine::Text::Weight::ExtraBold});
  kit::Label(popup.window, "refill",
             {.key = "life_refill", .at = {0, -90}, .size = {480, 44}, .fontSize = theme::kSmall});
  engine::Button& buy =
      kit::Button(popup.window, "purchaseButton",
                  {.text = "100", .style = kit::ButtonStyle::Price, .at = {0, -160}, .size = {300, 92}});
  // Points at the label inside the button, so the "100" is a first value that the component can
  // overwrite.
  life.priceText = kit::ButtonLabel(buy);
  buy.onClick.Add(life, &LifeDialog::TapLifePurchaseButton);
  // Placed from the bottom edge, while the purchase button is placed from the middle. In a window
  // 760 high this one spans 32 to 128 from the bottom and the other 174 to 266; a lower window
  // brings them together.
  kit::Button(popup.window, "videoButton",
              {.label = "life_video",
               .style = kit::ButtonStyle::Pink,
               .at = {0, 80},
               .size = {420, 96},
               .anchor = kit::kBottom})
      .onClick.Add(life, &LifeDialog::MovieShow);
  return life;
}

// The coin and life counters use the same component, so itemType has to be set or the text may
// count the wrong thing. The pill is made without a plus button, so pill.plus is not assigned.
kit::CounterPill AddCoinCounter(Node& parent, Vec2 at, Vec2 anchor) {
  kit::CounterPill pill =
      kit::MakeCounterPill(parent, "coinCounter", "icon_coin", at, {300, 70}, false, anchor);
  auto& counter = pill.value.node().Add<DiamondTextSet>();
  counter.itemType = DiamondTextSet::ItemType::Coin;
  counter.uILabel = &pill.value;
  return pill;
}

kit::CounterPill AddLifeCounter(Node& parent, Vec2 at, Vec2 anchor) {
  kit::CounterPill pill =
      kit::MakeCounterPill(parent, "lifeCounter", "icon_life_1", at, {300, 70}, false, anchor);
  // The count on the left half, the countdown on the right.
  pill.value.node().rect().SetAnchoredPosition({-20, 1});
  // MakeCounterPill gave the value nearly the whole pill, about 220 units. Cut to 70 and centred
  // at -20 it spans -55 to 15 from the pill's middle, and the countdown spans 20 to 140, which
  // leaves 5 between them.
  pill.value.node().rect().SetSizeDelta({70, 56});
  auto& counter = pill.value.node().Add<DiamondTextSet>();
  counter.itemType = DiamondTextSet::ItemType::Life;
  counter.uILabel = &pill.value;
  engine::Text& time = kit::Label(pill.node, "lifeRecoveryTimeText",
                                  {.text = LifeTimer::kFull,
                                   .at = {-70, 1},
                                   .size = {120, 56},
                                   .anchor = kit::kRight,
                                   .fontSize = theme::kBody,
                                   .weight = engine::Text::Weight::Bold});
  // The timer sits on the very node whose text it writes, so the two go away together.
  time.node().Add<LifeTimer>().lifeRecoveryTimeText = &time;
  return pill;
}

}  // namespace scenes
