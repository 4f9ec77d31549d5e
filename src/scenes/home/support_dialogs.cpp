/*
 * Builds the node trees of the FAQ popup and of the contact or feedback popup, and stores pointers
 * to the built parts in the managers that drive them. The row and list functions take a parent and
 * return the new node, so the same function can build a template and be set as that template's
 * builder. FAQ rows nest: a group row holds an inactive question row as the template for its
 * questions, and both kinds take their head and fold layout from FoldRow. The contact form swaps
 * the dropdown's list for its own topic list before the dropdown can open. User input reaches the
 * managers through the click, show and value events connected here.
 */
#include "scenes/home/support_dialogs.h"

#include <string>

#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"
#include "engine/controls/toggle.h"
#include "engine/draw/image.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/layout/layout_element.h"
#include "engine/layout/linear_layout_group.h"
#include "frame/tap_sound.h"
#include "home/support/contact_manager.h"
#include "home/support/faq_manager.h"
#include "scenes/kit/kit.h"
#include "ui/widgets/layout_updater.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

namespace {

// Stays below the 620 of the FAQ list that holds the rows. The question rows derive their sizes
// from it, so a change here moves their heads, titles and answers too.
constexpr float kRowWidth = 560;

// The arrow of a row: a chevron turned to point down inside a holder that the row flips upward
// while it is open.
engine::Image& Arrow(Node& face, Vec2 at, float side, engine::Color color) {
  // The holder is clear and has no sprite; it exists to carry the flip. The chevron keeps its own
  // quarter turn inside, so turning the holder never has to account for those 90 degrees.
  engine::Image& holder =
      kit::Image(face, "arrowImage",
                 {.at = at, .size = {side, side}, .anchor = kit::kRight, .color = engine::Color::Clear()});
  engine::Image& chevron =
      kit::Image(holder.node(), "chevron", {.sprite = "icon_back", .size = {side, side}, .color = color});
  chevron.node().rect().SetLocalRotation(90);
  return holder;
}

// A row of the FAQ list that opens below its head: a vertical layout that fits its height to what
// is open, the head button with its back, its title and its arrow.
struct FoldLook {
  Vec2 size;  // the row's, before it fits
  float headHeight;
  float headWidth;
  const char* back;  // the head's back sprite
  float titleInset;  // the title's left edge in the head
  Vec2 titleSize;
  float titleFont;
  engine::Text::Weight titleWeight;
  float arrowInset;  // the arrow's centre from the head's right edge
  float arrowSide;
  engine::Color arrowColor;
};
// References into the row's node tree, used while a row is being built. The callers store the
// addresses of the parts in the row's component, and those pointers hold only as long as the row's
// nodes do.
struct Fold {
  Node& row;
  engine::Button& head;
  engine::Text& title;
  engine::Image& arrow;
};
// Builds the part that group and question rows share, and leaves the text and the click to the
// caller, because each row kind has its own component type. Whatever the caller adds to the row
// afterwards becomes the next child of the vertical layout, and so lands below the head.
Fold FoldRow(Node& parent, const char* name, const FoldLook& look, engine::Padding padding, float spacing) {
  Node& row = parent.AddChild(name);
  row.rect().SetSize(look.size);
  auto& layout = row.Add<engine::VerticalLayoutGroup>();
  layout.SetPadding(padding);
  layout.SetSpacing(spacing);
  // The layout sets the children's widths and heights itself. With forced expansion off, spare
  // height is not shared out, so the head does not stretch when the row is taller than its
  // content.
  layout.SetChildControlWidth(true);
  layout.SetChildControlHeight(true);
  layout.SetChildForceExpandHeight(false);
  // Only the vertical fit is set: the width stays at look.size.x, while the height given there is
  // a start value that the fitted height replaces.
  row.Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  engine::Button& head =
      kit::Button(row, "head", {.style = kit::ButtonStyle::Icon, .size = {look.headWidth, look.headHeight}});
  // Needed because the layout controls child heights: the wanted height must be stated here as
  // well as in the button's size, or the head would not be held at its 64 or 88.
  head.node().Add<engine::LayoutElement>().SetPreferredHeight(look.headHeight);
  // The back, title and arrow go under the button's "face" child, so this name must match the one
  // that kit::Button gives it.
  Node& face = *head.node().Find("face");
  kit::Image(face, "back", {.sprite = look.back, .sliced = true}).node().rect().Stretch();
  // No text key is given, since the title differs per row; the row's component receives this label
  // through its titleText pointer.
  engine::Text& title = kit::Label(face, "titleText",
                                   {.at = {look.titleInset, 0},
                                    .size = look.titleSize,
                                    .anchor = kit::kLeft,
                                    .pivot = kit::kLeft,
                                    .fontSize = look.titleFont,
                                    .weight = look.titleWeight,
                                    .align = engine::Text::HAlign::Left});
  // The arrow hangs from the right edge, so the inset is negated to move it left into the head.
  engine::Image& arrow = Arrow(face, {-look.arrowInset, 0}, look.arrowSide, look.arrowColor);
  return {row, head, title, arrow};
}

// One question, as a group copies it: its answer shows below the head while it is open.
Node& QuestionRow(Node& parent) {
  // The row is 520 wide and its side paddings take 24 each, which leaves the 472 of headWidth. In
  // the head the title runs from 20 to 410, and the arrow, centred 34 from the right and 32 wide,
  // starts at 422, so a change to one inset or width must keep that gap.
  Fold fold = FoldRow(parent, "question",
                      {.size = {kRowWidth - 40, 80},
                       .headHeight = 64,
                       .headWidth = kRowWidth - 88,
                       .back = "panel_row",
                       .titleInset = 20,
                       .titleSize = {kRowWidth - 170, 56},
                       .titleFont = theme::kBody - 2,
                       .titleWeight = engine::Text::Weight::Bold,
                       .arrowInset = 34,
                       .arrowSide = 32,
                       .arrowColor = theme::kBrownSoft},
                      {24, 24, 8, 12}, 6);
  auto& item = fold.row.Add<FAQItemChild>();
  item.titleText = &fold.title;
  item.arrowImage = &fold.arrow;
  fold.head.onClick.Add(item, &FAQItemChild::OpenButton);
  // As wide as the head, so the answer lines up with it. The 40 is only a start height, as the
  // row's layout controls it.
  item.detailText = &kit::Label(fold.row, "detailText",
                                {.size = {kRowWidth - 88, 40},
                                 .fontSize = theme::kSmall + 2,
                                 .color = theme::kBrownSoft,
                                 .align = engine::Text::HAlign::Left,
                                 .valign = engine::Text::VAlign::Top,
                                 .wrap = true});
  // With best fit off the font keeps its size, so a long answer asks for more height instead of
  // shrinking its letters.
  item.detailText->SetBestFit(false);
  return fold.row;
}

// A group of questions, as the FAQ list copies it: its questions show below the head while it is
// open.
Node& GroupRow(Node& parent) {
  // The group has no side padding, so its head fills all 560. The title ends at 28 + 440 = 468,
  // and the arrow starts at 560 - 40 - 18 = 502.
  Fold fold = FoldRow(parent, "group",
                      {.size = {kRowWidth, 96},
                       .headHeight = 88,
                       .headWidth = kRowWidth,
                       .back = "panel_card",
                       .titleInset = 28,
                       .titleSize = {kRowWidth - 120, 60},
                       .titleFont = theme::kHeading - 6,
                       .titleWeight = engine::Text::Weight::ExtraBold,
                       .arrowInset = 40,
                       .arrowSide = 36,
                       .arrowColor = theme::kPink},
                      {}, 8);
  auto& item = fold.row.Add<FAQItem>();
  item.titleText = &fold.title;
  item.arrowImage = &fold.arrow;
  fold.head.onClick.Add(item, &FAQItem::OpenButton);
  // Added after the head, so the questions sit under it. The builder is the function that made
  // this row, which gives a copy the same parts and its own click connection. The template is
  // inactive so that it does not show as an empty question.
  Node& question = QuestionRow(fold.row);
  question.SetBuilder(QuestionRow);
  question.SetActive(false);
  item.faqItemChild = question.Get<FAQItemChild>();
  return fold.row;
}

// The topic list of the contact form, with a mark on the topic chosen; the dropdown copies its
// item once per topic.
constexpr float kTopicRow = 76;
// Sets the height of the open list: 76 * 5 + 16 = 396. The first item starts 8 below the top,
// which leaves the other 8 for the bottom.
constexpr int kTopicRows = 5;
constexpr float kTopicWidth = 560;

// Makes one topic entry whose whole back is the tap target, with the label at the left and the
// check mark at the right. The label is 440 wide from 24, so it ends at 464, before the mark's
// left edge at 560 - 16 - 40 - 20 = 484.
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
  // Hidden at first, so a new entry does not look chosen; ContactDropdownNode holds the pointer to
  // the mark.
  mark.lineImage->node().SetActive(false);
  TapSound& click = kit::Clicks(item.node());
  auto& toggle = item.node().Add<engine::Toggle>();
  // The tap sound is attached before the toggle exists, so its selectable can only be set here.
  click.selectable = &toggle;
  toggle.SetTargetGraphic(&item);
  return item.node();
}

// Hangs the list under the given node: its top edge is tied to that node's bottom edge, and the 4
// lifts it slightly so that the two overlap without a gap.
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
  // Pins the content to the top and stretches it across the back. The size delta's x is then added
  // to the parent's width, so it must go to 0: keeping the 560 that Place was given would make the
  // content 1120 wide.
  content.rect().SetAnchors({0, 1}, {1, 1});
  content.rect().SetSizeDelta({0, height});
  TopicItem(content).SetBuilder(TopicItem);
  return back.node();
}

}  // namespace

// GroupRow is passed as the list's row function, so the list's template carries an FAQItem, and
// that is what the manager gets to copy.
FAQManager& AddFaqDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "faqDialog", {.title = "help_faq", .size = {660, 1060}});
  auto& faq = popup.root.Add<FAQManager>();
  faq.dialog = &popup.dialog;
  kit::List list = kit::MakeList(
      popup.window, "faqList", {.at = {0, -50}, .size = {620, 900}, .spacing = 12, .padding = 10}, GroupRow);
  faq.scrollRect = &list.scroll;
  faq.faqItem = list.rowTemplate->Get<FAQItem>();
  // The rows' heights follow what is open in them: the list takes each row's wanted height in the
  // same layout pass, so the rows below an opened one move down in the frame it opens.
  list.content.Get<engine::VerticalLayoutGroup>()->SetChildControlHeight(true);
  return faq;
}

// Both forms use the same manager and differ in their title, headings, message height and address
// part. For the feedback form, address and GmailObject are not assigned here, so code that uses
// them must depend on isContact.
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
  // The kit's list, if there is one, goes at once, so that only one template is under the dropdown
  // when the new one is added. The new list is made inactive before it is handed over, because it
  // should show only as an opened copy.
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
  // The field is placed by its centre, so half its height keeps the top at -320 in both forms. The
  // contact form's field ends at -620, above the address group that starts at -700 + 65 = -635;
  // the feedback form has no such group, and its field runs on to -760.
  float commentHeight = isContact ? 300 : 440;
  contact.comment = &kit::Input(window, "comment",
                                {.placeholder = "contact_comment_hint",
                                 .at = {0, -320 - commentHeight / 2},
                                 .size = {560, commentHeight},
                                 .anchor = kit::kTop,
                                 .multiLine = true,
                                 .limit = 2000});
  // The capture refers to the component on the popup's root, not to a local, so it still holds
  // after this function returns. Message, address and topic changes all call SetEnterButton, so
  // the order of filling them in does not matter.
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
    // Starts hidden; the manager holds the group's node, so heading and field appear and disappear
    // together.
    account.SetActive(false);
  }

  topic.onShow.Add(contact, &ContactManager::TapDropdown);
  topic.onValueChanged.Add([&contact](int) { contact.SetEnterButton(); });
  contact.enterButton =
      &kit::Button(window, "enterButton",
                   {.label = "contact_send", .at = {0, 90}, .size = {380, 100}, .anchor = kit::kBottom});
  contact.enterButton->onClick.Add(contact, &ContactManager::OpenMailer);
  // Stored as a node rather than a label, since its text is fixed by the key and only its
  // visibility changes.
  contact.noMailText = &kit::Label(window, "noMailText",
                                   {.key = "contact_no_mail",
                                    .at = {0, 180},
                                    .size = {560, 60},
                                    .anchor = kit::kBottom,
                                    .fontSize = theme::kSmall,
                                    .color = theme::kPinkDark,
                                    .wrap = true})
                            .node();
  contact.noMailText->SetActive(false);
  return contact;
}

}  // namespace scenes
