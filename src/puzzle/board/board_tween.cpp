/*
 * Both coroutines run the same loop: add the frame's time, place the eased value and wait a frame,
 * until the elapsed time reaches the limit and the target itself is set.
 */
#include "puzzle/board/board_tween.h"

#include "engine/core/clock.h"

namespace Orbelle::Game::BoardTween {

engine::Task<> UpdateMove(engine::Ref<engine::Node> node, engine::Vec2 target, float time,
                          engine::Ease ease) {
  if (!node) co_return;
  engine::Vec2 start = node->rect().LocalPosition();
  float elapsed = 0;
  while (true) {
    elapsed += engine::Time::DeltaTime();
    // Tested before the division below, so a time of zero or less sets the target at once and
    // nothing is divided by zero.
    if (elapsed >= time) {
      node->rect().SetLocalPosition(target);
      co_return;
    }
    node->rect().SetLocalPosition(engine::Tween(ease, start, target, elapsed / time));
    co_await engine::NextFrame();
    // The node may be destroyed during the wait, so the reference is tested again.
    if (!node) co_return;
  }
}

engine::Task<> UpdateScale(engine::Ref<engine::Node> node, float target, float time) {
  if (!node) co_return;
  float start = node->rect().LocalScale().x;
  float elapsed = 0;
  while (true) {
    elapsed += engine::Time::DeltaTime();
    if (elapsed >= time) {
      node->rect().SetLocalScale(target);
      co_return;
    }
    node->rect().SetLocalScale(engine::Tween(engine::Ease::InOutQuad, start, target, elapsed / time));
    co_await engine::NextFrame();
    if (!node) co_return;
  }
}

}  // namespace Orbelle::Game::BoardTween
