// The stage-start banner: the goals of the stage in a row, whose icons fly to the goal counters.
#include "engine/draw/image.h"
#include "engine/layout/linear_layout_group.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "game/start_effect_dialog.h"
#include "game/start_effect_node.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"

namespace scenes::game {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;

constexpr Vec2 kBannerSize{620, 330};
constexpr Vec2 kSlot{120, 120};
// A row is 580 wide. Four slots take 4 * 120 + 3 * 28 = 564 and fit; five would take 712 and stick
// out on both sides.
constexpr float kSlotGap = 28;
constexpr float kRowY = -30;
constexpr float kBannerTime = 0.55f;

// The frames and the icons both get their row from here, so equal numbers of slots line up, icon
// over frame. Size control and expansion are off, so children keep their kSlot size and stay
// centred as a group.
engine::HorizontalLayoutGroup& Row(Node& row) {
  auto& layout = row.Add<engine::HorizontalLayoutGroup>();
  layout.SetSpacing(kSlotGap);
  layout.SetChildAlignment(engine::LayoutGroup::Alignment::MiddleCenter);
  layout.SetChildControlWidth(false);
  layout.SetChildControlHeight(false);
  layout.SetChildForceExpandWidth(false);
  layout.SetChildForceExpandHeight(false);
  return layout;
}

// A burst of little stars where an icon lands.
void Sparkle(Node& parent, Orbelle::Game::StartEffectNode& icon) {
  Node& node = kit::Group(parent, "sparkle", {}, {10, 10});
  auto& particles = node.Add<engine::ParticleSystem>();
  particles.SetSprite("sparkle_star");
  engine::ParticleSettings s;
  // Nothing plays by itself: the burst waits until it is started through icon.particle, and with
  // no steady rate set the 14 stars come at once.
  s.playOnAwake = false;
  s.duration = 0.2f;
  s.bursts = {{0, 14}};
  s.lifetime = {0.35f, 0.6f};
  s.speed = {160, 320};
  s.spread = 360;
  s.size = {14, 26};
  s.spin = {-180, 180};
  s.endTint = Color::White().WithAlpha(0);
  s.colors = {Color::White(), kit::theme::kGold};
  particles.SetSettings(s);
  icon.particle = &particles;
}

Node& FrameTemplate(Node& parent) {
  engine::Image& frame =
      kit::Image(parent, "frameBase", {.sprite = "panel_card", .size = kSlot, .sliced = true});
  return frame.node();
}

Node& IconTemplate(Node& parent) {
  Node& node = kit::Group(parent, "effectNodeBase", {}, kSlot);
  auto& icon = node.Add<Orbelle::Game::StartEffectNode>();
  icon.tileImage = &kit::Image(node, "tileImage", {.size = {96, 96}, .preserveAspect = true});
  Sparkle(node, icon);
  return node;
}

// Builds one node as the pattern, stores the builder on it so that further ones can be made the
// same way, and hides the pattern itself so that it does not show as an extra slot.
Node& Template(Node& parent, Node& (*build)(Node&)) {
  Node& made = build(parent);
  made.SetBuilder(build);
  made.SetActive(false);
  return made;
}

}  // namespace

Orbelle::Game::StartEffectDialog& AddStartEffect(Node& popups) {
  kit::Popup popup = kit::MakePopup(popups, "startEffectDialog",
                                    {.title = "game_goals",
                                     .size = kBannerSize,
                                     .close = false,
                                     .openAnim = Dialog::AnimType::None,
                                     .closeAnim = Dialog::AnimType::None});
  auto& effect = popup.root.Add<Orbelle::Game::StartEffectDialog>();
  effect.dialog = &popup.dialog;

  // The banner springs up in its first pose and stands there until the show begins.
  auto& animator = popup.window.Add<engine::Animator>();
  engine::AnimationClip banner("Banner");
  banner.Track("", engine::Prop::Scale).Key(0, 0.7f).Key(0.25f, 1.08f).Key(0.4f, 1);
  // The last key is at 0.4 s, so the banner rests for 0.15 s before the clip ends.
  banner.SetLength(kBannerTime);
  animator.AddState("Banner", std::move(banner));
  animator.SetEnabled(false);
  effect.animator = &animator;

  Node& frames = kit::Group(popup.window, "frames", {0, kRowY}, {kBannerSize.x - 40, kSlot.y});
  Row(frames);
  effect.frameBase = &Template(frames, FrameTemplate);
  // The icons have a row of their own, added after the frames and therefore drawn over them. Icons
  // can leave it while the frames stay. Only this row's layout group goes to the effect.
  Node& icons = kit::Group(popup.window, "icons", {0, kRowY}, {kBannerSize.x - 40, kSlot.y});
  effect.horizontalLayoutGroup = &Row(icons);
  effect.effectNodeBase = Template(icons, IconTemplate).Get<Orbelle::Game::StartEffectNode>();
  return effect;
}

}  // namespace scenes::game
