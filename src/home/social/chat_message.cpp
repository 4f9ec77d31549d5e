/*
 * Fills the chat with a friend's past exchanges and plays a new one on top of them. Open and
 * OpenStory both go through Initialize, which destroys the old bubbles and builds the history;
 * OpenStory then adds the new exchange and reveals it step by step. Bubbles start invisible and
 * are shown once they have been laid out and the view has been scrolled.
 */
#include "home/social/chat_message.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/layout/layout_rebuilder.h"
#include "frame/sound_manager.h"
#include "home/social/chat_friend.h"
#include "home/social/chat_names.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/ui_utility.h"

void ChatMessage::Open(int id) {
  friendId = id;
  if (messageObje) messageObje->SetActive(true);
  StartTask(Initialize());
}

void ChatMessage::Close() {
  if (messageObje) messageObje->SetActive(false);
}

engine::Task<> ChatMessage::Initialize() {
  if (friendNameText) friendNameText->SetText(chat_names::FriendName(friendId));
  for (MessageNode* bubble : nodes) SceneObjectExtensions::Destroy(&bubble->node());
  nodes.clear();
  co_await CreateMessage();
}

// Each clone is recorded in nodes, which is how the next Initialize finds and destroys it.
MessageNode* ChatMessage::MakeBubble(MessageNode* templ) {
  if (!templ) return nullptr;
  MessageNode* bubble = UiUtility::Clone(templ, 1).front();
  nodes.push_back(bubble);
  bubble->SetVisible(false);
  return bubble;
}

std::vector<MessageNode*> ChatMessage::MakeExchange(const MstMessage& message) {
  std::vector<MessageNode*> made;
  if (MessageNode* theirs = MakeBubble(friendNode)) {
    theirs->SetFriendIcon(message.FriendId);
    theirs->SetMessage(message.FriendKey);
    made.push_back(theirs);
  }
  if (MessageNode* mine = MakeBubble(playerNode)) {
    mine->SetMessage(message.MyKey);
    made.push_back(mine);
  }
  return made;
}

// Position 0 is the bottom of the content, so the content's height is brought up to date first.
void ChatMessage::ScrollToEnd() {
  if (scrollContentRect) engine::LayoutRebuilder::ForceRebuildImmediate(*scrollContentRect);
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
}

engine::Task<> ChatMessage::CreateMessage() {
  for (const MstMessage* message : MstData::GetFriendMessages(friendId, UserData::StoryProgress())) {
    for (MessageNode* bubble : MakeExchange(*message)) {
      bubble->node().SetActive(true);
      engine::LayoutRebuilder::ForceRebuildImmediate(bubble->node());
    }
  }
  if (scrollContentRect) engine::LayoutRebuilder::ForceRebuildImmediate(*scrollContentRect);
  co_await engine::EndOfFrame();
  if (scrollRect) scrollRect->SetVerticalNormalizedPosition(0);
  // Shown together after the scroll, so the history appears already at its end instead of jumping
  // there.
  for (MessageNode* bubble : nodes) bubble->SetVisible(true);
}

engine::Task<bool> ChatMessage::OpenStory(int id, std::function<void()> endAction) {
  if (messageObje) messageObje->SetActive(true);
  friendId = id;
  co_await Initialize();
  // Progress is raised only when the chat ends, so the step being played is one ahead: at progress
  // 4 the history was built with 4, and this asks with 5 and plays the last entry.
  auto played = MstData::GetFriendMessages(friendId, UserData::StoryProgress() + 1);
  if (played.empty()) co_return false;
  std::vector<MessageNode*> exchange = MakeExchange(*played.back());
  // Inactive bubbles take no room in the layout until their turn comes.
  for (MessageNode* bubble : exchange) bubble->node().SetActive(false);
  co_await MessageColoutine(std::move(exchange), std::move(endAction));
  co_return true;
}

// Two bubbles take 2 + 2 + 2 = 6 seconds plus four frames, two for each bubble around its scroll.
engine::Task<> ChatMessage::MessageColoutine(std::vector<MessageNode*> bubbles,
                                             std::function<void()> endAction) {
  co_await engine::Seconds(kMessageInterval);
  for (MessageNode* bubble : bubbles) {
    bubble->node().SetActive(true);
    co_await engine::NextFrame();
    ScrollToEnd();
    co_await engine::NextFrame();
    bubble->SetVisible(true);
    SoundManager::PlaySe("message");
    co_await engine::Seconds(kMessageInterval);
  }
  if (endAction) endAction();
  // Comes after endAction, which raises the story progress that the friend list reads to decide
  // who has been met.
  if (chatFriend) chatFriend->Initialize();
}
