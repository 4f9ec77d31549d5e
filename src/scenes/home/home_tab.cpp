/*
 * Builds two parts of the home scenes: the Home tab's page and the tab bar along the bottom.
 * AddHomeTab creates a HomeManager on the page and fills its fields with the images, texts and
 * effects built here, while AddTabBar fills a HomeSceneManager that the caller has made. Both
 * return references to their buttons, so that the scene's builder can connect the taps that need
 * other dialogs or that differ in the guided twin. Highlights and badges are built hidden and wait
 * for the holder of their node to show them.
 */
#include <array>
#include <string>

#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "frame/dialog.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_screens.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kSideButton = 124;
constexpr float kSideX = 84;         // the side buttons' centres from the screen's edges
// Row n lies at kFirstRowY - n * kRowStep, so the three rows are at -196, -368 and -540. Buttons
// of 124 units leave gaps of 48, and the pill under a button takes 16 of those.
constexpr float kFirstRowY = -196;   // the first side button's centre from the top
constexpr float kRowStep = 172;      // between the side buttons
constexpr float kPlayButtonY = 250;  // the play button's centre above the bottom
constexpr float kPulse = 1.2f;       // seconds of one beat of a highlight
// Rest and beat add up to the peak: scale 0.85 + 0.25 = 1.1 and alpha 0.55 + 0.45 = 1. Raise one
// fade and the other has to drop, or the sum passes full opacity.
constexpr kit::Sway kRestGlow{.scale = {0.85f, 0.85f}, .fade = 0.55f};
constexpr kit::Sway kBeat{.scale = {0.25f, 0.25f}, .fade = 0.45f};  // from rest to the beat's peak

// A soft glow behind a button that beats while what it marks is ready.
Node& Highlight(Node& button, const char* name) {
  // At 1.7 times the button's side the glow is about 211 units wide, so even at its rest scale of
  // 0.85 (about 179) it shows around the 124-unit button.
  engine::Image& glow = kit::Image(
      button, name,
      {.sprite = "sparkle_glow", .size = {kSideButton * 1.7f, kSideButton * 1.7f}, .color = theme::kGold});
  // The glow is added after the button's own parts and would be drawn over the face and icon if it
  // stayed last.
  glow.node().SetAsFirstSibling();
  // It beats between its rest pose and a larger, brighter one.
  glow.node().rect().SetLocalScale(kRestGlow.scale);
  kit::Swaying(glow.node(), kPulse, {.scale = kBeat.scale, .fade = kBeat.fade});
  // This has to follow kit::Swaying: no CanvasGroup is added in this function, and the result of
  // Get is used unchecked.
  glow.node().Get<engine::CanvasGroup>()->SetAlpha(kRestGlow.fade);
  glow.node().SetActive(false);
  return glow.node();
}

// The count under a side button.
engine::Text& Caption(Node& button, const char* name) {
  // The pill's centre is 4 units above the button's lower edge, so with a height of 40 it hangs 16
  // units below. The pill's node takes the suffix; the text keeps the plain name.
  engine::Image& pill = kit::Image(button, std::string(name) + "Pill",
                                   {.sprite = "badge_label",
                                    .at = {0, -kSideButton / 2 + 4},
                                    .size = {104, 40},
                                    .color = theme::kBrown.WithAlpha(0.85f),
                                    .sliced = true});
  return kit::Label(pill.node(), name,
                    {.text = "0/0",
                     .size = {96, 36},
                     .fontSize = theme::kSmall,
                     .weight = engine::Text::Weight::ExtraBold,
                     .color = theme::kWhite});
}

// Connects no tap; the caller does that. The position counts from the given anchor, so the right
// column passes a negative x.
engine::Button& SideButton(Node& parent, const char* name, const char* icon, Vec2 at, Vec2 anchor) {
  return kit::Button(parent, name,
                     {.style = kit::ButtonStyle::Round,
                      .icon = icon,
                      .at = at,
                      .size = {kSideButton, kSideButton},
                      .anchor = anchor});
}

}  // namespace

HomeTab AddHomeTab(Node& screens) {
  kit::Page page = kit::MakePage(screens, "homeTab", {.open = true});
  // The manager sits on the page's root, while the widgets go under its window. The window is what
  // the caller gets as HomeTab::page.
  auto& home = page.root.Add<HomeManager>();
  home.homeDialog = &page.dialog;
  home.atlas = engine::sprites::Atlas("home");
  home.storyAtlas = engine::sprites::Atlas("story");
  Node& tab = page.window;

  // The garden fills the screen behind everything; the Home tab sizes it.
  home.backGroundImage =
      &kit::Image(tab, "backGroundImage", {.sprite = "bg_01", .size = HomeManager::screenSize});

  // Lives with their countdown and coins, each with a plus that opens the shop on its section.
  kit::CounterPill life = AddLifeCounter(tab, {24 + 170, -56}, kit::kTopLeft);
  // The 170 in the position above is half of this width and puts the pill's left edge 24 units
  // from the screen's edge. Change the two together.
  life.node.rect().SetSizeDelta({340, 70});
  engine::Button& lifePlus = kit::Button(
      life.node, "plusButton", {.style = kit::ButtonStyle::Plus, .at = {-30, 0}, .anchor = kit::kRight});
  // The countdown is found by its node name inside the finished counter; without such a node the
  // counter keeps its own layout.
  if (Node* time = life.node.Find("lifeRecoveryTimeText")) time->rect().SetAnchoredPosition({-112, 1});
  kit::CounterPill coin = AddCoinCounter(tab, {-24 - 150, -56}, kit::kTopRight);
  coin.value.node().rect().SetAnchoredPosition({0, 1});
  coin.value.node().rect().SetSizeDelta({150, 56});
  engine::Button& coinPlus = kit::Button(
      coin.node, "plusButton", {.style = kit::ButtonStyle::Plus, .at = {-30, 0}, .anchor = kit::kRight});

  // Left: the chest, the coin deposit, free coins. Right: the story, the presents.
  engine::Button& chest =
      SideButton(tab, "treasureChestButton", "image_chest_close", {kSideX, kFirstRowY}, kit::kTopLeft);
  home.treasureChestButton = &chest.node();
  home.treasureEffect = &Highlight(chest.node(), "treasureEffect");
  home.treasureProgressText = &Caption(chest.node(), "treasureProgressText");
  // The chest and the deposit need nothing but the manager, so their taps are connected here. The
  // story, play, free-coin, present and plus buttons are left to the code that receives the
  // HomeTab.
  chest.onClick.Add(home, &HomeManager::TapTreasureChestButton);

  engine::Button& deposit =
      SideButton(tab, "depositButton", "icon_deposit", {kSideX, kFirstRowY - kRowStep}, kit::kTopLeft);
  home.depositEffect = &Highlight(deposit.node(), "depositEffect");
  home.depositNumText = &Caption(deposit.node(), "depositNumText");
  deposit.onClick.Add(home, &HomeManager::TapDepositButton);

  engine::Button& freeCoin =
      SideButton(tab, "freeCoinButton", "image_coin_2", {kSideX, kFirstRowY - 2 * kRowStep}, kit::kTopLeft);
  home.freeCoinButton = &freeCoin.node();
  // Same place and size as a Caption pill, but the text is fixed, so the manager gets no reference
  // to it.
  engine::Image& freeMark = kit::Image(freeCoin.node(), "freeMark",
                                       {.sprite = "badge_label",
                                        .at = {0, -kSideButton / 2 + 4},
                                        .size = {104, 40},
                                        .color = theme::kPink,
                                        .sliced = true});
  kit::Label(freeMark.node(), "free",
             {.key = "home_free_coins",
              .size = {96, 36},
              .fontSize = theme::kSmall,
              .weight = engine::Text::Weight::ExtraBold,
              .color = theme::kWhite});

  engine::Button& story = SideButton(tab, "storyButton", "", {-kSideX, kFirstRowY}, kit::kTopRight);
  home.storyButton = &story.node();
  home.storyEffect = &Highlight(story.node(), "storyEffect");
  // The icon is a separate image on the button's face, so that the manager can hold it. The face
  // must exist under that name, because the result of Find is used unchecked.
  home.storyIcon = &kit::Image(*story.node().Find("face"), "storyIcon",
                               {.sprite = "icon_sprite03",
                                .size = {kSideButton * 0.66f, kSideButton * 0.66f},
                                .preserveAspect = true});
  home.storyProgressText = &Caption(story.node(), "storyProgressText");

  engine::Button& present =
      SideButton(tab, "presentButton", "image_present", {-kSideX, kFirstRowY - kRowStep}, kit::kTopRight);
  kit::Badge presentBadge = kit::MakeBadge(present.node(), "presentBadge", {-10, -10});
  // The count is switched off on its own, so that activating the badge later shows a plain mark
  // without a number.
  presentBadge.count.node().SetActive(false);
  presentBadge.node.SetActive(false);

  // The big green button starts the next stage.
  engine::Button& play = kit::Button(tab, "playButton",
                                     {.text = "Level 1",
                                      .at = {0, kPlayButtonY},
                                      .size = {440, 128},
                                      .anchor = kit::kBottom,
                                      .fontSize = 54});
  home.stageNumText = kit::ButtonLabel(play);

  // The values follow the field order of HomeTab. Several neighbours have the same type, so two
  // swapped buttons would still compile and only misroute taps.
  return {home, tab,   life.node, coin.node, lifePlus, coinPlus,
          play, story, deposit,   freeCoin,  present,  presentBadge.node};
}

}  // namespace scenes

namespace scenes {

// One index runs through entries, buttonImages, buttonLabels and buttons: 0 home, 1 shop, 2 chat,
// 3 help. The fixed indices after the loop depend on it, so a new order must change them too.
TabBar AddTabBar(Node& parent, HomeSceneManager& tabs) {
  engine::Image& bar = kit::Image(parent, "tabBar",
                                  {.sprite = "tab_bar",
                                   .at = {0, kTabBarHeight / 2},
                                   .size = {720, kTabBarHeight},
                                   .anchor = kit::kBottom,
                                   .raycast = true});
  // With anchors on the parent's left and right edges, the width becomes relative: a size delta of
  // 0 means full width, and the 720 given above no longer counts.
  bar.node().rect().SetAnchors({0, 0}, {1, 0});
  bar.node().rect().SetSizeDelta({0, kTabBarHeight});
  struct Entry {
    const char* name;
    const char* sprite;
    const char* label;
  };
  // Home starts with its "on" picture because its page is the one built open.
  const Entry entries[] = {{"homeButton", "bt_home_on", "home_tab_home"},
                           {"shopButton", "bt_shop_off", "home_tab_shop"},
                           {"chatButton", "bt_sns_off", "home_tab_sns"},
                           {"helpButton", "bt_help_off", "home_tab_help"}};
  constexpr float kWidth = 720.0f / 4;
  std::array<engine::Button*, 4> buttons{};
  for (std::size_t i = 0; i < 4; ++i) {
    const Entry& e = entries[i];
    // The centres come out at -270, -90, 90 and 270: for i = 0, 180 * 0.5 - 360 = -270. The
    // buttons keep to the middle 720 units even when the bar is wider.
    engine::Button& button = kit::Button(bar.node(), e.name,
                                         {.style = kit::ButtonStyle::Icon,
                                          .at = {kWidth * (static_cast<float>(i) + 0.5f) - 360, 6},
                                          .size = {kWidth - 12, kTabBarHeight - 16}});
    Node& face = *button.node().Find("face");
    tabs.buttonImages[i] = &kit::Image(
        face, "image", {.sprite = e.sprite, .at = {0, 0}, .size = {150, 140}, .preserveAspect = true});
    tabs.buttonLabels[i] = &kit::Label(face, "label",
                                       {.key = e.label,
                                        .at = {0, -38},
                                        .size = {140, 34},
                                        .fontSize = theme::kSmall,
                                        .weight = engine::Text::Weight::ExtraBold,
                                        .color = theme::kBrownSoft});
    buttons[i] = &button;
  }
  tabs.labelOnColor = theme::kWhite;
  tabs.labelOffColor = theme::kBrownSoft;
  tabs.homeButton = buttons[0];
  tabs.shopButton = buttons[1];
  tabs.chatButton = buttons[2];
  tabs.helpButton = buttons[3];
  // The same image as entry 2 of the list, not a second one.
  tabs.snsButtonImage = tabs.buttonImages[2];
  tabs.atlas = engine::sprites::Atlas("home");
  // Shop and Help act alike in both home scenes. Home and SNS are left unconnected, because the
  // guided twin sends their taps to the guide instead.
  buttons[1]->onClick.Add(tabs, &HomeSceneManager::TapShopButton);
  buttons[3]->onClick.Add(tabs, &HomeSceneManager::TapHelpButton);
  // Unread notices: a mark as on the notices sub-tab, not a count.
  kit::Badge badge = kit::MakeBadge(buttons[2]->node(), "snsBadge", {-34, -14});
  badge.count.SetText("!");
  badge.node.SetActive(false);
  return {*buttons[0], *buttons[1], *buttons[2], *buttons[3], badge.node};
}

}  // namespace scenes
