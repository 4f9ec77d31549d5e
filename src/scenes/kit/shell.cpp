/*
 * Lays out the nodes that stand in a scene before its screen is built, and returns references to
 * the ones a screen uses. The main camera comes first because the canvases are given it; under the
 * main canvas follow the safe area, the popup layer, two overlays that start hidden and the tap
 * effect. The overlays and the tap effect override their sorting, so the theme's order numbers
 * rank them and not their place among the children.
 */
#include <string>

#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"
#include "frame/loading_effect.h"
#include "frame/scene_transition.h"
#include "scenes/kit/kit.h"
#include "ui/components/ui_collider.h"
#include "ui/effects/rotate.h"
#include "ui/effects/tap_anime.h"
#include "ui/screen_fit/adjust_aspect.h"
#include "ui/screen_fit/out_camera.h"
#include "ui/screen_fit/safe_area_panel.h"

namespace kit {
namespace {

// The localisation data needs a key for each, "tips1" to "tips12"; raising this calls for more of
// them.
constexpr int kTips = 12;

engine::Canvas& OverlayCanvas(Node& node, engine::Camera& camera, int order) {
  auto& canvas = node.Add<engine::Canvas>();
  canvas.SetWorldCamera(&camera);
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(order);
  return canvas;
}

// The scene overlay: a cream cover with the logo and one loading tip, faded in while a scene loads.
SceneTransition& SceneOverlay(Node& canvasNode, engine::Camera& camera) {
  Node& root = Fill(canvasNode, "sceneOverlay");
  auto& canvas = OverlayCanvas(root, camera, theme::kSceneOverlayOrder);
  auto& group = root.Add<engine::CanvasGroup>();
  Image(root, "cover", {.color = theme::kCream, .raycast = true}).node().rect().Stretch();
  Image(root, "logo", {.sprite = "logo", .at = {0, 200}, .size = {520, 340}, .preserveAspect = true});
  // The logo spans 30 to 370 above the centre and this label 80 to 156, so the name lies on the
  // lower part of the logo.
  Label(root, "name",
        {.key = "kit_title",
         .at = {0, 118},
         .size = {360, 76},
         .fontSize = 56,
         .weight = engine::Text::Weight::ExtraBold,
         .color = theme::kWhite,
         .outline = theme::kPinkDark,
         .outlineWidth = 3});
  engine::Image& card =
      Image(root, "tipCard", {.sprite = "panel_card", .at = {0, -240}, .size = {600, 220}, .sliced = true});
  // Measured from the card's top, the heading takes 12 to 56 and a tip 70 to 190 of the 220 units,
  // so the two do not touch.
  Label(card.node(), "tipHeading",
        {.key = "tips_heading",
         .at = {0, -34},
         .size = {520, 44},
         .anchor = kTop,
         .fontSize = theme::kSmall,
         .weight = engine::Text::Weight::Bold,
         .color = theme::kPink});
  auto& transition = root.Add<SceneTransition>();
  transition.canvas = &canvas;
  transition.canvasGroup = &group;
  // The tips share one spot in the card and start inactive, so no more than one may be shown at a
  // time. i = 1 makes "tip1" with the key "tips1".
  for (int i = 1; i <= kTips; ++i) {
    engine::Text& tip =
        Label(card.node(), "tip" + std::to_string(i),
              {.key = "tips" + std::to_string(i), .at = {0, -20}, .size = {540, 120}, .wrap = true});
    tip.node().SetActive(false);
    transition.tipsObjects.push_back(&tip.node());
  }
  canvas.SetEnabled(false);
  return transition;
}

// The busy overlay: a dim cover that keeps taps away, with a turning spinner.
LoadingEffect& BusyOverlay(Node& canvasNode, engine::Camera& camera) {
  Node& root = Fill(canvasNode, "busyOverlay");
  auto& canvas = OverlayCanvas(root, camera, theme::kBusyOverlayOrder);
  auto& group = root.Add<engine::CanvasGroup>();
  Image(root, "dim", {.color = theme::kShade.WithAlpha(0.35f), .raycast = true}).node().rect().Stretch();
  engine::Image& spinner = Image(root, "spinner", {.sprite = "spinner", .size = {120, 120}});
  // Rotate sits on the root but is given the spinner's node to turn, so the dim cover stays still.
  auto& rotate = root.Add<Rotate>();
  rotate.loadingImage = &spinner.node();
  auto& loading = root.Add<LoadingEffect>();
  loading.loadingCanvas = &canvas;
  loading.loadingCanvasGroup = &group;
  loading.loadingAnimator = &rotate;
  canvas.SetEnabled(false);
  return loading;
}

// The tap effect: a soft glow with two stars that grows and fades where the finger lands.
void TapEffect(Node& canvasNode, engine::Camera& camera) {
  Node& root = Fill(canvasNode, "tapEffect");
  OverlayCanvas(root, camera, theme::kTapEffectOrder);
  Node::Builder effect = [](Node& parent) -> Node& {
    engine::Image& glow = Image(parent, "tap", {.sprite = "sparkle_glow", .size = {96, 96}});
    Image(glow.node(), "star1", {.sprite = "sparkle_star", .at = {26, 22}, .size = {34, 34}});
    Image(glow.node(), "star2", {.sprite = "sparkle_star", .at = {-24, -18}, .size = {24, 24}});
    engine::AnimationClip pop("tap");
    pop.Track("", engine::Prop::Scale)
        .Key(0, engine::Vec2{0.35f, 0.35f})
        .Key(0.4f, engine::Vec2{1.15f, 1.15f});
    pop.Track("", engine::Prop::Alpha).Key(0, 1).Key(0.15f, 0.9f).Key(0.4f, 0);
    // The tracks find the stars by their child names, so renaming a star means renaming its track.
    pop.Track("star1", engine::Prop::Alpha).Key(0, 1).Key(0.4f, 0);
    pop.Track("star2", engine::Prop::Alpha).Key(0, 1).Key(0.4f, 0);
    pop.SetLength(0.45f);
    auto& animator = glow.node().Add<engine::Animator>();
    animator.SetUnscaledTime(true);
    animator.AddState("Tap", std::move(pop));
    auto& anime = glow.node().Add<TapAnime>();
    // Matches the clip's length, which runs 0.05 seconds past the last key, so the fade is over by
    // then.
    anime.wait = 0.45f;
    return glow.node();
  };
  // The template is made by the same builder it is then given, so both stay in step; the builder
  // captures nothing and can outlive this call. The template itself stays inactive and serves the
  // controller as a pattern.
  Node& templ = effect(root);
  templ.SetBuilder(effect);
  templ.SetActive(false);
  auto& controller = root.Add<TapAnimeController>();
  controller.tapAnime = templ.Get<TapAnime>();
  controller.content = &root;
}

}  // namespace

Shell MakeShell(engine::Scene& scene, ShellOptions o) {
  Node& cameraNode = scene.root().AddChild("Main Camera");
  auto& camera = cameraNode.Add<engine::Camera>();
  camera.SetClearColor(o.background);
  camera.SetDepth(0);
  cameraNode.Add<AdjustAspect>().target = &camera;
  // The two bands beside the 9:16 picture, on a screen of another shape.
  auto& bands = cameraNode.Add<OutCamera>();
  for (int i = 1; i <= 2; ++i) {
    auto& band = cameraNode.AddChild("Camera" + std::to_string(i)).Add<engine::Camera>();
    band.SetClearColor(theme::kBand);
    // Depth -1 puts the bands before the main camera at 0, so the picture is drawn over them.
    band.SetDepth(-1);
    bands.targets.push_back(&band);
  }

  Node& canvasNode = scene.root().AddChild("Canvas");
  auto& canvas = canvasNode.Add<engine::Canvas>();
  canvas.SetWorldCamera(&camera);
  Node& safe = Fill(canvasNode, "SafeArea");
  safe.Add<SafeAreaPanel>().Reset();
  // Fills the whole canvas and not the safe area, so that a popup's dim back also covers the
  // margins outside it.
  Node& popups = Fill(canvasNode, "Popups");

  SceneTransition& transition = SceneOverlay(canvasNode, camera);
  LoadingEffect& loading = BusyOverlay(canvasNode, camera);
  TapEffect(canvasNode, camera);
  return {camera, canvasNode, safe, popups, transition, loading};
}

}  // namespace kit
