// The layer and tile view templates and the animations of a piece: popping in a pair, blown by the
// bomb, broken by the hammer, a bear hopping free, baggage landing in the suitcase and the suitcase
// snapping shut, a bubble or lock bursting or lifted off by the key.
#include <memory>

#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"
#include "engine/text/text.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/views/baggage_effect.h"
#include "puzzle/views/tile.h"
#include "puzzle/views/tile_hierarchy.h"
#include "scenes/board/board_parts.h"
#include "scenes/kit/kit.h"

namespace scenes::board::detail {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Node;
using engine::Prop;
using engine::Vec2;
using Orbelle::Game::BaggageEffect;
using Orbelle::Game::Tile;
using Orbelle::Game::TileHierarchy;
using Clip = std::shared_ptr<const AnimationClip>;

// Taken from the board's own tile size, so the body's face, shadow and overlay keep to the grid if
// that size changes.
constexpr Vec2 kTile{Orbelle::Game::PuzzleManager::TileSize.x, Orbelle::Game::PuzzleManager::TileSize.y};
constexpr Vec2 kShadowShift{5, -6};
constexpr Color kShadow = Color::Hex(0x2a1d15, 0.3f);
constexpr Color kSelect = Color::Hex(0xffc531);
constexpr Color kBombHeat{1, 0.72f, 0.55f, 1};
constexpr Vec2 kBaggageIcon{38, 38};
constexpr int kBaggageColumns = 6;
// The packed baggage peeks out of the open case, above its front wall.
constexpr Vec2 kBaggageRowAt{-12, 8};
constexpr Vec2 kCounterAt{92, -60};
// A suitcase's face centre: the face folds down onto the front as the lid shuts.
constexpr float kCaseFaceY = Tile::suitcasePos.y;
constexpr float kCaseLidShut = 0.42f;
// Scaling the face about its centre would lift its bottom edge, so the centre drops by the height
// lost below it. For a face 100 high, the shut half is 21 instead of 50 and the centre goes down
// 50 * 0.58 = 29: the bottom edge stays 50 below the open centre.
constexpr float kCaseFaceShutY = kCaseFaceY - Tile::suitcaseSize.y / 2 * (1 - kCaseLidShut);
constexpr float kPointerTilt = -12;    // degrees, at rest
constexpr float kPointerPress = 0.7f;  // seconds of one press of the pointing hand

Clip Make(AnimationClip clip) { return std::make_shared<const AnimationClip>(std::move(clip)); }

// Clip event. The clips are shared by all tiles, so the event holds no tile but looks one up on
// the node it is given; a node without a Tile is passed over.
void Sparkle(Node& node) {
  if (Tile* tile = node.Get<Tile>()) tile->Sparkle();
}

// The first seven clips go to the tile's own animator; lift and burst go to the second animator on
// the overlay image, which also has idle.
struct TileClips {
  Clip idle, pop, bomb, stone, caseClose, caseIn, bear, lift, burst;
};

// Built on the first call and then shared by all tiles, which is why the clips are const. Tracks
// find their nodes by path from the animator's node, so "body/face", "body/shadow", "body/baggage"
// and "chips" must match the names BuildTile gives its children.
const TileClips& Clips() {
  static const TileClips clips = [] {
    TileClips c;
    c.idle = Make(AnimationClip("Idle"));

    AnimationClip pop("Delete");
    // Swells to 1.14 and then shrinks to nothing. The alpha below holds at 1 until 0.12 s, so the
    // swell is seen at full strength and only the shrinking fades.
    pop.Track("body", Prop::Scale).Key(0, 1).Key(0.07f, 1.14f).Key(0.25f, 0);
    pop.Track("body", Prop::GroupAlpha).Key(0, 1).Key(0.12f, 1).Key(0.25f, 0);
    pop.AddEvent(0, Sparkle);
    c.pop = Make(std::move(pop));

    AnimationClip bomb("Item1_Tile");
    bomb.Track("body/face", Prop::Color).Key(0, Color::White()).Key(0.1f, kBombHeat);
    bomb.Track("body", Prop::Scale).Key(0, 1).Key(0.1f, 1.22f).Key(0.4f, 0.2f);
    bomb.Track("body", Prop::Rotation).Key(0, 0).Key(0.4f, 35).Linear();
    bomb.Track("body", Prop::GroupAlpha).Key(0, 1).Key(0.18f, 1).Key(0.4f, 0);
    c.bomb = Make(std::move(bomb));

    AnimationClip stone("Item4_Tile");
    // A shake that dies away, with swings of 9, 9, 7 and 5 degrees, over before the piece starts
    // to fade at 0.26 s.
    stone.Track("body", Prop::Rotation)
        .Key(0, 0)
        .Key(0.05f, -9)
        .Key(0.1f, 9)
        .Key(0.15f, -7)
        .Key(0.2f, 5)
        .Key(0.25f, 0)
        .Linear();
    stone.Track("body", Prop::Scale).Key(0, 1).Key(0.22f, 1.06f).Key(0.5f, 0.25f);
    stone.Track("body", Prop::GroupAlpha).Key(0, 1).Key(0.26f, 1).Key(0.5f, 0);
    // Switches on the particle node that BuildTile leaves off. It sits beside the body, not in it,
    // so the body's shrinking and fading leave the chips alone.
    stone.Track("chips", Prop::Active).Key(0, 0).Key(0.22f, 1);
    c.stone = Make(std::move(stone));

    AnimationClip shut("Case_Close");
    // The scale and position tracks of the face share their key times so that its bottom edge
    // stays put during the fold, not just at its two ends. Change one time and the other must
    // follow.
    shut.Track("body/face", Prop::ScaleY).Key(0, 1).Key(0.18f, kCaseLidShut);
    shut.Track("body/face", Prop::PositionY).Key(0, kCaseFaceY).Key(0.18f, kCaseFaceShutY);
    shut.Track("body/shadow", Prop::ScaleY).Key(0, 1).Key(0.18f, kCaseLidShut);
    // The shadow folds by the same amounts, kept 6 below the face at both keys.
    shut.Track("body/shadow", Prop::PositionY)
        .Key(0, kCaseFaceY + kShadowShift.y)
        .Key(0.18f, kCaseFaceShutY + kShadowShift.y);
    // Gone by 0.15 s, just before the lid is down at 0.18 s, so no baggage shows above a shut
    // case.
    shut.Track("body/baggage", Prop::GroupAlpha).Key(0, 1).Key(0.15f, 0);
    // Starts at 0.18 s, when the lid has landed: a squash, a rebound, a rest from 0.46 to 0.56 s,
    // then the case shrinks away while the group alpha fades over the same stretch.
    shut.Track("body", Prop::Scale)
        .Key(0.18f, Vec2{1, 1})
        .Key(0.26f, Vec2{1.12f, 0.9f})
        .Key(0.36f, Vec2{0.95f, 1.06f})
        .Key(0.46f, Vec2{1, 1})
        .Key(0.56f, Vec2{1, 1})
        .Key(0.8f, Vec2{0.2f, 0.2f});
    shut.Track("body", Prop::GroupAlpha).Key(0, 1).Key(0.56f, 1).Key(0.8f, 0);
    shut.AddEvent(0.26f, Sparkle);
    c.caseClose = Make(std::move(shut));

    AnimationClip landed("Case_In");
    landed.Track("body", Prop::Scale).Key(0, 1).Key(0.08f, 1.06f).Key(0.22f, 1);
    c.caseIn = Make(std::move(landed));

    AnimationClip bear("ObjectI_Tile");
    // Works in step with the height track below: squashed at 0.1 s to gather, stretched in the
    // air, back to normal on landing at 0.34 s, then a second crouch before the leap that carries
    // the bear off.
    bear.Track("body", Prop::Scale)
        .Key(0, Vec2{1, 1})
        .Key(0.1f, Vec2{1.15f, 0.85f})
        .Key(0.22f, Vec2{0.9f, 1.12f})
        .Key(0.34f, Vec2{1, 1})
        .Key(0.42f, Vec2{1.12f, 0.88f})
        .Key(0.5f, Vec2{0.95f, 1.08f})
        .Key(0.85f, Vec2{0.6f, 0.6f});
    // A hop of 46 that lands at 0.34 s, a dip to -4, then the exit up to 240. The tilt starts at
    // the same 0.42 s as the exit.
    bear.Track("body", Prop::PositionY)
        .Key(0, 0)
        .Key(0.1f, -4)
        .Key(0.24f, 46)
        .Key(0.34f, 0)
        .Key(0.42f, -4)
        .Key(0.85f, 240);
    bear.Track("body", Prop::Rotation).Key(0.42f, 0).Key(0.85f, -12);
    bear.Track("body", Prop::GroupAlpha).Key(0, 1).Key(0.55f, 1).Key(0.85f, 0);
    bear.AddEvent(0.4f, Sparkle);
    c.bear = Make(std::move(bear));

    AnimationClip lift("Item3_Tile");
    // An empty path means the animator's own node, here the overlay image, so the piece under it
    // is not moved.
    lift.Track("", Prop::Scale).Key(0, 1).Key(0.12f, 1.25f).Key(0.45f, 1.7f);
    lift.Track("", Prop::Rotation).Key(0, 0).Key(0.45f, -30);
    lift.Track("", Prop::Alpha).Key(0, 1).Key(0.18f, 1).Key(0.45f, 0);
    // Held at 1 until just before the end, so the node switches off only when it has faded out. It
    // ends hidden, as BuildTile first leaves it.
    lift.Track("", Prop::Active).Key(0, 1).Key(0.44f, 1).Key(0.45f, 0);
    c.lift = Make(std::move(lift));

    AnimationClip burst("Burst");
    burst.Track("", Prop::Scale).Key(0, 1).Key(0.1f, 1.18f).Key(0.3f, 1.45f);
    burst.Track("", Prop::Alpha).Key(0, 1).Key(0.3f, 0);
    burst.Track("", Prop::Active).Key(0, 1).Key(0.29f, 1).Key(0.3f, 0);
    c.burst = Make(std::move(burst));

    return c;
  }();
  return clips;
}

// The common look of the sparks. Both callers change their copy: the baggage icon has a smaller,
// slower burst, and the board's shared system has none of its own.
engine::ParticleSettings Sparkles() {
  engine::ParticleSettings s;
  s.duration = 0.1f;
  s.bursts = {{0, 14}};
  s.lifetime = {0.3f, 0.5f};
  s.speed = {140, 320};
  s.spread = 360;
  s.size = {18, 36};
  s.spin = {-240, 240};
  s.colors = {Color::Hex(0xffd84a), Color::White(), Color::Hex(0xffa6c4)};
  s.endTint = Color::Clear();
  // Sparks shrink to 0.3 of their size as they age: one born at 36 ends at about 11.
  s.sizeOverLifetime = engine::AnimationCurve::Linear(0, 1, 1, 0.3f);
  return s;
}

engine::ParticleSettings Chips() {
  engine::ParticleSettings s;
  s.duration = 0.1f;
  s.bursts = {{0, 9}};
  s.lifetime = {0.4f, 0.6f};
  s.speed = {140, 280};
  s.spread = 150;
  // Strong enough to turn the chips within their life: one thrown straight up at 280 peaks after
  // 280 / 900, about 0.31 s, and then falls.
  s.gravity = {0, -900};
  s.size = {10, 18};
  s.spin = {-360, 360};
  s.endTint = {1, 1, 1, 0.2f};
  return s;
}

engine::ParticleSystem& Particles(Node& parent, std::string name, const char* sprite,
                                  engine::ParticleSettings settings) {
  Node& node = kit::Group(parent, std::move(name), {}, {10, 10});
  auto& particles = node.Add<engine::ParticleSystem>();
  particles.SetSettings(std::move(settings));
  particles.SetSprite(sprite);
  // Left off, so nothing is emitted until the node is switched on.
  node.SetActive(false);
  return particles;
}

Node& BuildBaggageIcon(Node& parent) {
  Node& node = kit::Group(parent, "baggageEffect", {}, kBaggageIcon);
  auto& effect = node.Add<BaggageEffect>();
  effect.spriteAtlas = engine::sprites::Atlas("tile");
  effect.tileImage = &kit::Image(node, "icon", {.size = kBaggageIcon, .preserveAspect = true});
  effect.tileImage->node().SetActive(false);
  engine::ParticleSettings sparkles = Sparkles();
  // Switching the node on must not fire the burst by itself; it has to be started.
  sparkles.playOnAwake = false;
  sparkles.bursts = {{0, 6}};
  sparkles.speed = {60, 140};
  effect.particle = &Particles(node, "sparkle", "sparkle_star", std::move(sparkles));
  return node;
}

// Runs as a template's builder, so it must make a whole tile from the parent alone. The sparkles
// system is the exception: it belongs to the board and the tile only points to it.
Node& BuildTile(Node& parent, engine::ParticleSystem* sparkles) {
  Node& node = kit::Place(parent.AddChild("tile"), {}, kTile, kit::kCentre, kit::kTopLeft);
  auto& tile = node.Add<Tile>();
  tile.spriteAtlas = engine::sprites::Atlas("tile");

  // The tile's clips move, scale and fade this child and not the tile node, whose own place is
  // left to the board. Chips and pointer hang on the node itself and so escape the fade.
  Node& body = kit::Fill(node, "body");
  body.Add<engine::CanvasGroup>();
  tile.body = &body;
  tile.shadowImage = &kit::Image(body, "shadow", {.at = kShadowShift, .size = kTile, .color = kShadow});
  tile.tileImage = &kit::Image(body, "face", {.size = kTile, .raycast = true});

  // The packed baggage, between the open case and its front wall.
  Node& packed = kit::Group(body, "baggage", kBaggageRowAt,
                            {kBaggageColumns * kBaggageIcon.x + (kBaggageColumns - 1) * 2, kBaggageIcon.y});
  packed.Add<engine::CanvasGroup>();
  auto& grid = packed.Add<engine::GridLayoutGroup>();
  grid.SetCellSize(kBaggageIcon);
  // The same gap of 2 is written into the row's width above: 6 * 38 + 5 * 2 = 238. Change both
  // together.
  grid.SetSpacing({2, 0});
  grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  grid.SetConstraintCount(kBaggageColumns);
  tile.baggageEffectBase = Template(packed, BuildBaggageIcon).Get<BaggageEffect>();
  tile.baggageEffectBase->node().SetActive(false);

  engine::Image& overlay = kit::Image(body, "effect", {.size = kTile});
  // The overlay has its own animator so that a lock or bubble can go while the piece stays. No
  // clip of the tile's animator has a track for this node, so the two never write the same
  // property.
  auto& lift = overlay.node().Add<engine::Animator>();
  lift.AddState("Idle", Clips().idle).AddState("Item3_Tile", Clips().lift).AddState("Burst", Clips().burst);
  lift.SetEnabled(false);
  overlay.node().SetActive(false);
  tile.effectImage = &overlay;
  tile.effectAnimator = &lift;

  engine::Image& select =
      kit::Image(body, "select", {.sprite = "frame_today", .color = kSelect, .sliced = true});
  select.node().rect().Stretch();
  // On stretched anchors this is the extra over the body's size: the frame stands out 5 on each
  // side.
  select.node().rect().SetSizeDelta({10, 10});
  select.node().SetActive(false);
  tile.selectObject = &select.node();

  tile.suitcaseText = &kit::Label(body, "suitcaseText",
                                  {.text = "0/6",
                                   .at = kCounterAt,
                                   .size = {64, 34},
                                   .fontSize = kit::theme::kSmall,
                                   .weight = engine::Text::Weight::ExtraBold,
                                   .color = kit::theme::kWhite,
                                   .outline = kit::theme::kPinkDark,
                                   .outlineWidth = 2});
  tile.suitcaseText->node().SetActive(false);

  Particles(node, "chips", "tile_block", Chips());
  tile.sparkles = sparkles;
  tile.tutorialObject = &AddPointer(node, {26, -30}, 70);
  tile.debugObject = &kit::Group(node, "debug", {}, {90, 24});
  tile.debugObject->SetActive(false);

  auto& animator = node.Add<engine::Animator>();
  const TileClips& clips = Clips();
  animator.AddState("Idle", clips.idle)
      .AddState("Delete", clips.pop)
      .AddState("Item1_Tile", clips.bomb)
      .AddState("Item4_Tile", clips.stone)
      .AddState("Case_Close", clips.caseClose)
      .AddState("Case_In", clips.caseIn)
      .AddState("ObjectI_Tile", clips.bear);
  animator.SetEnabled(false);
  tile.tileAnimator = &animator;
  return node;
}

}  // namespace

Node& AddPointer(Node& parent, engine::Vec2 at, float size) {
  // Turning and scaling happen about the pivot, near the top of the image, so that point stays on
  // the target while the rest of the hand moves. A size of 70 gives an image of 70 by 84.
  engine::Image& hand =
      kit::Image(parent, "pointer",
                 {.sprite = "hand_point", .at = at, .size = {size, size * 1.2f}, .pivot = {0.3f, 0.9f}});
  // Above the pieces that lie over the one it points at.
  auto& canvas = hand.node().Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kit::theme::kPopupOrder);
  // It presses toward the piece, tilting as it goes.
  hand.node().rect().SetLocalRotation(kPointerTilt);
  kit::Swaying(hand.node(), kPointerPress, {.turn = 8, .scale = {-0.12f, -0.12f}});
  hand.node().SetActive(false);
  return hand.node();
}

engine::ParticleSystem& AddSparkles(Node& parent) {
  Node& node = kit::Fill(parent, "sparkles");
  // Over the pieces, those that leave drawn over their neighbours included.
  auto& canvas = node.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  auto& sparkles = node.Add<engine::ParticleSystem>();
  engine::ParticleSettings settings = Sparkles();
  settings.playOnAwake = false;
  // Without bursts the system emits nothing by itself. Tiles reach it through their sparkles
  // pointer, so one system serves the board and must outlive the tiles.
  settings.bursts.clear();
  sparkles.SetSettings(std::move(settings));
  sparkles.SetSprite("sparkle_star");
  return sparkles;
}

Node& BuildLayer(Node& parent, engine::ParticleSystem* sparkles) {
  Node& layer = kit::Group(parent, "tileHierarchy", {}, {0, 0});
  auto& hierarchy = layer.Add<TileHierarchy>();
  Node& tiles = kit::Group(layer, "tiles", {}, {0, 0});
  // Template keeps the builder and it can run long after this function returns, so the pointer is
  // captured by value. The spelled-out return type matters too: without it the lambda would return
  // a Node by value, not a reference.
  hierarchy.tileBase =
      Template(tiles, [sparkles](Node& under) -> Node& { return BuildTile(under, sparkles); }).Get<Tile>();
  hierarchy.tileBase->node().SetActive(false);
  hierarchy.effectContent = &kit::Group(layer, "effectContent", {}, {0, 0});
  return layer;
}

}  // namespace scenes::board::detail
