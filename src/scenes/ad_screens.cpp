/*
 * Builds the node trees for the two kinds of ad and wires them to one AdScreen component.
 * AddAdScreens makes the canvas and the component first, because Card and Sheet bind their close
 * buttons to it and Sheet also stores the parts that change during a video. Both trees are then
 * stored on the component and switched off, so nothing shows until one of them is activated.
 */
#include "scenes/ad_screens.h"

#include "ads/ad_screen.h"
#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "scenes/kit/kit.h"

namespace scenes {
namespace {

// Over the busy overlay, below the tap effect: an ad covers everything the game shows.
constexpr int kAdOrder = 970;
constexpr engine::Color kVideoBack = engine::Color::Hex(0x1d1512);

// The game's name on the logo's ribbon, as the boot screen writes it.
void Name(engine::Node& parent, engine::Vec2 at, float fontSize) {
  // The box grows with the font: size 37 gives about 222 x 52, size 33 about 198 x 46.
  kit::Label(parent, "name",
             {.key = "kit_title",
              .at = at,
              .size = {fontSize * 6, fontSize * 1.4f},
              .fontSize = fontSize,
              .weight = engine::Text::Weight::ExtraBold,
              .color = kit::theme::kWhite,
              .outline = kit::theme::kPinkDark,
              .outlineWidth = 2});
}

// The card: the game's own art, its name and line, the ad mark and the close button.
engine::Node& Card(engine::Node& parent, AdScreen& screen) {
  engine::Node& card = kit::Fill(parent, "interstitial");
  // The shade fills the screen and takes raycasts, so taps beside the panel do not reach the game
  // beneath.
  kit::Image(card, "dim", {.color = kit::theme::kShade.WithAlpha(0.8f), .raycast = true})
      .node()
      .rect()
      .Stretch();
  engine::Image& panel =
      kit::Image(card, "panel", {.sprite = "panel_popup", .size = {620, 940}, .sliced = true});
  kit::Image(panel.node(), "art",
             {.sprite = "bg_03", .at = {0, 120}, .size = {560, 560}, .preserveAspect = true});
  kit::Image(panel.node(), "logo",
             {.sprite = "logo", .at = {0, -260}, .size = {420, 220}, .preserveAspect = true});
  // The name is a sibling of the logo, not its child, so the two must be moved and resized
  // together. Here it sits 53 below the logo's position; on the smaller logo of the sheet it sits
  // 48 below, with a smaller font.
  Name(panel.node(), {0, -313}, 37);
  kit::Label(panel.node(), "line", {.key = "ad_card", .at = {0, -400}, .size = {540, 80}, .wrap = true});
  kit::Label(panel.node(), "mark",
             {.key = "ad_mark",
              .at = {36, -30},
              .size = {90, 40},
              .anchor = kit::kTopLeft,
              .fontSize = kit::theme::kSmall,
              .color = kit::theme::kBrownSoft});
  kit::Button(panel.node(), "closeButton",
              {.style = kit::ButtonStyle::Close, .at = {-20, -20}, .anchor = kit::kTopRight})
      .onClick.Add(screen, &AdScreen::TapClose);
  return card;
}

// The sheet: the video's picture, its progress and seconds left, the reward once earned, and the
// close button that skips it until then.
engine::Node& Sheet(engine::Node& parent, AdScreen& screen) {
  engine::Node& sheet = kit::Fill(parent, "video");
  // As on the card, the back takes the taps, here with a solid colour that hides the game
  // altogether.
  kit::Image(sheet, "back", {.color = kVideoBack, .raycast = true}).node().rect().Stretch();
  kit::Image(sheet, "picture",
             {.sprite = "image_package_1", .at = {0, 140}, .size = {520, 520}, .preserveAspect = true});
  kit::Image(sheet, "logo", {.sprite = "logo", .at = {0, -240}, .size = {380, 200}, .preserveAspect = true});
  Name(sheet, {0, -288}, 33);
  engine::Image& track =
      kit::Image(sheet, "track",
                 {.at = {0, 60}, .size = {640, 14}, .anchor = kit::kBottom, .color = kit::theme::kBrown});
  // The bar has the full size of its track. As a horizontally filled image it shows progress by
  // its fill amount, so its rect need not change, and a new track size must be copied here.
  engine::Image& fill = kit::Image(track.node(), "progress", {.size = {640, 14}, .color = kit::theme::kPink});
  fill.SetType(engine::Image::Type::Filled);
  fill.SetFillMethod(engine::Image::FillMethod::Horizontal);
  screen.progress = &fill;
  // No key or text is given, because the label shows a changing number that is written through
  // this pointer.
  screen.secondsLeft = &kit::Label(
      sheet, "secondsLeft",
      {.at = {-130, -44}, .size = {80, 60}, .anchor = kit::kTopRight, .color = kit::theme::kWhite});
  engine::Text& reward = kit::Label(sheet, "reward",
                                    {.key = "ad_reward",
                                     .at = {0, -420},
                                     .size = {600, 70},
                                     .fontSize = kit::theme::kHeading,
                                     .color = kit::theme::kGold});
  // The node is stored rather than the text, so the whole line can be switched on and off.
  screen.rewardMark = &reward.node();
  // Closes through the same TapClose as the card, so that one handler has to serve both kinds of
  // ad.
  kit::Button(sheet, "closeButton",
              {.style = kit::ButtonStyle::Close, .at = {-40, -40}, .anchor = kit::kTopRight})
      .onClick.Add(screen, &AdScreen::TapClose);
  return sheet;
}

}  // namespace

AdScreen& AddAdScreens(engine::Node& parent) {
  engine::Node& root = parent.AddChild("adScreens");
  auto& canvas = root.Add<engine::Canvas>();
  // The canvas sorts by its own number instead of its place under the parent, which is what lifts
  // the ads above the game's screens.
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kAdOrder);
  auto& screen = root.Add<AdScreen>();
  // The component must exist before this call and the next, since both take it by reference to
  // bind their buttons.
  screen.card = &Card(root, screen);
  screen.sheet = &Sheet(root, screen);
  screen.card->SetActive(false);
  screen.sheet->SetActive(false);
  return screen;
}

}  // namespace scenes
