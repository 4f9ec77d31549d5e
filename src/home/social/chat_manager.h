// The SNS tab: the player's make-believe social-network account with its profile, friends' chats
// and notices, the unread-notice badges on every tab, and the story's chats played on it.
#pragma once

#include <functional>
#include <vector>

#include "data/user/user_data.h"
#include "engine/core/component.h"
#include "engine/draw/image.h"
#include "frame/dialog_base.h"

class ChatFriend;
class ChatMessage;
class ChatNotice;
class ChatProfile;

class ChatManager : public engine::Component {
 public:
  enum class SNSTabType { Profile = 0, Message = 1, Notice = 2 };
  static constexpr float kDefaultSelectedTabImageAlpha = 0.5f;

  // Set by scene data. The manager's own node stays active all through the scene, so that the
  // badges follow the notices whichever tab is shown.
  DialogBase* SNSDialog = nullptr;
  ChatProfile* chatProfile = nullptr;
  ChatNotice* chatNotice = nullptr;
  ChatFriend* chatFriend = nullptr;
  ChatMessage* chatMessage = nullptr;  // the chat that story chats play in
  engine::Image* profileTabImage = nullptr;
  engine::Image* messageTabImage = nullptr;
  engine::Image* noticeTabImage = nullptr;
  DialogBase* photoBigDialog = nullptr;
  std::vector<engine::Node*> noticeBatchList;  // the unread-notice badges
  engine::Node* disableTapCollider = nullptr;  // keeps every tap away while a story chat plays
  // Alpha of the sub-tabs not chosen.
  float selectedTabImageAlpha = kDefaultSelectedTabImageAlpha;

  // The end action of the story chat being played.
  std::function<void()> storyEndAction;
  // The next message of the developer's chat button.
  int debugMessageId = 1;

  void Open();
  void Close();
  void Initialize();

  void OpenProfile();
  void OpenFriend();
  void OpenNotice();
  void OpenMessage(int friendId);
  // The chat with the friend of the message at that position of the message table, from 0.
  void OpenThisMessage(int messageId);

  // Plays the chat of a story step; the step counts as played when it ends, then storyEndAction
  // runs. A message that the table lacks is logged and plays nothing.
  void OpenStoryMessage(int messageId, std::function<void()> storyEndAction);
  void StoryEnd();

  // The notices still to come, handed over after a post.
  void SetNoticeList(std::vector<PostNotice> list);
  void SetNoticeBadge();
  void SetTabColor(SNSTabType tabType);

  void DebugNextMessage();
  void DebugPostPhoto();
  void DebugNextNotice() {}

  // The notices shown are listed before the badges count what is unread, so that a notice coming
  // due in view is announced once.
  void Update() override;

 private:
  engine::Task<> StoryChat(int friendId);
  void SetBlocker(bool shown);
};
