/*
 * Turns the contact or feedback form into a mailto link and hands it to the platform to open.
 * isContact selects the topic list, the headings and whether an address is required. Open resets
 * the topic before it sets the enter button, because SendAble reads isDropdownSelected_.
 * OpenMailer checks SendAble again, then builds the link through MailLink, which takes the text
 * from Body.
 */
#include "home/support/contact_manager.h"

#include <cstdio>
#include <vector>

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input_field.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog_base.h"
#include "frame/localization.h"
#include "platform/device.h"
#include "platform/open_url.h"
#include "platform/preference_store.h"
#include "platform/settings.h"

namespace {

constexpr const char* kCaptionKey = "40";
// The first row of both topic lists; Body relies on its value being 0.
constexpr const char* kNoTopicKey = "148";
constexpr const char* kContactTopicKeys[] = {kNoTopicKey, "149", "150", "151", "152"};
constexpr const char* kFeedbackTopicKeys[] = {kNoTopicKey, "153", "154", "152"};

struct Headings {
  const char* subject;
  const char* topic;
  const char* message;
};
constexpr Headings kContactHeadings{"47", "41", "42"};
constexpr Headings kFeedbackHeadings{"46", "50", "51"};
constexpr const char* kFeedbackOpeningKey = "49";
constexpr const char* kKeepLinesKey = "155";

// The characters that a URI may carry unescaped. The ranges are spelled out, so the result does
// not depend on the locale.
bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

}  // namespace

void ContactDropdownNode::SetNode(bool active) {
  if (lineImage) lineImage->node().SetActive(active);
}

std::string ContactManager::MailAddressDefault() { return platform::settings::Text("support.mail_address"); }

std::string ContactManager::MailAddress() {
  // A stored address takes precedence; the one from the settings serves until then.
  return platform::Prefs().GetString(MailAddressKey, MailAddressDefault());
}

void ContactManager::SetMailAddress(const std::string& value) {
  platform::Prefs().SetString(MailAddressKey, value);
}

std::string ContactManager::WebmailAddress(const std::string& typed) {
  std::string domain = platform::settings::Text("support.webmail_domain");
  if (domain.empty()) return typed;
  std::size_t at = typed.find('@');
  // Cuts at the first '@' and appends the domain as it stands, so the setting has to bring its own
  // '@'. Input with no '@', or with one at the very start, is kept whole.
  std::string account = at == std::string::npos || at == 0 ? typed : typed.substr(0, at);
  return account + domain;
}

std::string ContactManager::EscapeDataString(const std::string& text) {
  std::string out;
  // A byte becomes three characters at most, so the string never has to grow.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    auto c = static_cast<unsigned char>(ch);
    if (Unreserved(c)) {
      out.push_back(ch);
    } else {
      // Room for the percent sign, two hex digits and the closing zero. Text is escaped byte by
      // byte: a line feed becomes %0A, and "【" in UTF-8 becomes %E3%80%90.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%%%02X", c);
      out += hex;
    }
  }
  return out;
}

void ContactManager::Open() {
  if (noMailText) noMailText->SetActive(false);
  if (contactDialog) contactDialog->Open();
  SetDropDown();
  SetEnterButton();
  StartRoutine(ShowGmailObject());
}

engine::Task<> ContactManager::ShowGmailObject() {
  co_await engine::NextFrame();
  if (GmailObject) GmailObject->SetActive(true);
}

void ContactManager::SetDropDown() {
  isDropdownSelected_ = false;
  if (!contactType) return;
  std::vector<std::string> options;
  if (isContact)
    for (const char* key : kContactTopicKeys) options.push_back(Localization::GetText(key));
  else
    for (const char* key : kFeedbackTopicKeys) options.push_back(Localization::GetText(key));
  contactType->SetOptions(std::move(options));
  contactType->SetValueWithoutNotify(0);
  // Set after the options and the value, so that the prompt stands in the caption until the first
  // tap.
  if (engine::Text* caption = contactType->CaptionText())
    caption->SetText(Localization::GetText(kCaptionKey));
}

void ContactManager::SetEnterButton() {
  if (enterButton) enterButton->SetInteractable(SendAble());
}

void ContactManager::TapDropdown() {
  // The first tap replaces the prompt with the text of row 0 and counts as a selection, even if
  // the player then leaves the topic there. Later taps keep the chosen value.
  if (!isDropdownSelected_) {
    isDropdownSelected_ = true;
    if (contactType) {
      contactType->SetValueWithoutNotify(0);
      contactType->RefreshShownValue();
    }
    SetEnterButton();
  }
  StartRoutine(MarkChosenTopic());
}

engine::Task<> ContactManager::MarkChosenTopic() {
  co_await engine::NextFrame();
  if (!contactType) co_return;
  std::vector<ContactDropdownNode*> rows;
  contactType->node().GetAllInChildren(rows);
  // Rows and values are matched by order: with value 2 the third row shows its line and the others
  // hide theirs.
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->SetNode(static_cast<int>(i) == contactType->Value());
}

// Contact needs a reply address as well; feedback can go without one.
bool ContactManager::SendAble() const {
  if (!isDropdownSelected_ || !comment || comment->GetText().empty()) return false;
  return !isContact || (address && !address->GetText().empty());
}

std::string ContactManager::Body() const {
  const std::string newLine = NEW_LINE_STRING;
  const Headings& headings = isContact ? kContactHeadings : kFeedbackHeadings;
  std::string body;
  if (!isContact) body += Localization::GetText(kFeedbackOpeningKey) + newLine + newLine;
  body += "【" + Localization::GetText(headings.topic) + "】" + newLine;
  // Row 0 names no topic, so its text is left out and the heading is followed by an empty line.
  if (contactType && contactType->Value() > 0 && contactType->CaptionText())
    body += contactType->CaptionText()->GetText();
  body += newLine + newLine;
  body += "【" + Localization::GetText(headings.message) + "】" + newLine;
  body += comment ? comment->GetText() : "";
  body += "\n\n";
  body += std::string(CAUTION_STATEMENT_BAR) + Localization::GetText(kKeepLinesKey) + CAUTION_STATEMENT_BAR +
          "\n";
  body += newLine;
  if (GmailObject && address) body += "Gmail    :" + WebmailAddress(address->GetText()) + newLine;
  body += "UserID   : " + UserData::PublicId() + newLine;
  body += "Ver      : " + platform::device::AppVersion() + newLine;
  body += "OS       : " + platform::device::OperatingSystem() + newLine;
  body += "Device   : " + platform::device::Model() + newLine;
  body += "Language : " + platform::device::LanguageName() + newLine;
  return body;
}

std::string ContactManager::MailLink() const {
  const Headings& headings = isContact ? kContactHeadings : kFeedbackHeadings;
  std::string subject = std::string(kProductName) + "【" + Localization::GetText(headings.subject) + "】";
  // Unescaped, an '&' or '#' typed by the player would cut the body short, and line breaks would
  // not survive in the link.
  return "mailto:" + MailAddress() + "?subject=" + EscapeDataString(subject) +
         "&body=" + EscapeDataString(Body());
}

void ContactManager::OpenMailer() {
  if (!SendAble() || !comment || comment->GetText().empty()) return;
  // SendAble covers only what the player fills in, so the support address is checked here. The
  // dialog stays open with the notice, which the next Open hides again.
  if (MailAddress().empty()) {
    engine::log::Warning("No support address is set: the mail can't be sent");
    if (noMailText) noMailText->SetActive(true);
    return;
  }
  platform::OpenUrl(MailLink());
  if (contactDialog) contactDialog->Close();
}
