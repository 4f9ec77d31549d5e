#include "scenes/home/home_scene.h"

#include "analytics/web_analytics_log_screen.h"
#include "engine/controls/button.h"
#include "engine/core/scene.h"
#include "frame/dialog.h"
#include "game/game_manager.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "home/story/debug_story_dialog.h"
#include "home/tutorial/tutorial_home_manager.h"
#include "scenes/home/chat_screen.h"
#include "scenes/home/home_screens.h"
#include "scenes/home/presents_dialog.h"
#include "scenes/home/story_dialogs.h"
#include "scenes/home/takeover_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_screens.h"
#include "scenes/tools/debug_panels.h"
#include "shop/coins/deposit_dialog.h"
#include "shop/coins/free_coin_dialog.h"
#include "shop/lives/life_dialog.h"
#include "shop/sections/shop_manager.h"

namespace scenes {

using engine::Node;

namespace {

// A tab raises the tab bar's completion calls at the ends of its animations.
void ReportTo(HomeSceneManager& tabs, DialogBase& page) {
  page.openCompleteEvent.Add(tabs, &HomeSceneManager::OpenComplete);
  page.closeCompleteEvent.Add(tabs, &HomeSceneManager::CloseComplete);
}

// The Shop tab, and the lives, deposit and free-coin dialogs of the Home tab.
void AddShopScreens(Node& screens, Node& popups, HomeSceneManager& tabs, const HomeTab& home) {
  PurchaseDialogs purchases = AddPurchaseDialogs(popups);
  // The shop's page ends above the tab bar.
  Node& area = kit::Fill(screens, "shopTab");
  area.rect().SetSizeDelta({0, -kTabBarHeight});
  area.rect().SetAnchoredPosition({0, kTabBarHeight / 2});
  ShopManager& shop = AddShop(area, purchases, ShopForm::Home);
  tabs.shop = {.root = &area,
               .open = [&shop] { shop.Open(ShopCategory::Package, false); },
               .close = [&shop] { shop.Close(); }};
  tabs.openShop = [&shop](ShopCategory category, bool coinShortage) { shop.Open(category, coinShortage); };
  if (shop.shopDialog) ReportTo(tabs, *shop.shopDialog);

  HomeManager& manager = home.manager;
  LifeDialog& life = AddLifeDialog(
      popups, purchases, nullptr,
      [&tabs](ShopCategory category, bool coinShortage) { tabs.OpenShop(category, coinShortage); });
  auto refresh = [&manager] { manager.ApplyUserData(); };
  DepositDialog& deposit = AddDepositDialog(popups, purchases, refresh);
  FreeCoinDialog& freeCoin = AddFreeCoinDialog(popups, refresh);
  manager.openLifeDialog = [&life] { life.Open(); };
  manager.openDepositDialog = [&deposit] { deposit.Open(); };
  home.freeCoinButton.onClick.Add(freeCoin, &FreeCoinDialog::Open);
  home.lifePlus.onClick.Add(tabs, &HomeSceneManager::TapLifeAddButton);
  home.coinPlus.onClick.Add(tabs, &HomeSceneManager::TapCoinAddButton);
}

// With --debug only, on the Home tab: the stage picker and the ad panel, and the cut-scene viewer
// under a button of its own below theirs. The SNS tab adds its own developer buttons.
void AddDeveloperPanels(kit::Shell& shell, const HomeTab& home, const StoryDialogs& story) {
  if (!tools::DebugMode()) return;
  tools::AddDebugPanels(shell, home.page, &GameManager::StartDebug);
  DebugStoryDialog& viewer = AddDebugStoryDialog(shell.popups, story);
  tools::AddDebugButton(home.page, "debugStoryButton", "物語", tools::DebugButtonPlace(2),
                        tools::kDebugButtonAnchor)
      ->onClick.Add([&viewer] { viewer.dialog->Open(); });
}

}  // namespace

void BuildHome(engine::Scene& scene, bool tutorial) {
  kit::Shell shell = kit::MakeShell(scene);
  shell.canvas.Add<Orbelle::Analytics::WebAnalyticsLogScreen>();
  Node& popups = shell.popups;
  auto& tabs = shell.safe.AddChild("homeSceneManager").Add<HomeSceneManager>();

  // The tabs' pages, one over the other; the tab bar lies over them all.
  Node& screens = kit::Fill(shell.safe, "screens");
  HomeTab home = AddHomeTab(screens);
  HomeManager& manager = home.manager;
  tabs.home = &manager;
  ReportTo(tabs, *manager.homeDialog);
  AddShopScreens(screens, popups, tabs, home);

  HelpTab help = AddHelpTab(screens, popups);
  tabs.help = &help.manager;
  ReportTo(tabs, *help.manager.helpDialog);
  TabBar bar = AddTabBar(shell.safe, tabs);

  // In the guided twin, the four buttons that the guide points at take its steps.
  TutorialHomeManager* guide = tutorial ? &AddTutorialGuide(shell.safe, popups) : nullptr;
  if (guide) {
    guide->storyButton = &home.storyButton.node();
    guide->stageButton = &home.playButton.node();
    guide->homeButton = &bar.home.node();
    guide->snsButton = &bar.sns.node();
    home.storyButton.onClick.Add(*guide, &TutorialHomeManager::TapTutorialStoryButton);
    home.playButton.onClick.Add(*guide, &TutorialHomeManager::TapTutorialPlayButton);
    bar.home.onClick.Add(*guide, &TutorialHomeManager::TapTutorialHomeButton);
    bar.sns.onClick.Add(*guide, &TutorialHomeManager::TapTutorialSNSButton);
  } else {
    home.storyButton.onClick.Add(manager, &HomeManager::TapStoryButton);
    home.playButton.onClick.Add(manager, &HomeManager::TapPlayButton);
    bar.home.onClick.Add(tabs, &HomeSceneManager::TapHomeButton);
    bar.sns.onClick.Add(tabs, &HomeSceneManager::TapSNSButton);
  }

  // The SNS tab, the story's cut-scenes, the presents box and the account transfer.
  AddChatScreen(screens, popups,
                {.bottom = kTabBarHeight,
                 .badges = {&bar.snsBadge},
                 .debug = tools::DebugMode(),
                 .tabs = &tabs,
                 .home = &manager,
                 .tutorial = guide});
  StoryDialogs story = AddStoryDialogs(popups, {.snsButton = &bar.sns.node(), .home = &manager});
  AddPresentsDialog(popups, {.opener = &home.presentButton, .badges = {&home.presentBadge}});
  AddTakeoverPanel(popups, &help.takeoverButton);

  StageShortageDialog& shortage = AddStageShortageDialog(popups);
  tabs.stageShortageDialog = &shortage;
  manager.stageShortageDialog = &shortage;
  manager.treasureChestDialog = &AddTreasureChestDialog(popups);
  manager.loginBonusDialog = &AddLoginBonusDialog(popups);
  manager.lastStageDialog = &AddLastStageDialog(popups);
  manager.rateDialog = &AddRateDialog(popups);

  // The puzzle scene starts a stage.
  manager.startGame = &GameManager::StartGame;

  AddDeveloperPanels(shell, home, story);
}

void RegisterHomeScenes() {
  engine::scenes::Register(kHomeScene, [](engine::Scene& scene) { BuildHome(scene, false); });
  engine::scenes::Register(kTutorialHomeScene, [](engine::Scene& scene) { BuildHome(scene, true); });
}

}  // namespace scenes
