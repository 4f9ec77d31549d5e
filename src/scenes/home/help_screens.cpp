/*
 * Builds the Help tab's page and the popups it opens, and ties its menu rows to them. The settings
 * popup is assembled here from rows and on-off switches, while the question list and the two
 * contact forms come from AddFaqDialog and AddContactForm. The popups are made before the menu,
 * because a row's click handler is bound to an object that already exists. Components receive
 * pointers to the texts and pictures made for them, so those nodes have to live as long as the
 * components. The takeover row is handed back with no handler, for the caller to connect.
 */
#include <string>

#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "frame/dialog.h"
#include "home/scene/home_scene_manager.h"
#include "home/support/contact_manager.h"
#include "home/support/faq_manager.h"
#include "home/support/setting_dialog.h"
#include "scenes/home/home_screens.h"
#include "scenes/home/support_dialogs.h"
#include "scenes/kit/kit.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;

namespace {

constexpr float kRowWidth = 560;
// AddHelpTab derives the step between rows from this height, so a taller row pushes the later ones
// down by itself.
constexpr float kRowHeight = 104;

// A row of the Help tab: an icon, the screen's name, an arrow.
engine::Button& MenuRow(Node& parent, const char* name, const char* icon, const char* label, float y) {
  engine::Button& row = kit::Button(parent, name,
                                    {.style = kit::ButtonStyle::Secondary,
                                     .at = {0, y},
                                     .size = {kRowWidth, kRowHeight},
                                     .anchor = kit::kTop});
  // Everything visible goes under the button's "face" child rather than the button's own node. The
  // result of Find is dereferenced at once, so kit::Button has to create a child of that name for
  // this style.
  Node& face = *row.node().Find("face");
  kit::Image(face, "icon",
             {.sprite = icon,
              .at = {52, 0},
              .size = {56, 56},
              .anchor = kit::kLeft,
              .color = theme::kBrownSoft,
              .preserveAspect = true});
  // The left pivot makes x the label's left edge: it runs from 100 to 100 + (560 - 180) = 480,
  // which keeps the last 80 units of the row for the arrow.
  kit::Label(face, "label",
             {.key = label,
              .at = {100, 2},
              .size = {kRowWidth - 180, 60},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kHeading - 4,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
  // The arrow is literal text, not a localization key, as it is the same in each language.
  kit::Label(face, "arrow",
             {.text = "›",
              .at = {-40, 2},
              .size = {40, 60},
              .anchor = kit::kRight,
              .fontSize = theme::kTitle,
              .color = theme::kBrownSoft});
  return row;
}

// One row of the settings: its name on the left, its control on the right.
Node& SettingRow(Node& window, const char* name, const char* label, float y) {
  Node& row = kit::Group(window, name, {0, y}, {520, 88}, kit::kTop);
  kit::Image(row, "back", {.sprite = "panel_row", .size = {520, 88}, .sliced = true});
  // The name takes 28 to 278 of the row's 520 units. The rest belongs to the control, which the
  // caller adds to the returned row.
  kit::Label(row, "label",
             {.key = label,
              .at = {28, 0},
              .size = {250, 56},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
  return row;
}

// An on-off switch as the settings show it: a button over two pictures, the first for on.
SettingDialog::Switch SwitchPair(Node& row, engine::Button*& button) {
  // The button goes back through the reference parameter because the return value is already taken
  // by the two pictures. The caller's pointer is overwritten on each call.
  button = &kit::Button(
      row, "switch",
      {.style = kit::ButtonStyle::Icon, .at = {-86, 0}, .size = {124, 64}, .anchor = kit::kRight});
  Node& face = *button->node().Find("face");
  Node& on = kit::Image(face, "on", {.sprite = "toggle_on", .size = {124, 64}}).node();
  Node& off = kit::Image(face, "off", {.sprite = "toggle_off", .size = {124, 64}}).node();
  // The order matters: the first pointer is the picture for on, the second for off. Both nodes are
  // still active here and lie at the same place, so showing the right one is left to whoever holds
  // the pair.
  return {&on, &off};
}

SettingDialog& AddSettingDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "settingDialog", {.title = "help_settings", .size = {600, 660}});
  auto& settings = popup.root.Add<SettingDialog>();
  // The local popup ends with this function while the pointer stays in use, so popup.dialog has to
  // refer to the component in the scene, not to a copy inside the Popup.
  settings.dialog = &popup.dialog;
  engine::Button* button = nullptr;

  // Rows are 100 units apart and 88 high, which leaves gaps of 12. A further row would go at -650,
  // too low for the 660-unit window, so the window has to grow with it.
  Node& bgm = SettingRow(popup.window, "bgmRow", "settings_bgm", -150);
  settings.BGMSwitch = SwitchPair(bgm, button);
  // One button variable serves all three switches, so each handler is added before the next
  // SwitchPair call replaces the pointer. Bound later, all the handlers would land on the notice
  // switch.
  button->onClick.Add(settings, &SettingDialog::TapBGM);
  Node& se = SettingRow(popup.window, "seRow", "settings_se", -250);
  settings.SESwitch = SwitchPair(se, button);
  button->onClick.Add(settings, &SettingDialog::TapSE);
  Node& notice = SettingRow(popup.window, "noticeRow", "settings_notice", -350);
  settings.NotificationSwitch = SwitchPair(notice, button);
  button->onClick.Add(settings, &SettingDialog::TapNotification);

  Node& language = SettingRow(popup.window, "languageRow", "settings_language", -450);
  kit::Button(language, "languageButton",
              {.label = "settings_language_name",
               .style = kit::ButtonStyle::Secondary,
               .at = {-112, 0},
               .size = {200, 72},
               .anchor = kit::kRight,
               .fontSize = theme::kBody})
      .onClick.Add(settings, &SettingDialog::TapLanguage);
  Node& tile = SettingRow(popup.window, "tileRow", "settings_tile", -550);
  // This button starts with a blank text instead of a key because its wording depends on the
  // chosen design. Its label is handed to the settings as tileDesignText, whereas the language
  // button above keeps a fixed key.
  engine::Button& design = kit::Button(tile, "tileDesignButton",
                                       {.text = " ",
                                        .style = kit::ButtonStyle::Secondary,
                                        .at = {-112, 0},
                                        .size = {200, 72},
                                        .anchor = kit::kRight,
                                        .fontSize = theme::kBody});
  settings.tileDesignText = kit::ButtonLabel(design);
  design.onClick.Add(settings, &SettingDialog::TapTileDesign);
  return settings;
}

// One line of who the player is: its heading, and the value the help tab fills in.
engine::Text& IdentityLine(Node& identity, const char* headingName, const char* heading, const char* name,
                           float y) {
  kit::Label(identity, headingName,
             {.key = heading,
              .at = {0, y},
              .size = {200, 40},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kSmall,
              .color = theme::kBrownSoft,
              .align = engine::Text::HAlign::Left});
  // The value starts at 210, ten units after the 200-unit heading, and ends at 550 of the group's
  // 560. The dash stands until a value is written.
  return kit::Label(identity, name,
                    {.text = "-",
                     .at = {210, y},
                     .size = {340, 40},
                     .anchor = kit::kLeft,
                     .pivot = kit::kLeft,
                     .fontSize = theme::kSmall,
                     .weight = engine::Text::Weight::Bold,
                     .align = engine::Text::HAlign::Left});
}

}  // namespace

HelpTab AddHelpTab(Node& screens, Node& popups) {
  kit::Page page = kit::MakePage(screens, "helpTab", {.opaque = true});
  Node& window = page.window;
  auto& help = page.root.Add<HelpManager>();
  help.helpDialog = &page.dialog;

  kit::Label(window, "title",
             {.key = "help_tab_title",
              .at = {40, -64},
              .size = {400, 64},
              .anchor = kit::kTopLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kTitle,
              .weight = engine::Text::Weight::ExtraBold,
              .align = engine::Text::HAlign::Left});

  FAQManager& faq = AddFaqDialog(popups);
  // Both forms come from one builder but are separate ContactManager objects with their own
  // popups. The flag and the node name set them apart, so each row below must be bound to its own
  // one.
  ContactManager& contact = AddContactForm(popups, "contactDialog", true);
  ContactManager& feedback = AddContactForm(popups, "feedbackDialog", false);
  SettingDialog& settings = AddSettingDialog(popups);

  // Each later row lowers y by 104 + 24 = 128 inside its own call, giving -180, -308, -436, -564
  // and -692. The calls therefore depend on their order, and removing one moves up the rows after
  // it.
  float y = -180;
  MenuRow(window, "faqButton", "icon_book", "help_faq", y).onClick.Add(faq, &FAQManager::Open);
  MenuRow(window, "contactButton", "icon_mail", "47", y -= kRowHeight + 24)
      .onClick.Add(contact, &ContactManager::Open);
  MenuRow(window, "feedbackButton", "icon_heart_small", "46", y -= kRowHeight + 24)
      .onClick.Add(feedback, &ContactManager::Open);
  MenuRow(window, "settingButton", "icon_settings", "help_settings", y -= kRowHeight + 24)
      .onClick.Add(settings, &SettingDialog::Open);
  engine::Button& takeover =
      MenuRow(window, "takeoverButton", "icon_lock", "help_takeover", y -= kRowHeight + 24);

  // Who the player is, for support: the public id and the version.
  Node& identity = kit::Group(window, "identity", {0, kTabBarHeight + 90}, {560, 100}, kit::kBottom);
  // The lines sit 24 above and below the group's middle; at 40 high they stay 8 units apart.
  help.publicIdText = &IdentityLine(identity, "idHeading", "help_user_id", "publicIdText", 24);
  help.versionText = &IdentityLine(identity, "versionHeading", "help_version", "versionText", -24);
  return {help, takeover};
}

}  // namespace scenes
