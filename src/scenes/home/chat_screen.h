// Scene data of the SNS tab: the profile with its photo grid, the friend list and chats, the
// notices, the enlarged photo, and the blocker that keeps taps away while a story chat plays.
#pragma once

#include <vector>

#include "engine/core/node.h"

class ChatManager;
class ChatProfile;
class HomeManager;
class HomeSceneManager;
class TutorialHomeManager;

namespace scenes {

struct ChatScreenOptions {
  // Units kept free at the bottom of the screen for the tab bar.
  float bottom = 160;
  // Unread-notice badges elsewhere in the scene (on the SNS tab button); they show "!", as the
  // sub-tab's does.
  std::vector<engine::Node*> badges = {};
  // The developer's chat and post buttons.
  bool debug = false;
  // Bound when given: the tab bar opens and closes the screen as its SNS tab; the Home tab plays
  // story chats on it and hands it the notices of a new post; the guide lifts its first photo.
  HomeSceneManager* tabs = nullptr;
  HomeManager* home = nullptr;
  TutorialHomeManager* tutorial = nullptr;
};

struct ChatScreen {
  ChatManager& manager;
  ChatProfile& profile;
  engine::Node& profileView;
};

// screens is the layer of the tab screens; popups the layer above it.
ChatScreen AddChatScreen(engine::Node& screens, engine::Node& popups, const ChatScreenOptions& options = {});

}  // namespace scenes
