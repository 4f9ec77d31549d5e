#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "frame/dialog.h"
#include "home/tutorial/tutorial_home_manager.h"
#include "scenes/home/home_screens.h"
#include "scenes/kit/kit.h"

namespace scenes {

namespace theme = kit::theme;
using engine::Node;
using engine::Vec2;

namespace {

constexpr float kMessageY = -20;      // the message window's usual height above the centre
constexpr float kMessageLowY = -300;  // out of the way of what the guide shows at the top
constexpr float kTap = 0.9f;          // seconds of one tap of the finger
// Over every popup, under the scene overlay.
constexpr int kFilterOrder = theme::kSceneOverlayOrder - 50;

}  // namespace

TutorialHomeManager& AddTutorialGuide(Node& safe, Node& popups) {
  auto& guide = safe.AddChild("tutorialHomeManager").Add<TutorialHomeManager>();

  // The filter dims everything, the tabs' pages that open over the screen included, and keeps taps
  // away from all but what is lifted above it; only the guide's message lies over it.
  engine::Image& filter =
      kit::Image(safe, "filter", {.color = theme::kShade.WithAlpha(0.62f), .raycast = true});
  filter.node().rect().Stretch();
  auto& layer = filter.node().Add<engine::Canvas>();
  layer.SetOverrideSorting(true);
  layer.SetSortingOrder(kFilterOrder);
  filter.node().SetActive(false);
  guide.filter = &filter.node();

  // The finger taps toward the point it is turned to.
  Node& finger = kit::Group(filter.node(), "fingerObject", {}, {1, 1});
  engine::Image& hand = kit::Image(
      finger, "hand", {.sprite = "hand_point", .at = {0, -84}, .size = {110, 110}, .preserveAspect = true});
  kit::Swaying(hand.node(), kTap, {.move = {0, 24}, .scale = {-0.08f, -0.08f}});
  finger.SetActive(false);
  guide.fingerObject = &finger;

  // The message lets every tap through but its own window.
  kit::Popup message = kit::MakePopup(
      popups, "messageDialog", {.size = {660, 260}, .at = {0, kMessageY}, .close = false, .showTop = false});
  message.dialog.maxAlpha = 0;
  message.dialog.canvas->SetSortingOrder(kFilterOrder + 1);
  if (auto* back = message.root.Find("back")->Get<engine::Image>()) back->SetRaycastTarget(false);
  kit::Image(message.window, "heroine",
             {.sprite = "image_heroine",
              .at = {70, 10},
              .size = {120, 150},
              .anchor = kit::kLeft,
              .preserveAspect = true});
  guide.messageText =
      &kit::Label(message.window, "messageText", {.at = {60, 16}, .size = {480, 170}, .wrap = true});
  engine::Button& next = kit::Button(message.window, "nextStepButton",
                                     {.label = "tutorial_next",
                                      .style = kit::ButtonStyle::Pink,
                                      .at = {-110, 0},
                                      .size = {200, 80},
                                      .anchor = {1, 0},
                                      .fontSize = theme::kBody});
  next.onClick.Add(guide, &TutorialHomeManager::UpdateTutorialId);
  next.node().SetActive(false);
  guide.nextStepButton = &next.node();
  guide.messageDialog = &message.dialog;
  guide.messageDialogDefaultPosY = kMessageY;
  guide.messageDialogUpperPosY = kMessageY + 300;
  guide.messageDialogLowerPosY = kMessageLowY;
  return guide;
}

}  // namespace scenes
