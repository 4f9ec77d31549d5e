#include <string>

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "frame/dialog.h"
#include "home/scene/home_scene_manager.h"
#include "home/support/contact_manager.h"
#include "home/support/faq_manager.h"
#include "home/support/setting_dialog.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/kit.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kTabFade = 0.2f;
constexpr float kRowWidth = 560;
constexpr float kRowHeight = 104;

// A row of the Help tab: an icon, the screen's name, an arrow.
engine::Button& MenuRow(Node& parent, const char* name, const char* icon, const char* label, float y) {
  engine::Button& row = kit::Button(parent, name,
                                    {.style = kit::ButtonStyle::Secondary,
                                     .at = {0, y},
                                     .size = {kRowWidth, kRowHeight},
                                     .anchor = kit::kTop});
  Node& face = *row.node().Find("face");
  kit::Image(face, "icon",
             {.sprite = icon,
              .at = {52, 0},
              .size = {56, 56},
              .anchor = kit::kLeft,
              .color = theme::kBrownSoft,
              .preserveAspect = true});
  kit::Label(face, "label",
             {.key = label,
              .at = {100, 2},
              .size = {kRowWidth - 180, 60},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kHeading - 4,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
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
  button = &kit::Button(
      row, "switch",
      {.style = kit::ButtonStyle::Icon, .at = {-86, 0}, .size = {124, 64}, .anchor = kit::kRight});
  Node& face = *button->node().Find("face");
  Node& on = kit::Image(face, "on", {.sprite = "toggle_on", .size = {124, 64}}).node();
  Node& off = kit::Image(face, "off", {.sprite = "toggle_off", .size = {124, 64}}).node();
  return {&on, &off};
}

SettingDialog& AddSettingDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "settingDialog", {.title = "help_settings", .size = {600, 660}});
  auto& settings = popup.root.Add<SettingDialog>();
  settings.dialog = &popup.dialog;
  engine::Button* button = nullptr;

  Node& bgm = SettingRow(popup.window, "bgmRow", "settings_bgm", -150);
  settings.BGMSwitch = SwitchPair(bgm, button);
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

// The arrow of a row: a chevron turned to point down inside a holder that the row flips upward
// while it is open.
engine::Image& Arrow(Node& face, Vec2 at, float side, engine::Color color) {
  engine::Image& holder =
      kit::Image(face, "arrowImage",
                 {.at = at, .size = {side, side}, .anchor = kit::kRight, .color = engine::Color::Clear()});
  engine::Image& chevron =
      kit::Image(holder.node(), "chevron", {.sprite = "icon_back", .size = {side, side}, .color = color});
  chevron.node().rect().SetLocalRotation(90);
  return holder;
}

// A group of questions and one question, as the FAQ list copies them.
Node& QuestionRow(Node& parent) {
  Node& row = parent.AddChild("question");
  row.rect().SetSize({kRowWidth - 40, 80});
  auto& layout = row.Add<engine::VerticalLayoutGroup>();
  layout.SetPadding({24, 24, 8, 12});
  layout.SetSpacing(6);
  layout.SetChildControlWidth(true);
  layout.SetChildControlHeight(true);
  layout.SetChildForceExpandHeight(false);
  row.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  auto& item = row.Add<FAQItemChild>();
  engine::Button& head =
      kit::Button(row, "head", {.style = kit::ButtonStyle::Icon, .size = {kRowWidth - 88, 64}});
  head.node().Add<engine::LayoutElement>().SetPreferredHeight(64);
  Node& face = *head.node().Find("face");
  kit::Image(face, "back", {.sprite = "panel_row", .sliced = true}).node().rect().Stretch();
  item.titleText = &kit::Label(face, "titleText",
                               {.at = {20, 0},
                                .size = {kRowWidth - 170, 56},
                                .anchor = kit::kLeft,
                                .pivot = kit::kLeft,
                                .fontSize = theme::kBody - 2,
                                .weight = engine::Text::Weight::Bold,
                                .align = engine::Text::HAlign::Left});
  item.arrowImage = &Arrow(face, {-34, 0}, 32, theme::kBrownSoft);
  head.onClick.Add(item, &FAQItemChild::OpenButton);
  item.detailText = &kit::Label(row, "detailText",
                                {.size = {kRowWidth - 88, 40},
                                 .fontSize = theme::kSmall + 2,
                                 .color = theme::kBrownSoft,
                                 .align = engine::Text::HAlign::Left,
                                 .valign = engine::Text::VAlign::Top,
                                 .wrap = true});
  item.detailText->SetBestFit(false);
  return row;
}

Node& GroupRow(Node& parent) {
  Node& row = parent.AddChild("group");
  row.rect().SetSize({kRowWidth, 96});
  auto& layout = row.Add<engine::VerticalLayoutGroup>();
  layout.SetSpacing(8);
  layout.SetChildControlWidth(true);
  layout.SetChildControlHeight(true);
  layout.SetChildForceExpandHeight(false);
  row.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  auto& item = row.Add<FAQItem>();
  engine::Button& head = kit::Button(row, "head", {.style = kit::ButtonStyle::Icon, .size = {kRowWidth, 88}});
  head.node().Add<engine::LayoutElement>().SetPreferredHeight(88);
  Node& face = *head.node().Find("face");
  kit::Image(face, "back", {.sprite = "panel_card", .sliced = true}).node().rect().Stretch();
  item.titleText = &kit::Label(face, "titleText",
                               {.at = {28, 0},
                                .size = {kRowWidth - 120, 60},
                                .anchor = kit::kLeft,
                                .pivot = kit::kLeft,
                                .fontSize = theme::kHeading - 6,
                                .weight = engine::Text::Weight::ExtraBold,
                                .align = engine::Text::HAlign::Left});
  item.arrowImage = &Arrow(face, {-40, 0}, 36, theme::kPink);
  head.onClick.Add(item, &FAQItem::OpenButton);
  Node& question = QuestionRow(row);
  question.SetBuilder(QuestionRow);
  question.SetActive(false);
  item.faqItemChild = question.Get<FAQItemChild>();
  return row;
}

FAQManager& AddFaqDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "faqDialog", {.title = "help_faq", .size = {660, 1060}});
  auto& faq = popup.root.Add<FAQManager>();
  faq.dialog = &popup.dialog;
  kit::List list = kit::MakeList(
      popup.window, "faqList", {.at = {0, -50}, .size = {620, 900}, .spacing = 12, .padding = 10}, GroupRow);
  faq.scrollRect = &list.scroll;
  faq.faqItem = list.rowTemplate->Get<FAQItem>();
  return faq;
}

// The topic list of the contact form, with a mark on the topic chosen; the dropdown copies its
// item once per topic.
constexpr float kTopicRow = 76;
constexpr int kTopicRows = 5;
constexpr float kTopicWidth = 560;

Node& TopicItem(Node& content) {
  engine::Image& item = kit::Image(content, "item",
                                   {.sprite = "panel_row",
                                    .at = {0, -8},
                                    .size = {kTopicWidth - 16, kTopicRow},
                                    .anchor = kit::kTop,
                                    .pivot = kit::kTop,
                                    .sliced = true,
                                    .raycast = true});
  kit::Label(item.node(), "label",
             {.at = {24, 0},
              .size = {kTopicWidth - 120, kTopicRow - 8},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .align = engine::Text::HAlign::Left});
  auto& mark = item.node().Add<ContactDropdownNode>();
  mark.lineImage =
      &kit::Image(item.node(), "lineImage",
                  {.sprite = "badge_check", .at = {-40, 0}, .size = {40, 40}, .anchor = kit::kRight});
  mark.lineImage->node().SetActive(false);
  auto& toggle = item.node().Add<engine::Toggle>();
  toggle.SetTargetGraphic(&item);
  return item.node();
}

Node& TopicList(Node& under) {
  float height = kTopicRow * kTopicRows + 16;
  engine::Image& back = kit::Image(under, "template",
                                   {.sprite = "panel_card",
                                    .at = {0, 4},
                                    .size = {kTopicWidth, height},
                                    .anchor = kit::kBottom,
                                    .pivot = kit::kTop,
                                    .sliced = true,
                                    .raycast = true});
  Node& content =
      kit::Place(back.node().AddChild("content"), {0, 0}, {kTopicWidth, height}, kit::kTop, kit::kTop);
  content.rect().SetAnchors({0, 1}, {1, 1});
  content.rect().SetSizeDelta({0, height});
  TopicItem(content).SetBuilder(TopicItem);
  return back.node();
}

ContactManager& AddContactForm(Node& popups, const char* name, bool isContact) {
  kit::Popup popup = kit::MakePopup(popups, name, {.title = isContact ? "47" : "46", .size = {640, 980}});
  auto& contact = popup.root.Add<ContactManager>();
  contact.contactDialog = &popup.dialog;
  contact.isContact = isContact;
  Node& window = popup.window;

  kit::Label(window, "topicHeading",
             {.key = isContact ? "41" : "50",
              .at = {0, -140},
              .size = {560, 44},
              .anchor = kit::kTop,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
  engine::Dropdown& topic =
      kit::Dropdown(window, "contactType", {.at = {0, -200}, .size = {kTopicWidth, 76}, .anchor = kit::kTop});
  if (Node* kitList = topic.Template()) Node::DestroyImmediate(*kitList);
  Node& templ = TopicList(topic.node());
  templ.SetBuilder(TopicList);
  templ.SetActive(false);
  topic.SetTemplate(&templ);
  contact.contactType = &topic;

  kit::Label(window, "messageHeading",
             {.key = isContact ? "42" : "51",
              .at = {0, -280},
              .size = {560, 44},
              .anchor = kit::kTop,
              .weight = engine::Text::Weight::Bold,
              .align = engine::Text::HAlign::Left});
  float commentHeight = isContact ? 300 : 440;
  contact.comment = &kit::Input(window, "comment",
                                {.placeholder = "contact_comment_hint",
                                 .at = {0, -320 - commentHeight / 2},
                                 .size = {560, commentHeight},
                                 .anchor = kit::kTop,
                                 .multiLine = true,
                                 .limit = 2000});
  contact.comment->onValueChanged.Add([&contact](const std::string&) { contact.SetEnterButton(); });

  if (isContact) {
    Node& account = kit::Group(window, "GmailObject", {0, -700}, {560, 130}, kit::kTop);
    kit::Label(account, "addressHeading",
               {.key = "contact_address",
                .at = {0, 40},
                .size = {560, 44},
                .weight = engine::Text::Weight::Bold,
                .align = engine::Text::HAlign::Left});
    contact.address =
        &kit::Input(account, "address",
                    {.placeholder = "contact_address_hint", .at = {0, -16}, .size = {560, 76}, .limit = 254});
    contact.address->onValueChanged.Add([&contact](const std::string&) { contact.SetEnterButton(); });
    contact.GmailObject = &account;
    account.SetActive(false);
  }

  topic.onShow.Add(contact, &ContactManager::TapDropdown);
  topic.onValueChanged.Add([&contact](int) { contact.SetEnterButton(); });
  contact.enterButton =
      &kit::Button(window, "enterButton",
                   {.label = "contact_send", .at = {0, 90}, .size = {380, 100}, .anchor = kit::kBottom});
  contact.enterButton->onClick.Add(contact, &ContactManager::OpenMailer);
  return contact;
}

}  // namespace

HelpTab AddHelpTab(Node& screens, Node& popups) {
  Node& root = kit::Fill(screens, "helpTab");
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetEnabled(false);
  auto& group = root.Add<engine::CanvasGroup>();
  kit::Image(root, "back", {.color = theme::kCream, .raycast = true}).node().rect().Stretch();
  Node& window = kit::Fill(root, "window");
  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.window = &window;
  dialog.canvasGroup = &group;
  dialog.openAnimType = Dialog::AnimType::Alpha;
  dialog.closeAnimType = Dialog::AnimType::Alpha;
  dialog.openAnimTime = kTabFade;
  dialog.closeAnimTime = kTabFade;
  dialog.maxAlpha = 0;
  auto& help = root.Add<HelpManager>();
  help.helpDialog = &dialog;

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
  ContactManager& contact = AddContactForm(popups, "contactDialog", true);
  ContactManager& feedback = AddContactForm(popups, "feedbackDialog", false);
  SettingDialog& settings = AddSettingDialog(popups);

  float y = -180;
  MenuRow(window, "faqButton", "bt_help_off", "help_faq", y).onClick.Add(faq, &FAQManager::Open);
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
  kit::Label(identity, "idHeading",
             {.key = "help_user_id",
              .at = {0, 24},
              .size = {200, 40},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kSmall,
              .color = theme::kBrownSoft,
              .align = engine::Text::HAlign::Left});
  help.publicIdText = &kit::Label(identity, "publicIdText",
                                  {.text = "-",
                                   .at = {210, 24},
                                   .size = {340, 40},
                                   .anchor = kit::kLeft,
                                   .pivot = kit::kLeft,
                                   .fontSize = theme::kSmall,
                                   .weight = engine::Text::Weight::Bold,
                                   .align = engine::Text::HAlign::Left});
  kit::Label(identity, "versionHeading",
             {.key = "help_version",
              .at = {0, -24},
              .size = {200, 40},
              .anchor = kit::kLeft,
              .pivot = kit::kLeft,
              .fontSize = theme::kSmall,
              .color = theme::kBrownSoft,
              .align = engine::Text::HAlign::Left});
  help.versionText = &kit::Label(identity, "versionText",
                                 {.text = "-",
                                  .at = {210, -24},
                                  .size = {340, 40},
                                  .anchor = kit::kLeft,
                                  .pivot = kit::kLeft,
                                  .fontSize = theme::kSmall,
                                  .weight = engine::Text::Weight::Bold,
                                  .align = engine::Text::HAlign::Left});
  return {help, takeover};
}

}  // namespace scenes
