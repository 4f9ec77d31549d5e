// The chat with one friend: every exchange that the story has unlocked, the newest at the bottom,
// and the playing of a story step's new exchange, bubble by bubble.
#pragma once

#include <functional>
#include <vector>

#include "engine/controls/scroll_rect.h"
#include "engine/core/component.h"
#include "engine/text/text.h"
#include "home/social/message_node.h"

class ChatFriend;
struct MstMessage;

class ChatMessage : public engine::Component {
 public:
  // Seconds before the friend's message, between the two bubbles, and after the reply.
  static constexpr float kMessageInterval = 2;

  // Set by scene data.
  ChatFriend* chatFriend = nullptr;
  engine::Node* messageObje = nullptr;
  engine::Text* friendNameText = nullptr;
  MessageNode* friendNode = nullptr;  // bubble templates, hidden
  MessageNode* playerNode = nullptr;
  engine::ScrollRect* scrollRect = nullptr;
  engine::Node* scrollContentRect = nullptr;

  // The bubbles made, destroyed at the next initialisation.
  std::vector<MessageNode*> nodes;
  // 0: nobody.
  int friendId = 0;

  void Open(int id);
  void Close();
  bool IsShown() const { return messageObje && messageObje->ActiveSelf(); }

  engine::Task<> Initialize();
  engine::Task<> CreateMessage();
  // Shows the friend's chat and plays the exchange of the story step being played; endAction runs
  // when it has played. False when the step holds no message of this friend: nothing plays then.
  engine::Task<bool> OpenStory(int id, std::function<void()> endAction);
  engine::Task<> MessageColoutine(std::vector<MessageNode*> bubbles, std::function<void()> endAction);

 private:
  // The two bubbles of one exchange, in order, invisible.
  std::vector<MessageNode*> MakeExchange(const MstMessage& message);
  MessageNode* MakeBubble(MessageNode* templ);
  void ScrollToEnd();
};
