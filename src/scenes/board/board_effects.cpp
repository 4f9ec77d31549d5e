// The item effects over the board, each timed to the board's waits: the bomb flies in from the bar
// and blows, the shuffle whirls while the tiles gather, the key turns in the lock, the hammer strikes.
#include "engine/draw/image.h"
#include "engine/motion/animation_clip.h"
#include "engine/motion/animator.h"
#include "puzzle/board/puzzle_manager.h"
#include "scenes/board/board.h"
#include "scenes/board/board_parts.h"
#include "scenes/kit/kit.h"

namespace scenes::board::detail {
namespace {

using engine::AnimationClip;
using engine::Color;
using engine::Node;
using engine::Prop;

// Where the items come from: the item bar, below the area's centre.
constexpr Vec2 kFromBar{0, -560};
// Added to the area's centre at (0, 15), this gives (240, -525), close to the fourth button of the
// item bar, whose centre is at 1.5 x (140 + 24) = 246.
constexpr Vec2 kFromBarRight{240, -540};
// The zero alpha keeps the flash invisible until its track raises it, so its node needs no
// switching on or off.
constexpr Color kFlash = Color::Hex(0xfff3c4, 0);

// The effect hides itself once played.
void EndAt(AnimationClip& clip, float end) {
  // The empty path means the animator's own node. The key just before the end holds the node on
  // until then: with an end of 1.8 s it is on at 1.79 s and off at 1.8 s. The length is set as
  // well, so that the clip runs as far as its last key.
  clip.Track("", Prop::Active).Key(0, 1).Key(end - 0.01f, 1).Key(end, 0);
  clip.SetLength(end);
}

// The bomb flies to 40 above the centre, drops onto it at 0.9 s, then shakes and swells. At 1.3 s
// it has shrunk to 0.2, and the blast and the flash both start at that moment; a change to one of
// these times has to be made in all the tracks. The blast has faded by 1.75 s, just before the
// effect hides itself.
AnimationClip Bomb() {
  AnimationClip c("Item1");
  c.Track("bomb", Prop::Position)
      .Key(0, kAreaAt + kFromBar)
      .Key(0.75f, kAreaAt + Vec2{0, 40})
      .Key(0.9f, kAreaAt);
  c.Track("bomb", Prop::Scale).Key(0, 0.6f).Key(0.75f, 1.1f).Key(0.9f, 1).Key(1.15f, 1.35f).Key(1.3f, 0.2f);
  c.Track("bomb", Prop::Rotation)
      .Key(0, -30)
      .Key(0.75f, 10)
      .Key(0.9f, 0)
      .Key(1.0f, -8)
      .Key(1.1f, 8)
      .Key(1.2f, -8)
      .Key(1.3f, 0)
      .Linear();
  c.Track("bomb", Prop::Alpha).Key(0, 1).Key(1.28f, 1).Key(1.33f, 0);
  c.Track("blast", Prop::Active).Key(0, 0).Key(1.3f, 1);
  c.Track("blast", Prop::Scale).Key(1.3f, 0.3f).Key(1.55f, 3.2f).Key(1.75f, 3.6f);
  c.Track("blast", Prop::Alpha).Key(1.3f, 1).Key(1.5f, 0.9f).Key(1.75f, 0);
  c.Track("flash", Prop::Alpha).Key(0, 0).Key(1.3f, 0).Key(1.36f, 0.55f).Key(1.6f, 0);
  EndAt(c, 1.8f);
  return c;
}

// The icon shrinks away between 0.9 s and 1.2 s while the swirl grows in its place. The swirl then
// keeps its size until 3.1 s.
AnimationClip Shuffle() {
  AnimationClip c("Item2");
  c.Track("icon", Prop::Position).Key(0, kAreaAt + kFromBar).Key(0.6f, kAreaAt);
  c.Track("icon", Prop::Scale).Key(0, 0.6f).Key(0.6f, 1.3f).Key(0.9f, 1.5f).Key(1.2f, 0);
  c.Track("icon", Prop::Rotation).Key(0, 0).Key(1.2f, -540).Linear();
  c.Track("swirl", Prop::Scale).Key(0, 0).Key(0.9f, 0).Key(1.2f, 1.8f).Key(3.1f, 1.8f).Key(3.4f, 0);
  // Five full turns in 3.4 s, set to linear so that the speed stays even while the swirl is held.
  c.Track("swirl", Prop::Rotation).Key(0, 0).Key(3.4f, -1800).Linear();
  c.Track("swirl", Prop::Alpha).Key(0, 0).Key(0.9f, 0).Key(1.2f, 0.9f).Key(3.1f, 0.9f).Key(3.4f, 0);
  EndAt(c, 3.45f);
  return c;
}

AnimationClip Release() {
  AnimationClip c("Item3");
  c.Track("key", Prop::Position).Key(0, kAreaAt + kFromBar).Key(0.7f, kAreaAt);
  c.Track("key", Prop::Scale).Key(0, 0.6f).Key(0.7f, 1.3f).Key(1.3f, 1.3f).Key(1.5f, 1.6f);
  // The key is straight at 0.75 s, makes a quarter turn by 1.05 s, rests for a tenth of a second
  // and springs back a little. The ring appears at 1.35 s, as the key begins to fade.
  c.Track("key", Prop::Rotation).Key(0, 20).Key(0.75f, 0).Key(1.05f, -90).Key(1.15f, -90).Key(1.25f, -70);
  c.Track("key", Prop::Alpha).Key(0, 1).Key(1.35f, 1).Key(1.5f, 0);
  c.Track("ring", Prop::Active).Key(0, 0).Key(1.35f, 1);
  c.Track("ring", Prop::Scale).Key(1.35f, 0.4f).Key(1.75f, 3.0f);
  c.Track("ring", Prop::Alpha).Key(1.35f, 1).Key(1.9f, 0);
  EndAt(c, 1.95f);
  return c;
}

AnimationClip Break() {
  AnimationClip c("Item4");
  c.Track("hammer", Prop::Position).Key(0, kAreaAt + kFromBarRight).Key(0.55f, kAreaAt + Vec2{50, 60});
  c.Track("hammer", Prop::Scale).Key(0, 0.7f).Key(0.55f, 1.3f);
  // The hammer draws back to 55 degrees, then swings 95 degrees in 0.15 s. It lands at 0.95 s, the
  // moment at which the burst and the flash begin.
  c.Track("hammer", Prop::Rotation).Key(0, 0).Key(0.55f, 30).Key(0.8f, 55).Key(0.95f, -40).Key(1.1f, -30);
  c.Track("hammer", Prop::Alpha).Key(0, 1).Key(1.05f, 1).Key(1.25f, 0);
  c.Track("burst", Prop::Active).Key(0, 0).Key(0.95f, 1);
  c.Track("burst", Prop::Scale).Key(0.95f, 0.4f).Key(1.25f, 2.6f);
  c.Track("burst", Prop::Alpha).Key(0.95f, 1).Key(1.5f, 0);
  c.Track("flash", Prop::Alpha).Key(0, 0).Key(0.95f, 0).Key(1.0f, 0.4f).Key(1.25f, 0);
  EndAt(c, 1.55f);
  return c;
}

// Makes a full-size holder with an idle state and the effect's own state, and leaves it switched
// off. The caller adds the pictures afterwards, under the names that the clip's tracks use.
engine::Animator& Effect(Node& root, const char* name, AnimationClip clip, const char* state) {
  Node& effect = kit::Fill(root, name);
  auto& animator = effect.Add<engine::Animator>();
  animator.AddState("Idle", AnimationClip("Idle")).AddState(state, std::move(clip));
  effect.SetActive(false);
  return animator;
}

void Flash(Node& effect) { kit::Image(effect, "flash", {.color = kFlash}).node().rect().Stretch(); }

engine::Image& Picture(Node& effect, const char* name, const char* sprite, Vec2 at, float size) {
  return kit::Image(effect, name, {.sprite = sprite, .at = at, .size = {size, size}, .preserveAspect = true});
}

}  // namespace

void AddItemEffects(Node& root, Orbelle::Game::PuzzleManager& board) {
  board.bombAnimator = &Effect(root, "bombEffect", Bomb(), "Item1");
  Node& bomb = board.bombAnimator->node();
  Flash(bomb);
  // Starts switched off, as in the clip's first key. It is added before the bomb so that the bomb
  // is drawn over it.
  Picture(bomb, "blast", "ef_bomb", kAreaAt, 120).node().SetActive(false);
  // The picture starts where the clip's first position key puts it, so it does not jump when the
  // clip begins.
  Picture(bomb, "bomb", "item_puzzle_1", kAreaAt + kFromBar, 120);

  board.shuffleAnimator = &Effect(root, "shuffleEffect", Shuffle(), "Item2");
  Node& shuffle = board.shuffleAnimator->node();
  Picture(shuffle, "swirl", "ef_shuffle", kAreaAt, 160);
  Picture(shuffle, "icon", "item_puzzle_2", kAreaAt + kFromBar, 110);

  board.releaseBarrierAnimator = &Effect(root, "releaseEffect", Release(), "Item3");
  Node& release = board.releaseBarrierAnimator->node();
  Picture(release, "ring", "ef_release", kAreaAt, 140).node().SetActive(false);
  Picture(release, "key", "item_puzzle_3", kAreaAt + kFromBar, 120);

  // Like the bomb, this effect has a flash, so Flash is called first here too and lies beneath the
  // burst and the hammer.
  board.breakBlockAnimator = &Effect(root, "breakEffect", Break(), "Item4");
  Node& hammer = board.breakBlockAnimator->node();
  Flash(hammer);
  Picture(hammer, "burst", "ef_break", kAreaAt, 130).node().SetActive(false);
  engine::Image& head = Picture(hammer, "hammer", "item_puzzle_4", kAreaAt + kFromBarRight, 130);
  // It swings about its handle.
  head.node().rect().SetPivot({0.25f, 0.2f});
}

}  // namespace scenes::board::detail
