// The clear window, the continue offer and the failure windows.
#include <string>

#include "engine/controls/button.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/text/text.h"
#include "game/clear_dialog.h"
#include "game/continue_dialog.h"
#include "game/failed_dialog.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Node;
using engine::Prop;
using engine::Vec2;
namespace theme = kit::theme;

// This size is passed to ScreenPopup's window, and positions here count from its centre with y
// pointing up, so the top edge lies at 640.
constexpr Vec2 kScreen{720, 1280};
constexpr float kCardWidth = 560;
constexpr float kCardHeight = 560;
constexpr float kCardY = -40;
// The last key in "Clear" is at 0.65 s, so a length of 0.9 s holds the finished pose for another
// 0.25 s before "Shine" takes over.
constexpr float kEffectTime = 0.9f;
// This is the time of the last key in CardEntrance. It must stay above the 0.22 s of the overshoot
// key before it, or the keys fall out of order.
constexpr float kEntranceTime = 0.35f;
// Seconds for one full turn of the rays, which makes 360 / 24 = 15 degrees a second.
constexpr float kRaysTurnTime = 24;

// A popup over the whole screen whose own panel stays clear: what it shows is laid out inside.
kit::Popup ScreenPopup(Node& popups, const char* name) {
  // The dialog's own open and close animations are off; the clear window moves through the
  // animators that ClearEffect and CardEntrance build.
  kit::Popup popup = kit::MakePopup(popups, name,
                                    {.size = kScreen,
                                     .close = false,
                                     .openAnim = Dialog::AnimType::None,
                                     .closeAnim = Dialog::AnimType::None});
  popup.window.Get<engine::Image>()->SetColor(Color::Clear());
  return popup;
}

// Confetti of one colour and shape, falling from above the screen and fluttering as it goes.
void Confetti(Node& parent, int shape) {
  // The emitter sits at y 700, which is 60 above the top edge at 640, so pieces come into being
  // out of sight. The shape number picks both names: 3 gives the node "confetti3" and the sprite
  // "confetti_3".
  Node& node = kit::Group(parent, "confetti" + std::to_string(shape), {0, 700}, {10, 10});
  auto& particles = node.Add<engine::ParticleSystem>();
  particles.SetSprite("confetti_" + std::to_string(shape));
  engine::ParticleSettings s;
  s.duration = 2.5f;
  s.rate = 7;
  // A burst of 14 at time 0 comes on top of the steady rate, so the fall starts dense and then
  // thins out.
  s.bursts = {{0, 14}};
  // At 760 wide the area reaches 20 past either side of the 720 screen, so the confetti has no
  // visible edge.
  s.area = {760, 40};
  s.lifetime = {2.6f, 3.6f};
  s.speed = {60, 220};
  // With y up, -90 points straight down. The spread fans the pieces out around that, and the
  // gravity below speeds the fall.
  s.direction = -90;
  s.spread = 70;
  s.gravity = {0, -260};
  s.size = {16, 26};
  s.rotation = {0, 360};
  s.spin = {-360, 360};
  s.endTint = Color::White().WithAlpha(0.2f);
  particles.SetSettings(s);
}

// Builds a two-state animator: "Clear" runs once and names "Shine" as its successor, and "Shine"
// loops. The tracks find their targets by node name, and AddClearDialog creates "rays" and
// "ribbon" under this node only after this call, so the names in both places must stay the same.
engine::Animator& ClearEffect(Node& effect) {
  auto& animator = effect.Add<engine::Animator>();
  engine::AnimationClip clear("Clear");
  clear.Track("rays", Prop::Alpha).Key(0, 0).Key(0.4f, 0.85f);
  clear.Track("rays", Prop::Scale).Key(0, 0.5f).Key(0.5f, 1);
  // The ribbon stays at zero size until 0.12 s, so the rays start first. It then overshoots to
  // 1.15, dips to 0.96 and settles at 1.
  clear.Track("ribbon", Prop::Scale).Key(0, 0).Key(0.12f, 0).Key(0.4f, 1.15f).Key(0.55f, 0.96f).Key(0.65f, 1);
  clear.SetLength(kEffectTime);
  engine::AnimationClip shine("Shine");
  // A turn of -360 ends in the pose it began with, and linear keys keep the speed even, so the
  // loop shows neither a jump nor a pause. "Clear" leaves the rotation alone, so the hand-over
  // does not jump either.
  shine.Track("rays", Prop::Rotation).Key(0, 0).Key(kRaysTurnTime, -360).Linear();
  shine.SetLoop(true);
  animator.AddState("Clear", std::move(clear), {.next = "Shine"});
  animator.AddState("Shine", std::move(shine));
  return animator;
}

// The empty track name addresses the node that carries the animator, here the card itself. The
// card grows from 0.55, overshoots to 1.06 and rests at 1; its children scale with it, while the
// rays and the ribbon, being siblings, do not.
engine::Animator& CardEntrance(Node& card) {
  auto& animator = card.Add<engine::Animator>();
  engine::AnimationClip enter("Enter");
  enter.Track("", Prop::Scale).Key(0, 0.55f).Key(0.22f, 1.06f).Key(kEntranceTime, 1);
  animator.AddState("Enter", std::move(enter));
  return animator;
}

}  // namespace

// Builds the node tree and stores pointers to the parts that ClearDialog works with. Children are
// added from back to front: rays, card, ribbon, confetti. Changing that order changes what covers
// what.
ClearDialog& AddClearDialog(Node& popups) {
  kit::Popup popup = ScreenPopup(popups, "clearDialog");
  auto& clear = popup.root.Add<ClearDialog>();
  clear.clearDialog = &popup.dialog;

  Node& effect = kit::Fill(popup.window, "clearEffect");
  clear.effectAnimator = &ClearEffect(effect);
  // The square reaches at least 620 from its centre at any angle, while the sides of the screen
  // are 360 away, so its left and right edges stay out of view as it turns.
  kit::Image(effect, "rays", {.sprite = "light_rays", .at = {0, 200}, .size = {1240, 1240}});

  engine::Image& card = kit::Image(
      effect, "card",
      {.sprite = "panel_popup", .at = {0, kCardY}, .size = {kCardWidth, kCardHeight}, .sliced = true});
  // The card has an animator apart from the one on the effect node, so ClearDialog can start the
  // card's entrance and the ribbon and rays independently.
  clear.dialogAnimator = &CardEntrance(card.node());
  Node& c = card.node();
  kit::Image(c, "bank",
             {.sprite = "icon_deposit", .at = {0, 110}, .size = {210, 180}, .preserveAspect = true});
  kit::Label(c, "bankLabel",
             {.key = "game_deposit", .at = {0, 0}, .size = {400, 44}, .color = theme::kBrownSoft});

  // The normal row: the running total on the left and the gain on the right. It shares its place
  // with "depositFull" below.
  engine::Image& row =
      kit::Image(c, "deposit", {.sprite = "panel_pill", .at = {0, -80}, .size = {440, 100}, .sliced = true});
  clear.depositObj = &row.node();
  kit::Image(row.node(), "coin",
             {.sprite = "icon_coin", .at = {56, 0}, .size = {72, 72}, .anchor = kit::kLeft});
  clear.depositText = &kit::Label(row.node(), "total",
                                  {.text = "0",
                                   .at = {-30, 2},
                                   .size = {170, 70},
                                   .fontSize = theme::kTitle,
                                   .weight = engine::Text::Weight::ExtraBold});
  kit::Label(row.node(), "plus",
             {.text = "+",
              .at = {-118, 2},
              .size = {30, 60},
              .anchor = kit::kRight,
              .fontSize = theme::kHeading,
              .weight = engine::Text::Weight::ExtraBold,
              .color = theme::kGreen});
  // Left alignment keeps the first digit next to the plus sign however long the number is; right
  // or centred text would drift away from it.
  clear.getDepositText = &kit::Label(row.node(), "gain",
                                     {.text = "0",
                                      .at = {-60, 2},
                                      .size = {90, 60},
                                      .anchor = kit::kRight,
                                      .fontSize = theme::kHeading,
                                      .weight = engine::Text::Weight::ExtraBold,
                                      .color = theme::kGreen,
                                      .align = engine::Text::HAlign::Left});
  // A tag on the top right corner of the row. It is a child of the row, so hiding the row hides
  // the tag as well. It starts hidden, and ClearDialog reaches it through depositMax1.
  engine::Image& capMark = kit::Image(row.node(), "reachedCap",
                                      {.sprite = "badge_label",
                                       .at = {-40, 8},
                                       .size = {150, 54},
                                       .anchor = kit::kTopRight,
                                       .color = theme::kPink});
  kit::Label(capMark.node(), "label",
             {.key = "game_deposit_max",
              .size = {130, 44},
              .fontSize = theme::kSmall,
              .weight = engine::Text::Weight::ExtraBold,
              .color = theme::kWhite});
  clear.depositMax1 = &capMark.node();
  capMark.node().SetActive(false);

  // The row for a full deposit lies on the same spot as "deposit", at y -80, and is 40 wider. It
  // starts hidden, so showing it without hiding the other draws the two on top of each other.
  engine::Image& full = kit::Image(
      c, "depositFull", {.sprite = "panel_pill", .at = {0, -80}, .size = {480, 100}, .sliced = true});
  clear.depositMax2 = &full.node();
  kit::Label(full.node(), "label",
             {.key = "game_deposit_full", .at = {-50, 0}, .size = {300, 60}, .fontSize = theme::kSmall});
  kit::Image(full.node(), "coin",
             {.sprite = "icon_coin_s", .at = {-130, 0}, .size = {40, 40}, .anchor = kit::kRight});
  clear.depositMax2Text = &kit::Label(full.node(), "cap",
                                      {.text = "400",
                                       .at = {-60, 0},
                                       .size = {90, 56},
                                       .anchor = kit::kRight,
                                       .fontSize = theme::kHeading,
                                       .weight = engine::Text::Weight::ExtraBold});
  full.node().SetActive(false);

  engine::Button& next =
      kit::Button(c, "nextButton", {.label = "game_next", .at = {0, 84}, .anchor = kit::kBottom});
  next.onClick.Add(clear, &ClearDialog::ClickNext);
  // nextButton points to a CanvasGroup on the button's node, not to the Button, so ClearDialog
  // controls the button as a group, label and face together.
  clear.nextButton = &next.node().Add<engine::CanvasGroup>();

  // The height follows the card: -40 + 560 / 2 + 20 = 260, which puts the ribbon 20 above the
  // card's top edge. The name must be "ribbon", as the track in ClearEffect looks for it.
  kit::Ribbon(effect, "ribbon", "game_clear", {0, kCardY + kCardHeight / 2 + 20}, 660);
  // The shapes run from 1 to 6, and a sprite "confetti_N" has to exist for each number. Raising
  // the limit needs a new sprite.
  for (int shape = 1; shape <= 6; ++shape) Confetti(effect, shape);
  return clear;
}

// The window has no close button, and the shuffle button is the only control built here. The
// clock, the price and the notice are handed to ContinueDialog as pointers, and the texts set here
// are just what they show at first.
ContinueDialog& AddContinueDialog(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "continueDialog",
                                    {.title = "game_stuck_title", .size = {600, 720}, .close = false});
  auto& offer = popup.root.Add<ContinueDialog>();
  offer.continueDialog = &popup.dialog;
  Node& w = popup.window;
  kit::Label(w, "body",
             {.key = "game_stuck_body",
              .at = {0, -110},
              .size = {520, 96},
              .anchor = kit::kTop,
              .pivot = kit::kTop,
              .wrap = true});

  // The back ring has the same place and size as the fill ring and is added first, so it shows
  // through wherever the fill is gone.
  kit::Image(w, "ringBack", {.sprite = "gauge_back", .at = {0, 30}, .size = {220, 220}});
  engine::Image& ring =
      kit::Image(w, "timeImage", {.sprite = "gauge_fill", .at = {0, 30}, .size = {220, 220}});
  // The fill starts at the top and runs anticlockwise, so as the amount falls the gap opens
  // clockwise, like a clock hand: at 0.75 the empty part is the quarter from twelve to three
  // o'clock.
  ring.SetType(engine::Image::Type::Filled);
  ring.SetFillMethod(engine::Image::FillMethod::Radial360);
  ring.SetFillOrigin(static_cast<int>(engine::Image::FillOrigin::RadialTop));
  ring.SetFillClockwise(false);
  offer.timeImage = &ring;
  offer.timeText = &kit::Label(w, "timeText",
                               {.text = "10",
                                .at = {0, 34},
                                .size = {160, 110},
                                .fontSize = 84,
                                .weight = engine::Text::Weight::ExtraBold});
  // The notice spans 164 to 208 above the bottom edge, and the shuffle button ends at 96 + 58 =
  // 154, which leaves 10 between them. It stays hidden until ContinueDialog shows it.
  engine::Text& none = kit::Label(w, "failedObject",
                                  {.key = "game_stuck_none",
                                   .at = {0, 186},
                                   .size = {520, 44},
                                   .anchor = kit::kBottom,
                                   .fontSize = theme::kSmall,
                                   .color = theme::kPinkDark});
  offer.failedObject = &none.node();
  none.node().SetActive(false);

  engine::Button& shuffle = kit::Button(
      w, "shuffleButton",
      {.label = "99", .icon = "item_puzzle_2", .at = {0, 96}, .size = {380, 116}, .anchor = kit::kBottom});
  shuffle.onClick.Add(offer, &ContinueDialog::Continue);
  offer.shuffleButton = &shuffle;
  engine::Image& cost = kit::Image(
      shuffle.node(), "cost",
      {.sprite = "panel_pill", .at = {-10, 10}, .size = {140, 56}, .anchor = kit::kTopRight, .sliced = true});
  // The coin's node is stored apart from the price text, so the coin can be switched off while the
  // text stays.
  offer.coinObject =
      &kit::Image(cost.node(), "coin",
                  {.sprite = "icon_coin_s", .at = {28, 0}, .size = {38, 38}, .anchor = kit::kLeft})
           .node();
  offer.shuffleText = &kit::Label(cost.node(), "shuffleText",
                                  {.text = "0",
                                   .at = {16, 1},
                                   .size = {80, 44},
                                   .fontSize = theme::kBody,
                                   .weight = engine::Text::Weight::ExtraBold});
  return offer;
}

// One FailedDialog sits on a holder above both windows, so the buttons of either window report to
// the same object and it can open whichever applies.
FailedDialog& AddFailedDialog(Node& popups) {
  Node& holder = kit::Fill(popups, "failedDialogs");
  auto& failed = holder.Add<FailedDialog>();

  kit::Popup impossible =
      kit::MakePopup(holder, "shuffleImpossibleDialog",
                     {.title = "game_impossible_title", .size = {600, 520}, .close = false});
  kit::Label(impossible.window, "body",
             {.key = "game_impossible_body",
              .at = {0, -112},
              .size = {520, 96},
              .anchor = kit::kTop,
              .pivot = kit::kTop,
              .wrap = true});
  kit::Image(impossible.window, "picture",
             {.sprite = "item_puzzle_2",
              .at = {0, -20},
              .size = {110, 110},
              .color = Color::White().WithAlpha(0.5f)});
  kit::Button(impossible.window, "okButton", {.label = "ok", .at = {0, 90}, .anchor = kit::kBottom})
      .onClick.Add(failed, &FailedDialog::ClickEnd);
  failed.shuffleImpossibleDialog = &impossible.dialog;

  kit::Popup window = kit::MakePopup(holder, "failedDialog",
                                     {.title = "game_failed_title", .size = {600, 600}, .close = false});
  kit::Image(window.window, "lifeIcon",
             {.sprite = "icon_life_1", .at = {0, 105}, .size = {120, 110}, .preserveAspect = true});
  kit::Label(window.window, "body",
             {.key = "game_failed_body", .at = {0, -22}, .size = {520, 96}, .wrap = true});
  // The two buttons are 250 wide and centred at 130 and -130, so each stops 5 short of the middle
  // and they stand 10 apart. Widening them means moving them as well.
  kit::Button(window.window, "retryButton",
              {.label = "game_retry", .at = {130, 90}, .size = {250, 100}, .anchor = kit::kBottom})
      .onClick.Add(failed, &FailedDialog::ClickRery);
  kit::Button(window.window, "homeButton",
              {.label = "game_home",
               .style = kit::ButtonStyle::Secondary,
               .at = {-130, 90},
               .size = {250, 96},
               .anchor = kit::kBottom})
      .onClick.Add(failed, &FailedDialog::ClickReturnHome);
  failed.failedDialog = &window.dialog;
  return failed;
}

}  // namespace scenes::game
