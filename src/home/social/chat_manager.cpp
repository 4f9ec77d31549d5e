/*
 * Switches between the profile, notice and friend panels of the social network, keeps the unread
 * badges up to date every frame, and plays story chats. A story chat runs from OpenStoryMessage
 * through the StoryChat task into ChatMessage, which calls back StoryEnd to raise the story
 * progress. Taps are blocked from the start of that path until StoryEnd or the end of the task.
 */
#include "home/social/chat_manager.h"

#include <exception>

#include "data/master/mst_data.h"
#include "engine/core/log.h"
#include "frame/sound_manager.h"
#include "home/social/chat_friend.h"
#include "home/social/chat_message.h"
#include "home/social/chat_notice.h"
#include "home/social/chat_profile.h"

void ChatManager::Open() {
  Initialize();
  if (SNSDialog) SNSDialog->Open();
}

void ChatManager::Close() {
  if (photoBigDialog) photoBigDialog->Close();
  if (SNSDialog) SNSDialog->Close();
}

void ChatManager::Initialize() {
  SetNoticeBadge();
  if (chatNotice) chatNotice->noticeList = UserData::GetPushNoticePostInfo();
  // OpenProfile returns early while the profile is shown, so it is closed first. That way each
  // opening of the tab reloads the profile, closes the other panels and repaints the sub-tabs.
  if (chatProfile) chatProfile->Close();
  OpenProfile();
}

void ChatManager::OpenProfile() {
  if (!chatProfile || chatProfile->IsShown()) return;
  chatProfile->Open();
  if (chatNotice) chatNotice->Close();
  if (chatFriend) chatFriend->Close();
  SetTabColor(SNSTabType::Profile);
}

void ChatManager::OpenNotice() {
  if (!chatNotice || chatNotice->isActive()) return;
  chatNotice->Open();
  if (chatProfile) chatProfile->Close();
  if (chatFriend) chatFriend->Close();
  SetTabColor(SNSTabType::Notice);
}

void ChatManager::OpenFriend() {
  if (!chatFriend || chatFriend->IsShown()) return;
  chatFriend->Open();
  if (chatNotice) chatNotice->Close();
  if (chatProfile) chatProfile->Close();
  SetTabColor(SNSTabType::Message);
}

void ChatManager::OpenMessage(int friendId) {
  OpenFriend();
  if (chatMessage) chatMessage->Open(friendId);
}

// Takes a position in the table, where OpenStoryMessage looks its message up through GetMessage.
// With five messages, 0 to 4 are accepted and 5 is ignored.
void ChatManager::OpenThisMessage(int messageId) {
  const auto& messages = MstData::Messages();
  if (messageId < 0 || messageId >= static_cast<int>(messages.size())) return;
  OpenMessage(messages[static_cast<std::size_t>(messageId)].FriendId);
}

void ChatManager::OpenStoryMessage(int messageId, std::function<void()> endAction) {
  const MstMessage* message = MstData::GetMessage(messageId);
  if (!message || !chatMessage) {
    engine::log::Error("ChatManager.OpenStoryMessage : no message {} to play", messageId);
    return;
  }
  // Stored before the task starts, because StoryEnd takes the action from this member.
  storyEndAction = std::move(endAction);
  SetBlocker(true);
  OpenFriend();
  StartTask(StoryChat(message->FriendId));
}

engine::Task<> ChatManager::StoryChat(int friendId) {
  engine::Ref<ChatManager> self(this);
  bool played = false;
  try {
    // The callback holds a Ref and tests it, so a chat that ends after the manager is gone does
    // not touch it.
    played = co_await chatMessage->OpenStory(friendId, [self] {
      if (self) self->StoryEnd();
    });
  } catch (const std::exception& e) {
    engine::log::Error("ChatManager.OpenStoryMessage : {}", e.what());
  }
  if (!played)
    engine::log::Error("ChatManager.OpenStoryMessage : friend {} has no message to play", friendId);
  // Whatever became of the chat, the screen takes taps again.
  SetBlocker(false);
}

void ChatManager::StoryEnd() {
  UserData::SetStoryProgress(UserData::StoryProgress() + 1);
  SetBlocker(false);
  // The member is emptied before the call, so the action runs once and may itself store a new end
  // action without losing it.
  if (auto action = std::exchange(storyEndAction, nullptr)) action();
}

void ChatManager::SetBlocker(bool shown) {
  if (disableTapCollider) disableTapCollider->SetActive(shown);
}

void ChatManager::Update() {
  if (chatNotice) chatNotice->CheckDue();
  SetNoticeBadge();
}

void ChatManager::SetNoticeList(std::vector<PostNotice> list) {
  if (chatNotice) chatNotice->noticeList = std::move(list);
}

// Runs every frame, so the sound is tied to a badge going from hidden to shown: one sound however
// many badges appear, and none when the count rises from 1 to 2.
void ChatManager::SetNoticeBadge() {
  if (UserData::GetUnconfimedNoticeCount() > 0) {
    bool appeared = false;
    for (engine::Node* badge : noticeBatchList) {
      if (!badge || badge->ActiveSelf()) continue;
      badge->SetActive(true);
      appeared = true;
    }
    if (appeared) SoundManager::PlaySe("notification");
  } else {
    for (engine::Node* badge : noticeBatchList)
      if (badge) badge->SetActive(false);
  }
}

void ChatManager::SetTabColor(SNSTabType tabType) {
  auto paint = [this, tabType](engine::Image* image, SNSTabType tab) {
    if (image) image->SetAlpha(tab == tabType ? 1 : selectedTabImageAlpha);
  };
  paint(profileTabImage, SNSTabType::Profile);
  paint(messageTabImage, SNSTabType::Message);
  paint(noticeTabImage, SNSTabType::Notice);
}

void ChatManager::DebugNextMessage() {
  OpenStoryMessage(debugMessageId, nullptr);
  // Moves on even when the table lacks the message, so repeated presses get past gaps in the ids.
  ++debugMessageId;
}

void ChatManager::DebugPostPhoto() {
  if (MstData::Posts().empty()) return;
  UserData::CreatePost(MstData::Posts().front());
  // CheckDue reads noticeList, not the user data, so the list has to be fetched again after the
  // post.
  if (chatNotice) chatNotice->noticeList = UserData::GetPushNoticePostInfo();
}
