// The two tweens of the board's own animations (the baggage flight and pulse, the shuffle flights):
// a node's local position along an easing, and its uniform scale. Each sets its first value one
// frame in, steps once a frame on the scaled frame time and ends exactly on its target. A node
// destroyed on the way ends the tween.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/task.h"
#include "engine/motion/easing.h"

namespace Orbelle::Game::BoardTween {

engine::Task<> UpdateMove(engine::Ref<engine::Node> node, engine::Vec2 target, float time, engine::Ease ease);
// From the current x scale, with the quadratic ease-in-out.
engine::Task<> UpdateScale(engine::Ref<engine::Node> node, float target, float time);

}  // namespace Orbelle::Game::BoardTween
