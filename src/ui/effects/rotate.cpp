/*
 * Adds up unscaled frame time and turns the image one step whenever the interval is reached.
 */
#include "ui/effects/rotate.h"

#include <cmath>

#include "engine/core/clock.h"

namespace {
constexpr float kFullTurn = 360;
}

void Rotate::Update() {
  timeCount += engine::Time::UnscaledDeltaTime();
  if (timeCount < rotateTimer) return;
  timeCount = 0;
  if (!loadingImage) return;
  auto& rect = loadingImage->rect();
  // The remainder keeps the angle from growing: 330 plus 30 gives 0.
  rect.SetLocalRotation(std::fmod(rect.LocalRotation() + angle, kFullTurn));
}
