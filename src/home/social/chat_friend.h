// The friend list of the social network: one row for every friend of the story, the friends met so
// far first in the order they first wrote, the others as strangers.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"

class ChatFriend;
class ChatMessage;

class ChatFriendNode : public engine::Component {
 public:
  // Set by scene data.
  ChatFriend* chatFriend = nullptr;
  engine::Image* iconImage = nullptr;
  engine::Text* nameText = nullptr;
  const engine::SpriteAtlas* atlas = nullptr;
  // 0: a friend not met yet.
  int friendId = 0;

  void Initialize(ChatFriend& list, int id);
  // The row's button: a met friend's chat opens; a stranger's row does nothing.
  void OpenMessage();
};

class ChatFriend : public engine::Component {
 public:
  // Set by scene data.
  ChatMessage* chatMessage = nullptr;
  engine::Node* friendObje = nullptr;
  ChatFriendNode* chatFriendNode = nullptr;  // the row template, hidden

  // The rows made, rebuilt at every initialisation.
  std::vector<ChatFriendNode*> nodeList;

  void Open();
  void Close();
  void Initialize();
  void OpenMessage(int friendId);
  // An empty chat with nobody.
  void OpenMessage();
  bool IsShown() const { return friendObje && friendObje->ActiveSelf(); }
};
