// The contact form: a topic, a message and (for a support request) the player's own mail account,
// composed into a mail for the device's mail composer together with the facts that support needs.
#pragma once

#include <string>

#include "engine/core/component.h"

class DialogBase;
namespace engine {
class Button;
class Dropdown;
class Image;
class InputField;
}  // namespace engine

// One option row of the topic list: its mark shows the topic chosen.
class ContactDropdownNode : public engine::Component {
 public:
  engine::Image* lineImage = nullptr;
  void SetNode(bool active);
};

class ContactManager : public engine::Component {
 public:
  static constexpr const char* MailAddressKey = "ContactManager.MailAddressKey";
  static constexpr const char* NEW_LINE_STRING = "\n";
  static constexpr const char* CAUTION_STATEMENT_BAR = "---------";
  static constexpr const char* kProductName = "Orbelle";

  // The support address: the store's value under MailAddressKey, else the settings' address.
  static std::string MailAddressDefault();
  static std::string MailAddress();
  // Written without a flush.
  static void SetMailAddress(const std::string& value);
  // The player's account at the webmail service that the settings name: the text before its first
  // at sign (the whole text when it has none or starts with one) and the service's domain. With no
  // domain set, the text as it was typed.
  static std::string WebmailAddress(const std::string& typed);
  // Every byte outside the unreserved characters as %XX, so that nothing typed can change the link.
  static std::string EscapeDataString(const std::string& text);

  DialogBase* contactDialog = nullptr;
  engine::Dropdown* contactType = nullptr;
  engine::InputField* comment = nullptr;
  // Optional: the row that holds the account field, and the field.
  engine::Node* GmailObject = nullptr;
  engine::InputField* address = nullptr;
  engine::Button* enterButton = nullptr;
  // Says that no mail can be sent from here: shown on a send while no support address is set.
  engine::Node* noMailText = nullptr;
  // A support request (true) or feedback (false): its topics, headings and whether an account is asked.
  bool isContact = true;

  void Open();
  void SetDropDown();
  void SetEnterButton();
  // The topic list opened.
  void TapDropdown();
  bool SendAble() const;
  // Hands the mail to the composer and closes the form; without a support address to send it to,
  // says so and keeps the form as it is.
  void OpenMailer();
  // The link OpenMailer opens.
  std::string MailLink() const;

 private:
  engine::Task<> ShowGmailObject();
  engine::Task<> MarkChosenTopic();
  std::string Body() const;

  bool isDropdownSelected_ = false;
};
