// A home scene made by hand for the controllers' tests: the tab bar, the Home tab with its counters
// and dialogs, and (in "TutorialHome") the guide, each popup opening and closing at once.
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <thread>

#include "engine/controls/button.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "home/prompts/rate_dialog.h"
#include "home/prompts/stage_shortage_dialog.h"
#include "home/rewards/login_bonus_dialog.h"
#include "home/rewards/treasure_chest_dialog.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "home/tutorial/tutorial_home_manager.h"
#include "platform/http.h"

namespace hometest {

using engine::Node;

// The step is fixed, so a count of frames is an exact stretch of game time, however slow the
// machine: 60 frames are one second.
inline constexpr double kFrame = 1.0 / 60;

// A frame as the game runs it: answers to requests first, then the frame of 1/60 s.
inline void Frame() {
  platform::http::Poll();
  engine::runtime::Frame(kFrame);
}

inline void Frames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

// Runs frames until the condition holds, with a little real time between them so that loopback
// servers can answer; false past the limit of frames.
template <class F>
bool FramesUntil(F done, int limit = 2000) {
  // The condition is checked before each frame, so one that already holds costs no frame. At the
  // default limit the sleeps alone add up to about a second of real time, which is what a loopback
  // server has to answer in.
  for (int i = 0; i <= limit; ++i) {
    if (done()) return true;
    Frame();
    std::this_thread::sleep_for(std::chrono::microseconds(500));
  }
  return false;
}

// The dialog starts closed, its canvas disabled, and without animations a test can check its state
// right after Open or Close. The caller adds its controller to the same node, which is how Find
// later reaches both by one name.
inline Dialog& Popup(Node& parent, const char* name) {
  Node& node = parent.AddChild(name);
  auto& canvas = node.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetEnabled(false);
  auto& dialog = node.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.openAnimType = Dialog::AnimType::None;
  dialog.closeAnimType = Dialog::AnimType::None;
  return dialog;
}

inline engine::Text& Label(Node& parent, const char* name) {
  return parent.AddChild(name).Add<engine::Text>();
}

// Plain pointers into the active scene, owned by its nodes and invalid once another scene is
// loaded. A part the scene does not have stays null, such as the guide in "Home".
struct Scene {
  HomeSceneManager* tabs = nullptr;
  HomeManager* home = nullptr;
  HelpManager* help = nullptr;
  StageShortageDialog* shortage = nullptr;
  RateDialog* rate = nullptr;
  LoginBonusDialog* bonus = nullptr;
  TreasureChestDialog* chest = nullptr;
  TutorialHomeManager* tutorial = nullptr;
  Dialog* chatDialog = nullptr;
  Dialog* shopDialog = nullptr;
};

// The atlases the scene picks its pictures from, made in memory.
inline void MakeAtlases() {
  // Atlases outlive the scene that asked for them, and a test may load Home several times. The
  // three are made together, so finding the first is enough to know that none needs its pictures
  // added again.
  if (engine::sprites::Atlas("home")) return;
  engine::SpriteAtlas& home = engine::sprites::AddAtlas("home");
  for (const char* name : {"bg_01", "bg_02", "bg_03", "bg_04", "bg_05", "bg_06", "bg_07"})
    home.sprites().push_back({.name = name, .size = {1000, 1600}});
  for (const char* name : {"bt_home_off", "bt_home_on", "bt_shop_off", "bt_shop_on", "bt_sns_off",
                           "bt_sns_on", "bt_help_off", "bt_help_on"})
    home.sprites().push_back({.name = name, .size = {100, 100}});
  engine::SpriteAtlas& game = engine::sprites::AddAtlas("game");
  for (const char* name : {"icon_coin", "icon_life_5", "item_puzzle_1", "item_puzzle_2"})
    game.sprites().push_back({.name = name, .size = {100, 100}});
  engine::SpriteAtlas& story = engine::sprites::AddAtlas("story");
  for (const char* name :
       {"icon_sprite01", "icon_sprite02", "icon_sprite03", "icon_flower01", "icon_message_1"})
    story.sprites().push_back({.name = name, .size = {100, 100}});
}

// The node names are part of the contract: Current looks the controllers up by them, so a renamed
// node turns up there as a null pointer. The tabs and the Home tab come first, because the dialogs
// and the guide below are hooked into them.
inline void Build(engine::Scene& scene, bool tutorial) {
  MakeAtlases();
  Node& canvasNode = scene.root().AddChild("Canvas");
  canvasNode.Add<engine::Canvas>();
  Node& tabsNode = canvasNode.AddChild("tabs");
  auto& tabs = tabsNode.Add<HomeSceneManager>();
  tabs.atlas = engine::sprites::Atlas("home");

  Dialog& homeDialog = Popup(tabsNode, "homeTab");
  auto& home = homeDialog.node().Add<HomeManager>();
  home.homeDialog = &homeDialog;
  // Home is the tab that starts shown. Enabling the canvas directly, without Open, raises no
  // completion event while the fields of tabs are still being filled.
  homeDialog.canvas->SetEnabled(true);
  Node& tab = homeDialog.node();
  home.treasureChestButton = &tab.AddChild("treasureChestButton");
  home.treasureProgressText = &Label(*home.treasureChestButton, "treasureProgressText");
  home.treasureEffect = &home.treasureChestButton->AddChild("treasureEffect");
  home.storyButton = &tab.AddChild("storyButton");
  home.storyIcon = &home.storyButton->Add<engine::Image>();
  home.storyProgressText = &Label(*home.storyButton, "storyProgressText");
  home.storyEffect = &home.storyButton->AddChild("storyEffect");
  home.depositNumText = &Label(tab, "depositNumText");
  home.depositEffect = &tab.AddChild("depositEffect");
  home.freeCoinButton = &tab.AddChild("freeCoinButton");
  home.stageNumText = &Label(tab, "stageNumText");
  home.backGroundImage = &tab.AddChild("backGroundImage").Add<engine::Image>();
  home.atlas = engine::sprites::Atlas("home");
  home.storyAtlas = engine::sprites::Atlas("story");
  Node& playButton = tab.AddChild("playButton");
  playButton.Add<engine::Button>();

  Dialog& helpDialog = Popup(tabsNode, "helpTab");
  auto& help = helpDialog.node().Add<HelpManager>();
  help.helpDialog = &helpDialog;

  // The shop and the social network as their scene data binds them.
  Dialog& shopDialog = Popup(tabsNode, "shopTab");
  Dialog& chatDialog = Popup(tabsNode, "chatTab");
  // The lambdas refer to the dialogs in the scene's tree, not to anything local, so they still
  // work after Build has returned. The category and the flag are ignored: a test can see that the
  // shop opened, not where.
  tabs.openShop = [&shopDialog](ShopCategory, bool) { shopDialog.Open(); };
  tabs.shop = {.root = &shopDialog.node(),
               .open = [&shopDialog] { shopDialog.Open(); },
               .close = [&shopDialog] { shopDialog.Close(); }};
  tabs.chat = {.root = &chatDialog.node(),
               .open = [&chatDialog] { chatDialog.Open(); },
               .close = [&chatDialog] { chatDialog.Close(); }};

  tabs.home = &home;
  tabs.help = &help;
  Node& bar = canvasNode.AddChild("tabBar");
  // Image and button share one node, which lets the chat tab's image be fetched from its button
  // below.
  auto tabButton = [&bar](const char* name) {
    Node& node = bar.AddChild(name);
    node.Add<engine::Image>();
    return &node.Add<engine::Button>();
  };
  tabs.homeButton = tabButton("homeButton");
  tabs.shopButton = tabButton("shopButton");
  tabs.chatButton = tabButton("chatButton");
  tabs.helpButton = tabButton("helpButton");
  tabs.snsButtonImage = tabs.chatButton->node().Get<engine::Image>();
  // All four tabs report both ends of their opening and closing to the one manager. The popups
  // made further down are not hooked up, so opening one does not look like a change of tab.
  for (Dialog* dialog : {&homeDialog, &helpDialog, &shopDialog, &chatDialog}) {
    dialog->openCompleteEvent.Add(tabs, &HomeSceneManager::OpenComplete);
    dialog->closeCompleteEvent.Add(tabs, &HomeSceneManager::CloseComplete);
  }

  Dialog& shortageDialog = Popup(canvasNode, "stageShortageDialog");
  auto& shortage = shortageDialog.node().Add<StageShortageDialog>();
  shortage.dialog = &shortageDialog;
  shortage.text = &Label(shortageDialog.node(), "text");
  // One dialog serves both the tab bar and the Home tab, so a test finds it in the same place
  // whichever of them opened it.
  tabs.stageShortageDialog = &shortage;
  home.stageShortageDialog = &shortage;

  Dialog& rateDialog = Popup(canvasNode, "rateDialog");
  home.rateDialog = &rateDialog.node().Add<RateDialog>();
  home.rateDialog->dialog = &rateDialog;
  home.lastStageDialog = &Popup(canvasNode, "lastStageDialog");

  Dialog& bonusDialog = Popup(canvasNode, "loginBonusDialog");
  auto& bonus = bonusDialog.node().Add<LoginBonusDialog>();
  bonus.dialog = &bonusDialog;
  // Indexes count from 0 and names from 1, so index 6 is "day7". Both marks start hidden, and a
  // mark that a test sees was therefore set by the dialog.
  for (std::size_t i = 0; i < LoginBonusDialog::kDays; ++i) {
    Node& cell = bonusDialog.node().AddChild("day" + std::to_string(i + 1));
    bonus.dayTexts[i] = &Label(cell, "dayText");
    bonus.alreadyGetObject[i] = &cell.AddChild("alreadyGet");
    bonus.alreadyGetObject[i]->SetActive(false);
    bonus.todayObject[i] = &cell.AddChild("today");
    bonus.todayObject[i]->SetActive(false);
  }
  bonus.getDialog = &Popup(canvasNode, "getDialog");
  bonus.bonusGetDialog = &Popup(canvasNode, "bonusGetDialog");
  home.loginBonusDialog = &bonus;

  Dialog& chestDialog = Popup(canvasNode, "treasureChestDialog");
  auto& chest = chestDialog.node().Add<TreasureChestDialog>();
  chest.dialog = &chestDialog;
  chest.getFrame = &chestDialog.node().AddChild("getFrame");
  chest.itemIcon = &chest.getFrame->AddChild("itemIcon").Add<engine::Image>();
  chest.volumeText = &Label(*chest.getFrame, "volumeText");
  chest.treasureAnim = &chestDialog.node().AddChild("treasureAnim").Add<engine::Animator>();
  // Hidden until a chest is opened, so a test that finds it active knows that the tap started the
  // opening.
  chest.treasureAnim->node().SetActive(false);
  home.treasureChestDialog = &chest;

  // Everything above is common to both scenes; the guide exists in "TutorialHome" alone.
  if (!tutorial) return;
  Node& filter = canvasNode.AddChild("filter");
  filter.SetActive(false);
  // The guide stands beside the filter, not under it, so hiding the filter leaves the guide's own
  // node active. The message, the finger and the next-step button are children of the filter and
  // disappear with it.
  auto& guide = canvasNode.AddChild("guide").Add<TutorialHomeManager>();
  guide.filter = &filter;
  // These are the same nodes that the Home tab and the tab bar use, not copies, so what the guide
  // does to a button happens to the real one.
  guide.storyButton = home.storyButton;
  guide.stageButton = &playButton;
  guide.homeButton = &tabs.homeButton->node();
  guide.snsButton = &tabs.chatButton->node();
  guide.nextStepButton = &filter.AddChild("nextStepButton");
  guide.nextStepButton->SetActive(false);
  guide.profileObject = &chatDialog.node().AddChild("profile");
  guide.messageDialog = &Popup(filter, "messageDialog");
  guide.messageText = &Label(guide.messageDialog->node(), "messageText");
  guide.fingerObject = &filter.AddChild("finger");
}

// Call this before the first LoadNow. It stores builders by name, and each load builds a fresh
// tree. "Game" is nearly empty, as it serves as a place to leave Home for.
inline void Register() {
  engine::scenes::Register("Home", [](engine::Scene& scene) { Build(scene, false); });
  engine::scenes::Register("TutorialHome", [](engine::Scene& scene) { Build(scene, true); });
  engine::scenes::Register("Game", [](engine::Scene& scene) { scene.root().AddChild("board"); });
}

// Searches the whole active scene, so one must be loaded. A missing node gives null instead of
// failing, which lets Current serve scenes with and without the guide.
template <class T>
T* Find(const char* name) {
  Node* node = engine::scenes::Active()->root().FindDeep(name);
  return node ? node->Get<T>() : nullptr;
}

// A snapshot of the scene that is active now, to be taken again after every load.
inline Scene Current() {
  Scene s;
  s.tabs = Find<HomeSceneManager>("tabs");
  s.home = Find<HomeManager>("homeTab");
  s.help = Find<HelpManager>("helpTab");
  s.shortage = Find<StageShortageDialog>("stageShortageDialog");
  s.rate = Find<RateDialog>("rateDialog");
  s.bonus = Find<LoginBonusDialog>("loginBonusDialog");
  s.chest = Find<TreasureChestDialog>("treasureChestDialog");
  s.tutorial = Find<TutorialHomeManager>("guide");
  s.chatDialog = Find<Dialog>("chatTab");
  s.shopDialog = Find<Dialog>("shopTab");
  return s;
}

}  // namespace hometest
