/*
 * Builds the story's cut-scenes: one dialog for planting and watering, one for photographing the
 * flower and posting it, and a developer's viewer that replays them. Each story dialog pairs a
 * StoryAnimationManager, which steps through timed pages once the popup is open and then closes
 * it, with animators whose clips move the same nodes. Pages and clips run on separate clocks, so
 * both are timed from the shared constants at the top. Clips find their targets by node path,
 * which ties the names in the clip functions to those in the dialog builders. AddStoryDialogs
 * connects the dialogs to the home manager.
 */
#include "scenes/home/story_dialogs.h"

#include <memory>
#include <string>

#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "home/scene/home_manager.h"
#include "home/story/debug_story_dialog.h"
#include "home/story/flower_sprite_manager.h"
#include "home/story/story_animation_manager.h"
#include "home/story/story_dialog.h"
#include "home/story/story_post_effect.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/tool_look.h"
#include "ui/effects/follow_object.h"

namespace scenes {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Node;
using engine::Prop;
using engine::Vec2;

constexpr Vec2 kWindow{640, 760};
// The grow dialog clips its content to this square, so anything more than 280 units from the
// centre is out of sight there. Flights in and out start or end around that edge.
constexpr Vec2 kStage{560, 560};
constexpr Vec2 kStageAt{0, -34};
constexpr Vec2 kPicture{400, 400};
constexpr float kFadeTime = 0.6f;
// The dialog opens for this long before its pages play.
constexpr float kOpening = Dialog::kDefaultOpenTime;

// Seconds each page stays. The photo page stays until the photo has landed in the tab.
constexpr float kSeedTime = 2.6f;
constexpr float kSproutTime = 2.4f;
constexpr float kWaterTime = 3.0f;
constexpr float kBloomTime = 2.4f;
// A fixed number, while the photo's flight time comes from the effect's pictureMoveTime. A longer
// flight needs a longer page as well.
constexpr float kPhotoTime = 4.8f;

constexpr Color kSoil = Color::Hex(0x8a5a34);
constexpr Color kWater = Color::Hex(0x4aa8ec);
constexpr Color kLeaf = Color::Hex(0x7fd15a);
constexpr Color kPetal = Color::Hex(0xff9cb8);
constexpr Color kSun = Color::Hex(0xfff2a8);

// A page of a story; the caller hides it once built, until the sequencer plays it.
StoryAnimationPage& AddPage(Node& parent, std::string name, StoryType type, int number, float displayTime) {
  // The node's name matters beyond this function: the clips address pages by it, as in
  // "seedPage1/flower".
  Node& node = kit::Fill(parent, std::move(name));
  auto& page = node.Add<StoryAnimationPage>();
  page.storyType = type;
  page.pageNum = number;
  page.storyCanvas = &node.Add<engine::CanvasGroup>();
  page.displayTime = displayTime;
  return page;
}

// A page that shows the flower of the step.
StoryAnimationPage& AddFlowerPage(Node& parent, std::string name, StoryType type, int number,
                                  float displayTime) {
  StoryAnimationPage& page = AddPage(parent, std::move(name), type, number, displayTime);
  page.flowerImage = &kit::Image(page.node(), "flower", {.size = kPicture, .preserveAspect = true});
  // Hidden at once, since the picture is the page's last part. AddPage leaves this to its caller
  // because the photo page still gets its frame after the call.
  page.node().SetActive(false);
  return page;
}

// A burst of sprites from a point, played whenever its node is shown.
engine::ParticleSystem& Burst(Node& parent, std::string name, Vec2 at, const std::string& sprite,
                              engine::ParticleSettings settings) {
  // The caller's name is what the clip's Active track looks for; a name that doesn't match leaves
  // the burst hidden.
  Node& node = kit::Group(parent, std::move(name), at, {10, 10});
  auto& particles = node.Add<engine::ParticleSystem>();
  if (!sprite.empty()) particles.SetSprite(sprite);
  particles.SetSettings(std::move(settings));
  particles.SetRaycastTarget(false);
  // Hidden from the start, so the burst waits for the clip to activate its node instead of playing
  // as soon as it is built.
  node.SetActive(false);
  return particles;
}

// One burst of count sprites at time 0, spread over most of the flower. Each grows from 0.3 of its
// size to full at 30% of its life, then shrinks to 0.6 while it fades out: a 34-unit sprite goes
// from about 10 to 34 to 20.
engine::ParticleSettings Sparkles(Color tint, int count) {
  return {.duration = 1,
          .bursts = {{0, count}},
          .area = {320, 260},
          .lifetime = {0.6f, 1.2f},
          .speed = {10, 40},
          .spread = 360,
          .size = {18, 34},
          .rotation = {0, 90},
          .spin = {-90, 90},
          .colors = {tint, Color::White()},
          .endTint = Color::White().WithAlpha(0),
          .sizeOverLifetime = engine::AnimationCurve({{0, 0.3f, 0, 0}, {0.3f, 1, 0, 0}, {1, 0.6f, 0, 0}})};
}

// The seed drops into its bed and dirt flies; the sprout comes up in its pot.
AnimationClip PlantClip() {
  // The clip starts as the dialog begins to open, the pages only when it is open. The opening time
  // therefore has to be added to find the moment at which the second page takes over.
  float sprout = kOpening + kSeedTime;
  AnimationClip clip("Plant");
  // The seed waits above the bed, falls from 0.35 to 0.9 seconds and hops 14 units. At 360 the
  // lower edge of the 400-unit picture is at 160, so its lowest 120 units already show under the
  // stage's top.
  clip.Track("seedPage1/flower", Prop::PositionY)
      .Key(0, 360)
      .Key(0.35f, 360)
      .Key(0.9f, 0)
      .Key(1.0f, 14)
      .Key(1.1f, 0);
  // Width and height change against each other, 1.12 to 0.86, so the landing reads as a squash and
  // not as a change of size.
  clip.Track("seedPage1/flower", Prop::ScaleX).Key(0.9f, 1).Key(0.98f, 1.12f).Key(1.2f, 1);
  clip.Track("seedPage1/flower", Prop::ScaleY).Key(0.9f, 1).Key(0.98f, 0.86f).Key(1.2f, 1);
  clip.Track("seedPage1/flower", Prop::Rotation).Key(1.6f, 0).Key(1.75f, -6).Key(1.9f, 5).Key(2.05f, 0);
  // The dirt flies at 0.9, the moment the seed reaches its bed, so this key has to move with the
  // fall.
  clip.Track("dirt", Prop::Active).Key(0, 0).Key(0.9f, 1);
  clip.Track("glow", Prop::Active).Key(0, 0).Key(1.6f, 1);
  // The scale is held at 0.5 until the page's turn, then overshoots to 1.06 and settles. Without
  // the second key it would grow slowly from time 0 and be nearly full when it appears.
  clip.Track("seedPage2/flower", Prop::Scale)
      .Key(0, 0.5f)
      .Key(sprout, 0.5f)
      .Key(sprout + 0.45f, 1.06f)
      .Key(sprout + 0.7f, 1);
  clip.Track("leaves", Prop::Active).Key(0, 0).Key(sprout + 0.3f, 1);
  // Ends with the second page: opening time + 2.6 + 2.4 seconds.
  clip.SetLength(sprout + kSproutTime);
  return clip;
}

// The can comes in, tilts and pours; the sprout drinks; the flower opens in a shower of petals.
AnimationClip WaterClip() {
  // Same reckoning as in PlantClip: the opening time plus the first page's stay gives the start of
  // the flower's page.
  float bloom = kOpening + kWaterTime;
  AnimationClip clip("Water");
  // The can stays over the plant from 0.8 to 2.9 seconds, which covers the whole pour; it leaves
  // only once it is almost upright again.
  clip.Track("can", Prop::Position)
      .Key(0, Vec2{360, 300})
      .Key(0.8f, Vec2{150, 190})
      .Key(2.9f, Vec2{150, 190})
      .Key(3.5f, Vec2{380, 320});
  clip.Track("can", Prop::Rotation).Key(0, -10).Key(0.9f, 0).Key(1.2f, 38).Key(2.7f, 38).Key(3.0f, 0);
  // The drops run only while the can is fully tilted, 1.2 to 2.7. Their node is a child of the can
  // and so moves and turns with it.
  clip.Track("can/drops", Prop::Active).Key(0, 0).Key(1.2f, 1).Key(2.7f, 0);
  // Two small stretches, at 1.8 and 2.2, fall within the pour and look like sips.
  clip.Track("waterPage1/flower", Prop::ScaleY)
      .Key(1.6f, 1)
      .Key(1.8f, 1.05f)
      .Key(2.0f, 1)
      .Key(2.2f, 1.04f)
      .Key(2.4f, 1);
  clip.Track("waterPage2/flower", Prop::Scale)
      .Key(0, 0.6f)
      .Key(bloom, 0.6f)
      .Key(bloom + 0.5f, 1.08f)
      .Key(bloom + 0.75f, 1);
  clip.Track("petals", Prop::Active).Key(0, 0).Key(bloom + 0.35f, 1);
  clip.SetLength(bloom + kBloomTime);
  return clip;
}

// The camera comes up, flashes, and goes.
AnimationClip CaptureClip() {
  AnimationClip clip("Capture");
  // The camera holds still from 0.3 to 1.3 seconds; the press at 0.4 and the flash at 0.42 both
  // fall in that pause.
  clip.Track("camera", Prop::Position)
      .Key(0, Vec2{420, 150})
      .Key(0.3f, Vec2{175, 175})
      .Key(1.3f, Vec2{175, 175})
      .Key(1.7f, Vec2{440, 200});
  clip.Track("camera", Prop::Rotation).Key(0, 14).Key(0.3f, -10).Key(1.3f, -10).Key(1.7f, 10);
  clip.Track("camera", Prop::Scale).Key(0.32f, 1).Key(0.4f, 0.9f).Key(0.5f, 1);
  clip.Track("camera", Prop::Alpha).Key(1.4f, 1).Key(1.7f, 0);
  // The second zero key keeps the flash dark until 0.36. With the first key alone it would
  // brighten from the very start.
  clip.Track("flash", Prop::Alpha).Key(0, 0).Key(0.36f, 0).Key(0.42f, 0.95f).Key(0.9f, 0);
  clip.SetLength(1.8f);
  return clip;
}

// The SNS button lights up, the photo sets off (MovePicture), the button bounces as it lands.
AnimationClip PostClip(StoryPostEffect& effect, float moveTime) {
  constexpr float kSetOff = 0.3f;
  // The later keys hang on this moment, so they follow a change of flight time. With a flight of 1
  // second the photo lands at 1.3, the button swells to 1.3 times its size at 1.42, is back at
  // 1.65, fades from 1.8 to 2.2, and the clip ends at 2.3.
  float landed = kSetOff + moveTime;
  AnimationClip clip("Idle");
  clip.Track("snsButtonImage", Prop::Alpha)
      .Key(0, 0)
      .Key(0.25f, 1)
      .Key(landed + 0.5f, 1)
      .Key(landed + 0.9f, 0);
  clip.Track("snsButtonImage", Prop::Scale)
      .Key(0, 1)
      .Key(landed, 1)
      .Key(landed + 0.12f, 1.3f)
      .Key(landed + 0.35f, 1);
  clip.Track("snsButtonImage/landing", Prop::Active).Key(0, 0).Key(landed, 1);
  // The event holds the effect by reference; the effect sits on the same node as the animator that
  // plays this clip.
  clip.AddEvent(kSetOff, [&effect](Node&) { effect.MovePicture(); });
  clip.SetLength(landed + 1);
  return clip;
}

// The common shell of both story dialogs; title and stage are handed back through the reference
// parameters. It has no close button, because the sequencer closes the dialog after the last page.
kit::Popup StoryPopup(Node& popups, std::string name, engine::Text*& title, Node*& stage) {
  kit::Popup popup = kit::MakePopup(popups, std::move(name), {.size = kWindow, .close = false});
  title = &kit::Label(popup.window, "titleText",
                      {.at = {0, -64},
                       .size = {kWindow.x - 80, 72},
                       .anchor = kit::kTop,
                       .fontSize = kit::theme::kTitle,
                       .weight = engine::Text::Weight::ExtraBold,
                       .color = kit::theme::kPink});
  engine::Image& frame = kit::Image(popup.window, "stage",
                                    {.sprite = "panel_card", .at = kStageAt, .size = kStage, .sliced = true});
  stage = &frame.node();
  return popup;
}

StoryAnimationManager& Sequencer(kit::Popup& popup) {
  auto& sequencer = popup.root.Add<StoryAnimationManager>();
  sequencer.fadeTime = kFadeTime;
  // The pages play once the dialog is open, and the dialog closes when they have played.
  popup.dialog.openCompleteEvent.Add(sequencer, &StoryAnimationManager::Play);
  // Closing hangs on the sequencer's end event alone, so a page list that never finishes would
  // leave the popup open.
  sequencer.playEndEvent.Add([&dialog = popup.dialog] { dialog.Close(); });
  return sequencer;
}

// One dialog serves two acts, planting and watering. Each has its own group of nodes with its own
// animator, and both groups start hidden.
StoryDialog& AddGrowDialog(Node& popups) {
  engine::Text* title = nullptr;
  Node* stage = nullptr;
  kit::Popup popup = StoryPopup(popups, "growStoryDialog", title, stage);
  // Hides the parts of the seed and the can that are still outside the stage. The capture dialog
  // does without this mask, since its photo has to fly out.
  stage->Add<engine::RectMask2D>();
  auto& sequencer = Sequencer(popup);

  Node& plant = kit::Fill(*stage, "plantAnim");
  StoryAnimationPage& seed = AddFlowerPage(plant, "seedPage1", StoryType::SeedPlant, 1, kSeedTime);
  StoryAnimationPage& sprout = AddFlowerPage(plant, "seedPage2", StoryType::SeedPlant, 2, kSproutTime);
  // The bursts are added after the pages, so they are drawn over the flower.
  Burst(plant, "dirt", {0, -90}, "",
        {.duration = 1,
         .bursts = {{0, 26}},
         .area = {120, 10},
         .lifetime = {0.5f, 0.9f},
         .speed = {120, 260},
         .spread = 120,
         .gravity = {0, -700},
         .size = {8, 16},
         .spin = {-180, 180},
         .colors = {kSoil, kSoil.WithAlpha(0.8f)},
         .endTint = Color::White().WithAlpha(0)});
  Burst(plant, "glow", {0, 20}, "sparkle_star", Sparkles(kSun, 10));
  Burst(plant, "leaves", {0, 40}, "sparkle_star", Sparkles(kLeaf, 14));
  // The animator sits on the group's node, and the clip's paths, such as "dirt" or
  // "seedPage1/flower", start from there. Moving a node to another parent breaks its track.
  auto& plantAnim = plant.Add<engine::Animator>();
  plantAnim.AddState("Plant", PlantClip());
  plant.SetActive(false);

  Node& water = kit::Fill(*stage, "waterAnim");
  StoryAnimationPage& drinking = AddFlowerPage(water, "waterPage1", StoryType::Watering, 1, kWaterTime);
  StoryAnimationPage& bloom = AddFlowerPage(water, "waterPage2", StoryType::Watering, 2, kBloomTime);
  engine::Image& can = kit::Image(water, "can", {.sprite = "image_watering_can", .size = {180, 158}});
  // Unlike the other bursts this one loops, since it has to last as long as the can pours: 1.5
  // seconds at 48 a second make about 72 drops. It starts near the can's left edge, which is at
  // -90.
  Burst(can.node(), "drops", {-80, 30}, "sparkle_glow",
        {.duration = 1,
         .looping = true,
         .rate = 48,
         .area = {8, 8},
         .lifetime = {0.5f, 0.7f},
         .speed = {60, 120},
         .direction = 230,
         .spread = 30,
         .gravity = {0, -600},
         .size = {16, 26},
         .colors = {kWater, Color::Hex(0x7cc8ff)},
         .endTint = Color::White().WithAlpha(0.3f)});
  Burst(water, "petals", {0, 60}, "confetti_1", Sparkles(kPetal, 22));
  auto& waterAnim = water.Add<engine::Animator>();
  waterAnim.AddState("Water", WaterClip());
  water.SetActive(false);

  // Pages of both acts share one list; each carries its story type and its number within the act
  // to tell them apart.
  sequencer.animPageList = {&seed, &sprout, &drinking, &bloom};
  auto& story = popup.root.Add<StoryDialog>();
  story.dialog = &popup.dialog;
  story.storyAnimation = &sequencer;
  story.titleText = title;
  story.plantAnim = &plantAnim;
  story.waterAnim = &waterAnim;
  return story;
}

StoryDialog& AddCaptureDialog(Node& popups, Node* snsButton) {
  engine::Text* title = nullptr;
  Node* stage = nullptr;
  kit::Popup popup = StoryPopup(popups, "captureStoryDialog", title, stage);
  auto& sequencer = Sequencer(popup);

  // The photo: the flower on its background in a white frame. It flies out of the stage, so the
  // stage clips nothing.
  StoryAnimationPage& page = AddPage(*stage, "photoPage", StoryType::PostSNS, 1, kPhotoTime);
  Node& pageNode = page.node();
  // The frame is 436 units around a 400-unit background, which leaves a white border of 18. The
  // picture's parts are its children, so they travel with it when the effect moves the frame.
  engine::Image& frame = kit::Image(pageNode, "cameraMask", {.size = {436, 436}, .color = Color::White()});
  page.flowerBG = &kit::Image(frame.node(), "flowerBG", {.size = kPicture});
  page.flowerImage = &kit::Image(frame.node(), "flower", {.size = {360, 360}, .preserveAspect = true});
  pageNode.SetActive(false);

  Node& capture = kit::Fill(*stage, "captureAnim");
  kit::Image(capture, "camera", {.sprite = "image_camera", .size = {200, 175}});
  // Added after the camera and as large as the stage, so the flash covers camera and photo alike.
  // Its alpha of 0 keeps it invisible until the clip raises it.
  kit::Image(capture, "flash", {.size = kStage, .color = Color::White().WithAlpha(0)});
  auto& captureAnim = capture.Add<engine::Animator>();
  captureAnim.AddState("Capture", CaptureClip());
  capture.SetActive(false);

  // The effect lies over the whole screen, so that its picture of the SNS button can cover the
  // real one wherever the tab bar is.
  Node& effectNode = kit::Fill(popup.root, "postEffect");
  auto& effect = effectNode.Add<StoryPostEffect>();
  engine::Image& button = kit::Image(effectNode, "snsButtonImage",
                                     {.sprite = "bt_sns_on", .size = {120, 120}, .preserveAspect = true});
  button.SetAlpha(0);
  // It stays on the real button wherever the tab bar's layout puts it.
  auto& cover = button.node().Add<FollowObject>();
  cover.targetTrans = snsButton;
  // The popup layer must lie under a canvas, since the result is used unchecked.
  cover.uiCamera = popups.GetInParent<engine::Canvas>()->RootCanvas().WorldCamera();
  // Sparkles spreads its sprites over 320 by 260 units; the smaller area keeps them close to the
  // 120-unit button. As a child of that button, the burst also follows it.
  Burst(button.node(), "landing", {}, "sparkle_star", Sparkles(kSun, 12)).Settings().area = {80, 80};
  auto& postAnim = effectNode.Add<engine::Animator>();
  // The flight time is read here once. Changing pictureMoveTime afterwards would leave the clip's
  // landing keys where they are.
  postAnim.AddState(StoryPostEffect::kIdleState, PostClip(effect, effect.pictureMoveTime));
  // This node stays active, unlike the groups of the other clips, so the animator itself is
  // switched off. Otherwise the clip could run early and its event send the photo off.
  postAnim.SetEnabled(false);
  effect.cameraMaskRT = &frame.node();
  effect.SNSButtonRT = snsButton;
  effect.snsButtonImage = &button;
  effect.postEffectAnim = &postAnim;

  sequencer.animPageList = {&page};
  auto& story = popup.root.Add<StoryDialog>();
  story.dialog = &popup.dialog;
  story.storyAnimation = &sequencer;
  story.titleText = title;
  story.captureAnim = &captureAnim;
  story.postAnim = &effect;
  return story;
}

}  // namespace

// Makes both dialogs and, if a home manager is given, installs the two callbacks through which it
// opens them. Without one, the dialogs can be reached only through the returned struct.
StoryDialogs AddStoryDialogs(Node& popups, StoryDialogOptions o) {
  auto& flowers = popups.AddChild("flowerSprites").Add<FlowerSpriteManager>();
  flowers.atlas = engine::sprites::Atlas("story");
  StoryDialog& grow = AddGrowDialog(popups);
  StoryDialog& capture = AddCaptureDialog(popups, o.snsButton);
  if (o.home) {
    // The callback refers to the dialog in the popup layer, so that dialog has to live as long as
    // the manager may call it. The close action is moved on into the dialog.
    o.home->openGrowStory = [&grow](HomeManager::Action closeAction) {
      grow.Open(std::move(closeAction), false);
    };
    o.home->openCaptureStory = [&capture](HomeManager::Action closeAction) {
      capture.Open(std::move(closeAction), false);
    };
  }
  return {flowers, grow, capture};
}

DebugStoryDialog& AddDebugStoryDialog(Node& popups, const StoryDialogs& story) {
  kit::Popup popup = tools::ToolPopup(popups, "debugStoryDialog", "カットシーン確認", {560, 640});
  auto& viewer = popup.root.Add<DebugStoryDialog>();
  viewer.dialog = &popup.dialog;
  // The viewer points to the same dialogs that the game uses, not to copies. Two are enough for
  // its three buttons, since the grow dialog holds both planting and watering.
  viewer.seedDialog = &story.grow;
  viewer.postDialog = &story.capture;
  kit::Label(popup.window, "flowerLabel",
             {.text = "花の番号", .at = {0, 170}, .size = {300, 44}, .fontSize = kit::theme::kSmall});
  // The viewer keeps this text, so the "1" is just the number shown at the start, between the
  // buttons that step down and up.
  viewer.idText =
      &kit::Label(popup.window, "idText",
                  {.text = "1", .at = {0, 104}, .size = {160, 72}, .fontSize = kit::theme::kTitle});
  kit::Button(popup.window, "prevButton", {.text = "<", .style = kit::ButtonStyle::Round, .at = {-170, 104}})
      .onClick.Add(viewer, &DebugStoryDialog::TapPrev);
  kit::Button(popup.window, "nextButton", {.text = ">", .style = kit::ButtonStyle::Round, .at = {170, 104}})
      .onClick.Add(viewer, &DebugStoryDialog::TapNext);
  kit::Button(popup.window, "seedButton",
              {.text = "種まき", .style = kit::ButtonStyle::Secondary, .at = {0, -20}})
      .onClick.Add(viewer, &DebugStoryDialog::TapPlantSeed);
  kit::Button(popup.window, "waterButton",
              {.text = "水やり", .style = kit::ButtonStyle::Secondary, .at = {0, -130}})
      .onClick.Add(viewer, &DebugStoryDialog::TapWatering);
  kit::Button(popup.window, "photoButton",
              {.text = "写真投稿", .style = kit::ButtonStyle::Secondary, .at = {0, -240}})
      .onClick.Add(viewer, &DebugStoryDialog::TapPostSNS);
  return viewer;
}

}  // namespace scenes
