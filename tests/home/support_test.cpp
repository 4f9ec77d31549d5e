// The Help tab's screens: the contact form's mail, the settings and the questions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/controls/scroll_rect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "frame/sound_manager.h"
#include "home/support/contact_manager.h"
#include "home/support/faq_manager.h"
#include "home/support/setting_dialog.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/open_url.h"
#include "platform/settings.h"
#include "support/test_env.h"

namespace {

using engine::Node;

// One engine step in seconds. Sixty make a second, so the Frames(40) used below moves the engine
// on by about 0.67 seconds.
constexpr double kFrame = 1.0 / 60;
void Frames(int count) {
  for (int i = 0; i < count; ++i) engine::runtime::Frame(kFrame);
}

// Undoes percent-encoding so a link can be compared with plain text: "%E8%8A%B1" becomes the three
// UTF-8 bytes of 花. A '%' without two characters after it is copied as it stands, and so is '+',
// so a space has to arrive as %20 to compare equal. Two characters that do not begin a hex number
// make std::stoi throw.
std::string Decode(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      out.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      // Steps over the two hex digits; the loop's own ++i then passes the '%'. Without it "%41"
      // would come out as "A41".
      i += 2;
    } else {
      out.push_back(text[i]);
    }
  }
  return out;
}

// A scene with one canvas; each test puts its screen on it.
class Support : public ::testing::Test {
 protected:
  // The builder has to be registered before LoadNow. The canvas pointer is filled in by that
  // builder, so it can be used only once the scene has loaded.
  void SetUp() override {
    engine::scenes::Register("Home", [this](engine::Scene& scene) {
      canvas = &scene.root().AddChild("Canvas");
      canvas->Add<engine::Canvas>();
    });
    engine::scenes::LoadNow("Home");
    // The player's state switches the texts to its language when it is first read.
    UserData::SetLanguage(0);
    // Comes after the player's state has been read, so a switch made by that first read cannot
    // replace the language the expected texts are looked up in.
    Localization::Initialize(0);
  }
  // The tests' URL handlers write into vectors local to the test body, which are gone by now.
  // Dropping the handler first keeps a link opened during the shutdown from reaching them.
  void TearDown() override {
    platform::SetUrlHandler(nullptr);
    engine::scenes::Shutdown();
  }

  // Settings that name a support address and a webmail service, as a release would.
  static void NameTheSupport() {
    // Call it before the step that opens the mail. The assertions return from this helper only, so
    // a failed write or load is reported while the calling test goes on.
    std::string path = testenv::DataDir() + "/settings.json";
    ASSERT_TRUE(platform::files::WriteTextAtomic(
        path, R"({"support": {"mail_address": "help@example.org", "webmail_domain": "@mail.example.org"}})"));
    ASSERT_TRUE(platform::settings::Load(path));
  }

  // Belongs to the scene; not to be used once TearDown has shut the scenes down.
  Node* canvas = nullptr;
};

// Plain pointers into the scene, which owns the nodes. For a feedback form address is null, so
// code that serves both kinds has to check it first.
struct Form {
  ContactManager* contact;
  engine::InputField* comment;
  engine::InputField* address;
  engine::Button* enter;
};

// Builds the nodes and wires them to the manager by hand. The isContact flag has to be set before
// Open, since it decides the topics offered and whether an account is asked for; the account row
// is made only for a support request.
Form MakeForm(Node& parent, bool isContact) {
  Node& root = parent.AddChild("contact");
  auto& contact = root.Add<ContactManager>();
  contact.isContact = isContact;
  Node& dropdown = root.AddChild("contactType");
  contact.contactType = &dropdown.Add<engine::Dropdown>();
  contact.contactType->SetCaptionText(&dropdown.AddChild("caption").Add<engine::Text>());
  Node& comment = root.AddChild("comment");
  contact.comment = &comment.Add<engine::InputField>();
  contact.comment->SetLineType(engine::InputField::LineType::MultiLine);
  if (isContact) {
    contact.GmailObject = &root.AddChild("GmailObject");
    contact.address = &contact.GmailObject->AddChild("address").Add<engine::InputField>();
    // Starts hidden, so that a row seen later was shown by the manager and not by this setup.
    contact.GmailObject->SetActive(false);
  }
  contact.enterButton = &root.AddChild("enterButton").Add<engine::Button>();
  // Only the message field rechecks the send button by itself. After setting the address, a test
  // has to call SetEnterButton or TapDropdown before it reads the button's state.
  contact.comment->onValueChanged.Add([&contact](const std::string&) { contact.SetEnterButton(); });
  return {&contact, contact.comment, contact.address, contact.enterButton};
}

TEST_F(Support, TheFormCanBeSentOnlyWithATopicAMessageAndInSupportRequestsAnAccount) {
  Form form = MakeForm(*canvas, true);
  form.contact->Open();
  // Until a topic is chosen the caption holds a prompt, text 40.
  EXPECT_EQ(form.contact->contactType->CaptionText()->GetText(), Localization::GetText("40"));
  EXPECT_EQ(form.contact->contactType->Options().size(), 5u);
  EXPECT_FALSE(form.contact->GmailObject->ActiveSelf());
  // The account row is still hidden when Open returns and comes up within the next two frames, so
  // its state is checked on both sides of them.
  Frames(2);
  EXPECT_TRUE(form.contact->GmailObject->ActiveSelf());

  form.comment->SetText("It stops");
  EXPECT_FALSE(form.enter->Interactable()) << "no topic chosen yet";
  // The tap itself counts as choosing a topic: nothing picks an option here and the value is 0 at
  // the end, yet the button comes on once the account is there.
  form.contact->TapDropdown();
  EXPECT_FALSE(form.enter->Interactable()) << "no account given";
  form.address->SetText("mina@example.org");
  form.contact->SetEnterButton();
  EXPECT_TRUE(form.enter->Interactable());
  EXPECT_EQ(form.contact->contactType->Value(), 0);

  // Every opening starts over.
  form.contact->Open();
  EXPECT_FALSE(form.enter->Interactable());

  Form feedback = MakeForm(*canvas, false);
  feedback.contact->Open();
  EXPECT_EQ(feedback.contact->contactType->Options().size(), 4u);
  feedback.comment->SetText("Lovely");
  feedback.contact->TapDropdown();
  EXPECT_TRUE(feedback.enter->Interactable()) << "feedback needs no account";
}

TEST_F(Support, WhateverIsTypedReachesTheMailLinkPercentEncoded) {
  NameTheSupport();
  std::vector<std::string> opened;
  platform::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
  UserData::SetPublicId("P-42");
  Form form = MakeForm(*canvas, false);
  form.contact->Open();
  // Called directly, past the disabled button, because OpenMailer has to refuse an incomplete form
  // by itself.
  form.contact->OpenMailer();
  EXPECT_TRUE(opened.empty()) << "nothing is sent before the form is complete";

  // Each piece could break the link if it went in raw: & and = would start another field, ? and #
  // would split the URL, the line break would cut it, a bare % would read as an escape, and 花
  // takes several bytes.
  const std::string typed = "a&body=evil?x#y\r\n100% 花";
  form.comment->SetText(typed);
  form.contact->TapDropdown();
  // Picks the third option, whose text, key 154, is expected as the topic line of the body.
  form.contact->contactType->SetValue(2);
  form.contact->OpenMailer();
  ASSERT_EQ(opened.size(), 1u);
  const std::string& link = opened[0];

  std::string prefix = "mailto:help@example.org?subject=";
  ASSERT_EQ(link.rfind(prefix, 0), 0u);
  // The first match is the real separator only because the typed "&body=" must have been encoded;
  // left raw, it would still fail the character check below.
  std::size_t bodyAt = link.find("&body=");
  ASSERT_NE(bodyAt, std::string::npos);
  std::string subject = link.substr(prefix.size(), bodyAt - prefix.size());
  std::string body = link.substr(bodyAt + 6);
  // Allows the characters a URL may carry unescaped, plus the % of the escapes themselves. A raw
  // space, line break or UTF-8 byte fails here, before decoding could hide it.
  for (const std::string& part : {subject, body})
    for (char c : part)
      EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) ||
                  std::string("-_.~%").find(c) != std::string::npos)
          << c;
  EXPECT_EQ(Decode(subject), "Orbelle【" + Localization::GetText("46") + "】");

  // Uses the field's own text and not the typed string, so a change the input field makes to line
  // ends does not count against the encoding.
  std::string expected =
      Localization::GetText("49") + "\n\n" + "【" + Localization::GetText("50") + "】\n" +
      Localization::GetText("154") + "\n\n" + "【" + Localization::GetText("51") + "】\n" +
      form.comment->GetText() + "\n\n---------" + Localization::GetText("155") + "---------\n\n" +
      "UserID   : P-42\n" + "Ver      : " + platform::device::AppVersion() + "\n" +
      "OS       : " + platform::device::OperatingSystem() + "\n" + "Device   : " + platform::device::Model() +
      "\n" + "Language : " + platform::device::LanguageName() + "\n";
  EXPECT_EQ(Decode(body), expected);
}

TEST_F(Support, OptionZeroAddsNoTopicLineAndTheAccountKeepsOnlyItsNamePart) {
  NameTheSupport();
  std::vector<std::string> opened;
  platform::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
  Form form = MakeForm(*canvas, true);
  form.contact->Open();
  form.comment->SetText("Hi");
  form.address->SetText("mina@example.org");
  form.contact->TapDropdown();
  form.contact->OpenMailer();
  ASSERT_EQ(opened.size(), 1u);
  std::string body = Decode(opened[0].substr(opened[0].find("&body=") + 6));
  // With a topic the body runs heading, line break, topic, two line breaks. Option 0 leaves the
  // topic empty, so three line breaks follow the heading directly.
  EXPECT_NE(body.find("【" + Localization::GetText("41") + "】\n\n\n"), std::string::npos) << body;
  const std::string domain = "@mail.example.org";
  EXPECT_NE(body.find("Gmail    :mina" + domain + "\n"), std::string::npos) << body;

  struct Case {
    const char* typed;
    std::string account;
  };
  for (const Case& c : {Case{"mina@example.org", "mina"}, Case{"@mina", "@mina"}, Case{"mina", "mina"}})
    EXPECT_EQ(ContactManager::WebmailAddress(c.typed), c.account + domain) << c.typed;
}

// As shipped, the settings name no support address and no webmail service: a send says that no
// mail can go from here and keeps the form open with what was typed, for both forms.
TEST_F(Support, WithoutASupportAddressNoMailOpensAndTheFormKeepsWhatWasTyped) {
  // Loads the shipped file explicitly, so a support address loaded by an earlier test cannot still
  // be in force.
  ASSERT_TRUE(platform::settings::Load(testenv::AssetsDir() + "/data/settings.json"));
  std::vector<std::string> opened;
  platform::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
  for (bool isContact : {true, false}) {
    SCOPED_TRACE(isContact ? "contact" : "feedback");
    Form form = MakeForm(*canvas, isContact);
    // A real dialog is attached so that the test can see whether sending closes it.
    auto& dialog = form.contact->node().AddChild("dialog").Add<Dialog>();
    form.contact->contactDialog = &dialog;
    form.contact->noMailText = &form.contact->node().AddChild("noMailText");
    form.contact->Open();
    Frames(40);
    EXPECT_FALSE(form.contact->noMailText->ActiveSelf());
    form.comment->SetText("It stops");
    if (form.address) form.address->SetText("mina@example.org");
    form.contact->TapDropdown();
    form.contact->OpenMailer();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(form.contact->noMailText->ActiveSelf());
    // Gives a close begun by OpenMailer time to take effect; checked at once, a dialog on its way
    // out might still count as open.
    Frames(40);
    EXPECT_TRUE(dialog.IsOpened());
    EXPECT_EQ(form.comment->GetText(), "It stops");
    form.contact->Open();
    EXPECT_FALSE(form.contact->noMailText->ActiveSelf()) << "a new opening starts without it";
  }
  // With no domain configured the text comes back exactly as typed, at sign included.
  EXPECT_EQ(ContactManager::WebmailAddress("mina@example.org"), "mina@example.org")
      << "no domain to put after the account";
}

struct Settings {
  SettingDialog* dialog;
  engine::Text* label;  // a label of the screen, on its key
};

Settings MakeSettings(Node& parent) {
  Node& root = parent.AddChild("settings");
  auto& settings = root.Add<SettingDialog>();
  // The order matters: index 0 of a switch is the picture for on, index 1 the one for off, and the
  // checks below index them that way.
  auto pair = [&](const char* name) {
    Node& node = root.AddChild(name);
    return SettingDialog::Switch{&node.AddChild("on"), &node.AddChild("off")};
  };
  settings.BGMSwitch = pair("bgm");
  settings.SESwitch = pair("se");
  settings.NotificationSwitch = pair("notification");
  settings.tileDesignText = &root.AddChild("tileDesignText").Add<engine::Text>();
  auto& label = root.AddChild("title").Add<engine::Text>();
  // Ties the label to key 165, so that it can be rewritten when the language changes.
  Localization::SetLocalizationText("165", label);
  return {&settings, &label};
}

TEST_F(Support, SwitchesFlipTheirSettingAndTheirPicture) {
  Settings s = MakeSettings(*canvas);
  s.dialog->Open();
  EXPECT_TRUE(s.dialog->BGMSwitch[0]->ActiveSelf());
  EXPECT_FALSE(s.dialog->BGMSwitch[1]->ActiveSelf());
  // The stored senses differ: the two sound settings are mutes, so true goes with the off picture,
  // while Notice() is true when notifications are on.
  s.dialog->TapBGM();
  EXPECT_TRUE(SoundManager::Mute::Bgm());
  EXPECT_FALSE(s.dialog->BGMSwitch[0]->ActiveSelf());
  EXPECT_TRUE(s.dialog->BGMSwitch[1]->ActiveSelf());
  s.dialog->TapSE();
  EXPECT_TRUE(SoundManager::Mute::Se());
  EXPECT_TRUE(s.dialog->SESwitch[1]->ActiveSelf());
  s.dialog->TapNotification();
  EXPECT_FALSE(UserData::Notice());
  EXPECT_TRUE(s.dialog->NotificationSwitch[1]->ActiveSelf());
  s.dialog->TapNotification();
  EXPECT_TRUE(UserData::Notice());
  EXPECT_TRUE(s.dialog->NotificationSwitch[0]->ActiveSelf());
}

TEST_F(Support, LanguageAndTileDesignGoRoundAndTheTextsFollowAtOnce) {
  UserData::SetLanguage(0);
  Settings s = MakeSettings(*canvas);
  s.dialog->Open();
  std::vector<std::string> designs;
  // Reads the name before each tap. Two designs alternate, so the third reading repeats the first,
  // and the third tap leaves the design at 1, the seaside one.
  for (int i = 0; i < 3; ++i) {
    designs.push_back(s.dialog->tileDesignText->GetText());
    s.dialog->TapTileDesign();
  }
  EXPECT_EQ(designs, (std::vector<std::string>{"ガーデン", "シーサイド", "ガーデン"}));
  EXPECT_EQ(UserData::TileDesign(), 1);

  s.dialog->TapLanguage();
  EXPECT_EQ(UserData::Language(), 1);
  EXPECT_EQ(s.dialog->tileDesignText->GetText(), "Seaside");
  Localization::Initialize(1);
  EXPECT_EQ(s.label->GetText(), Localization::GetText("165"));
  s.dialog->TapLanguage();
  EXPECT_EQ(UserData::Language(), 0);
  // The design is still 1; only the language of its name has gone back.
  EXPECT_EQ(s.dialog->tileDesignText->GetText(), "シーサイド");
}

// A group row template and its question row template, as scene data makes them.
Node& BuildQuestion(Node& parent) {
  Node& row = parent.AddChild("question");
  auto& child = row.Add<FAQItemChild>();
  child.titleText = &row.AddChild("title").Add<engine::Text>();
  child.detailText = &row.AddChild("detail").Add<engine::Text>();
  child.arrowImage = &row.AddChild("arrow").Add<engine::Image>();
  return row;
}
Node& BuildGroup(Node& parent) {
  Node& row = parent.AddChild("group");
  auto& item = row.Add<FAQItem>();
  item.titleText = &row.AddChild("title").Add<engine::Text>();
  item.arrowImage = &row.AddChild("arrow").Add<engine::Image>();
  Node& question = BuildQuestion(row);
  // The template carries its builder because a row's component points at that row's own title,
  // detail and arrow; a further row needs pointers to its own nodes.
  question.SetBuilder(BuildQuestion);
  item.faqItemChild = question.Get<FAQItemChild>();
  return row;
}

TEST_F(Support, TheQuestionsAreMadeOnceAndEveryOpeningShowsThemClosedAtTheTop) {
  Node& root = canvas->AddChild("faq");
  auto& faq = root.Add<FAQManager>();
  Node& view = root.AddChild("scroll");
  faq.scrollRect = &view.Add<engine::ScrollRect>();
  Node& content = view.AddChild("content");
  faq.scrollRect->SetContent(&content);
  Node& group = BuildGroup(content);
  group.SetBuilder(BuildGroup);
  faq.faqItem = group.Get<FAQItem>();

  faq.Open();
  Frames(2);
  ASSERT_EQ(faq.Items().size(), 4u);
  std::vector<std::size_t> questions;
  for (FAQItem* item : faq.Items()) questions.push_back(item->Children().size());
  // Questions per group, in the order shown, twelve in all.
  EXPECT_EQ(questions, (std::vector<std::size_t>{2, 4, 4, 2}));
  EXPECT_EQ(faq.Items()[1]->titleText->GetText(), Localization::GetText("faq2"));
  // Question keys do not follow the group's number: the group titled by faq2 starts with faq3_1.
  EXPECT_EQ(faq.Items()[1]->Children()[0]->titleText->GetText(), Localization::GetText("faq3_1"));
  EXPECT_FALSE(group.ActiveSelf()) << "the template stays hidden";

  FAQItem* second = faq.Items()[1];
  second->OpenButton();
  EXPECT_TRUE(second->Children()[2]->node().ActiveSelf());
  // An open group is marked by its arrow turned upside down through a y scale of -1.
  EXPECT_EQ(second->arrowImage->rect().LocalScale().y, -1);
  second->Children()[2]->OpenButton();
  EXPECT_TRUE(second->Children()[2]->detailText->node().ActiveSelf());
  // Scrolls away from the top, so that the 0 checked after the second opening has to come from
  // Open.
  content.rect().SetLocalPosition({0, 400});

  faq.Open();
  Frames(2);
  EXPECT_EQ(content.ChildCount(), 5u) << "four rows and the template, no copies added";
  EXPECT_FALSE(second->IsOpen());
  EXPECT_FALSE(second->Children()[2]->node().ActiveSelf());
  // Hiding the question's row is not enough: its own open state has to go too, or its answer would
  // already be unfolded when the group is next opened.
  EXPECT_FALSE(second->Children()[2]->IsOpen());
  EXPECT_EQ(content.rect().LocalPosition().y, 0);
}

}  // namespace
