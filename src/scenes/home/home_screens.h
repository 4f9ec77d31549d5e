// Scene data of the home scenes' own screens: the Home tab, the tab bar, the Help tab with the
// questions, the contact forms and the settings, the arrival's dialogs, the treasure chest, and the
// guide of "TutorialHome". The home scene's builder puts them together.
#pragma once

#include "engine/core/node.h"

class Dialog;
class HelpManager;
class HomeManager;
class HomeSceneManager;
class LoginBonusDialog;
class RateDialog;
class StageShortageDialog;
class TreasureChestDialog;
class TutorialHomeManager;
namespace engine {
class Button;
}

namespace scenes {

// Units that the tab bar takes at the bottom of the screen; the tabs' pages keep them free.
inline constexpr float kTabBarHeight = 160;

struct HomeTab {
  HomeManager& manager;
  // What the tab shows, under its counters and buttons.
  engine::Node& page;
  engine::Node& lifeCounter;
  engine::Node& coinCounter;
  engine::Button& lifePlus;
  engine::Button& coinPlus;
  engine::Button& playButton;
  engine::Button& storyButton;
  engine::Button& depositButton;
  engine::Button& freeCoinButton;
  // For the presents box: its button and the mark of a present waiting.
  engine::Button& presentButton;
  engine::Node& presentBadge;
};
HomeTab AddHomeTab(engine::Node& screens);

struct TabBar {
  engine::Button& home;
  engine::Button& shop;
  engine::Button& sns;
  engine::Button& help;
  // The mark of unread notices on the SNS button.
  engine::Node& snsBadge;
};
TabBar AddTabBar(engine::Node& parent, HomeSceneManager& tabs);

struct HelpTab {
  HelpManager& manager;
  // For the account transfer.
  engine::Button& takeoverButton;
};
HelpTab AddHelpTab(engine::Node& screens, engine::Node& popups);

StageShortageDialog& AddStageShortageDialog(engine::Node& popups);
RateDialog& AddRateDialog(engine::Node& popups);
Dialog& AddLastStageDialog(engine::Node& popups);
LoginBonusDialog& AddLoginBonusDialog(engine::Node& popups);
TreasureChestDialog& AddTreasureChestDialog(engine::Node& popups);

// The guide over the whole screen; its message lies in the popup layer.
TutorialHomeManager& AddTutorialGuide(engine::Node& safe, engine::Node& popups);

}  // namespace scenes
