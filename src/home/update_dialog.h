// The update prompt: when the server names a newer version of the game, it asks the player to
// update, with the server's message. Only a prompt that is not forced can be closed; start-up goes on
// through the closed action.
#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"

class Dialog;
namespace engine {
class Text;
}

class UpdateDialog : public engine::Component {
 public:
  static constexpr const char* kDefaultMessageKey = "128";

  // Set by scene data.
  Dialog* dialog = nullptr;
  engine::Node* closeButton = nullptr;
  engine::Text* messageText = nullptr;

  // The localised text shown when the server sends no message.
  static std::string DefaultMessage();

  // An empty version runs closedAction at once. A newer one opens the prompt, with the close button
  // only when it is not forced; any other (the same, older, or unreadable) runs closedAction at once.
  void CheckUpdate(const std::string& serverAppVer, const std::string& serverMessage, bool forceFlg,
                   std::function<void()> closedAction);

  // The update button: the store page; the prompt stays open.
  void YesButton();
  // The close button: the prompt closes and start-up goes on.
  void NoButton();

 private:
  std::function<void()> closedAction_;
};
