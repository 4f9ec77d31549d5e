/*
 * Builds the boot scene and registers the builders of the game's scenes. BuildBoot lays out the
 * logo, name and spinner, then hangs the managers on one root node and links them through
 * MainManager's pointer fields. The update prompt, ad screens and store sheet go under that same
 * root, not in the scene's popup layer, so they last as long as the managers that use them.
 * RegisterAll only pairs names with builders and has to run before a scene is opened by name.
 */
#include "ads/ad_interstitial.h"
#include "ads/ad_video.h"
#include "ads/network_clients.h"
#include "analytics/web_analytics_log_screen.h"
#include "engine/controls/button.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "frame/scene_transition.h"
#include "home/notification/local_notification_controller.h"
#include "home/update_dialog.h"
#include "scenes/ad_screens.h"
#include "scenes/game/game_screens.h"
#include "scenes/home/home_scene.h"
#include "scenes/kit/kit.h"
#include "scenes/scenes.h"
#include "scenes/shop/shop_screens.h"
#include "scenes/tools/debug_panels.h"
#include "scenes/tools/tool_scenes.h"
#include "shop/purchase_manager.h"
#include "startup/main_manager.h"
#include "ui/effects/rotate.h"

namespace scenes {
namespace {

// Handed to both ad components as a function, so the table is fetched from MainManager when they
// ask for it and not while the scene is still being put together.
const Trevik::Ad::AdManager* RunsAdTable() { return MainManager::Ad(); }

UpdateDialog& AddUpdateDialog(engine::Node& parent) {
  auto popup = kit::MakePopup(parent, "updateDialog", {.title = "update_title", .size = {600, 560}});
  auto& prompt = popup.root.Add<UpdateDialog>();
  prompt.dialog = &popup.dialog;
  // A popup can come without a close button; the prompt then gets null here and the rewiring below
  // is skipped.
  prompt.closeButton = popup.close ? &popup.close->node() : nullptr;
  if (popup.close) {
    // The close button goes on with start-up; the kit's own closing is replaced by the prompt's.
    popup.close->onClick.RemoveAll();
    // Must come after RemoveAll, which would otherwise drop this handler as well.
    popup.close->onClick.Add(prompt, &UpdateDialog::NoButton);
  }
  prompt.messageText =
      &kit::Label(popup.window, "messageText", {.at = {0, 40}, .size = {520, 200}, .wrap = true});
  kit::Button(popup.window, "updateButton", {.label = "update_button", .at = {0, -170}})
      .onClick.Add(prompt, &UpdateDialog::YesButton);
  return prompt;
}

void BuildBoot(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  // The first scene opens straight from here, so the boot screen needs no overlay to hide behind.
  shell.transition.node().SetActive(false);
  shell.canvas.Add<Orbelle::Analytics::WebAnalyticsLogScreen>();
  kit::Image(shell.safe, "logo",
             {.sprite = "logo", .at = {0, 160}, .size = {560, 360}, .preserveAspect = true});
  kit::Label(shell.safe, "name",
             {.key = "kit_title",
              .at = {0, 73},
              .size = {380, 80},
              .fontSize = 60,
              .weight = engine::Text::Weight::ExtraBold,
              .color = kit::theme::kWhite,
              .outline = kit::theme::kPinkDark,
              .outlineWidth = 3});
  engine::Image& spinner =
      kit::Image(shell.safe, "spinner",
                 {.sprite = "spinner", .at = {0, -300}, .size = {96, 96}, .color = kit::theme::kPink});
  spinner.node().Add<Rotate>().loadingImage = &spinner.node();

  // The root object lives for the whole run, with everything on it.
  engine::Node& root = scene.root().AddChild("MainManager");
  // Its pointer fields are filled in one by one below, so code that runs as the component is added
  // can't count on them yet.
  auto& main = root.Add<MainManager>();
  auto& interstitial = root.Add<AdInterstitial>();
  interstitial.androidClients = {Trevik::Ad::InterstitialFromSettings("ads.interstitial")};
  interstitial.adManager = RunsAdTable;
  auto& video = root.Add<AdVideo>();
  video.androidClients = {Trevik::Ad::VideoFromSettings("ads.video")};
  video.adManager = RunsAdTable;
  main.adInterstitial = &interstitial;
  main.adVideo = &video;
  main.purchaseManager = &root.Add<PurchaseManager>();
  // Here, so that every pause and quit of the run sets the reminders, whatever scene is showing.
  root.Add<Orbelle::LocalNotification::LocalNotificationController>();
  main.updateDialog = &AddUpdateDialog(root);
  AddAdScreens(root);
  // Takes the root as parent for the same reason as the update prompt: it has to be there
  // whichever scene is open.
  AddStoreSheet(root);
  tools::AddSaveDataConsole(scene);
}

}  // namespace

void RegisterAll() {
  engine::scenes::Register(kBootScene, BuildBoot);
  engine::scenes::Register(kGameScene, game::BuildGame);
  RegisterHomeScenes();
  tools::Register();
}

}  // namespace scenes
