// Scene data of the SNS tab: the profile with its photo grid, the friend list and chats, the
// notices, the enlarged photo, and the blocker that keeps taps away while a story chat plays.
#pragma once

#include <vector>

#include "engine/node.h"

class ChatManager;
class ChatProfile;

namespace scenes {

struct ChatScreenOptions {
  // Units kept free at the bottom of the screen for the tab bar.
  float bottom = 160;
  // Unread-notice badges elsewhere in the scene (on the SNS tab button).
  std::vector<engine::Node*> badges = {};
  // The developer's chat and post buttons.
  bool debug = false;
};

struct ChatScreen {
  ChatManager& manager;       // HomeSceneManager's chat, HomeManager's chatManager
  ChatProfile& profile;       // the tutorial's chatProfile
  engine::Node& profileView;  // the tutorial's profileObject
};

// screens is the layer of the tab screens; popups the layer above it.
ChatScreen AddChatScreen(engine::Node& screens, engine::Node& popups, ChatScreenOptions options = {});

}  // namespace scenes
