/*
 * Builds the friend list from the message table and hands the friend id of a tapped row to the
 * chat. The rows are made anew on each opening, and ChatMessage asks for the same once a story
 * chat has played.
 */
#include "home/social/chat_friend.h"

#include <algorithm>
#include <set>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "home/social/chat_message.h"
#include "home/social/chat_names.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/ui_utility.h"

void ChatFriendNode::Initialize(ChatFriend& list, int id) {
  chatFriend = &list;
  friendId = id;
  if (iconImage) iconImage->SetSprite(chat_names::FriendIcon(atlas, id));
  if (nameText) nameText->SetText(chat_names::FriendName(id));
  node().SetActive(true);
}

void ChatFriendNode::OpenMessage() {
  if (friendId == 0 || !chatFriend || !chatFriend->chatMessage) return;
  chatFriend->chatMessage->Open(friendId);
}

void ChatFriend::Open() {
  Initialize();
  if (friendObje) friendObje->SetActive(true);
}

void ChatFriend::Close() {
  if (chatMessage) chatMessage->Close();
  if (friendObje) friendObje->SetActive(false);
}

// Works in two passes: a stranger's row for each distinct friend in the table, then the leading
// rows overwritten with the friends met. With friends 1, 2 and 3 in the table and messages so far
// from 2, 1, 2, the rows read 2, 1, 0.
void ChatFriend::Initialize() {
  for (ChatFriendNode* row : nodeList) SceneObjectExtensions::Destroy(&row->node());
  nodeList.clear();
  if (!chatFriendNode) return;

  std::set<int> friends;
  for (const MstMessage& message : MstData::Messages()) friends.insert(message.FriendId);
  for (ChatFriendNode* row : UiUtility::Clone(chatFriendNode, static_cast<int>(friends.size()))) {
    row->Initialize(*this, 0);
    nodeList.push_back(row);
  }

  std::vector<int> met;
  for (const MstMessage* message : MstData::GetMessages(UserData::StoryProgress())) {
    if (std::find(met.begin(), met.end(), message->FriendId) != met.end()) continue;
    // met.size() is also the index of the next row to fill, so this keeps it inside nodeList.
    if (met.size() >= nodeList.size()) break;
    nodeList[met.size()]->Initialize(*this, message->FriendId);
    met.push_back(message->FriendId);
  }
}

void ChatFriend::OpenMessage(int friendId) {
  if (chatMessage) chatMessage->Open(friendId);
}

void ChatFriend::OpenMessage() { OpenMessage(0); }
