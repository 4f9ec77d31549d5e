/*
 * Drives the overlay's alpha and canvas through a scene change. Awake registers the overlay and
 * covers the screen; Change starts a detached fade-in that ends in the load, and FadeOut uncovers
 * the screen again. The fades are coroutines that run across frames, so they hold the overlay by a
 * reference that is tested after each wait.
 */
#include "frame/scene_transition.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace {

engine::Ref<SceneTransition>& Registered() {
  static engine::Ref<SceneTransition> instance;
  return instance;
}

float Progress(float elapsed, float duration) {
  return duration > 0 ? std::min(elapsed / duration, 1.0f) : 1.0f;
}

}  // namespace

SceneTransition* SceneTransition::Instance() { return Registered().get(); }

void SceneTransition::Awake() {
  Registered() = this;
  SetTipsObject();
  SetAlpha(1);
  SetVisible(true);
}

void SceneTransition::SetTipsObject() {
  if (tipsObjects.empty()) return;
  int chosen = engine::random::Range(0, static_cast<int>(tipsObjects.size()));
  for (std::size_t i = 0; i < tipsObjects.size(); ++i)
    if (tipsObjects[i]) tipsObjects[i]->SetActive(static_cast<int>(i) == chosen);
}

void SceneTransition::SetAlpha(float alpha) {
  if (canvasGroup) canvasGroup->SetAlpha(alpha);
}

void SceneTransition::SetVisible(bool visible) {
  if (canvas) canvas->SetEnabled(visible);
}

void SceneTransition::Change(std::string_view name) {
  SceneTransition* overlay = Instance();
  if (!overlay) {
    engine::log::Warning("No scene overlay to fade in; loading '{}' directly", name);
    engine::scenes::Load(name);
    return;
  }
  if (overlay->changing_) return;
  overlay->changing_ = true;
  // Copied, because the fade goes on after this call returns and the caller's view may be gone by
  // then.
  overlay->sceneName = std::string(name);
  engine::Detach(FadeIn(overlay));
}

engine::Task<> SceneTransition::FadeIn(engine::Ref<SceneTransition> self) {
  self->SetTipsObject();
  self->SetVisible(true);
  float elapsed = 0;
  while (elapsed < self->fadeTime) {
    elapsed += engine::Time::DeltaTime();
    self->SetAlpha(Progress(elapsed, self->fadeTime));
    co_await engine::NextFrame();
    // The overlay can be destroyed during the wait, so no member may be touched before this test.
    if (!self) co_return;
  }
  self->SetAlpha(1);
  // One more frame passes at full alpha before the load begins.
  co_await engine::NextFrame();
  if (!self) co_return;
  // After a successful load changing_ stays set, so this overlay takes no further change.
  if (engine::scenes::Load(self->sceneName)) co_return;
  // The scene is not in the game (logged by the load): give the screen back rather than stay covered.
  co_await FadeAway(self);
  if (self) self->changing_ = false;
}

engine::Task<> SceneTransition::FadeOut() {
  engine::Ref<SceneTransition> overlay = Instance();
  if (overlay) co_await FadeAway(overlay);
}

engine::Task<> SceneTransition::FadeAway(engine::Ref<SceneTransition> self) {
  float elapsed = 0;
  while (elapsed < self->fadeTime) {
    elapsed += engine::Time::DeltaTime();
    self->SetAlpha(1 - Progress(elapsed, self->fadeTime));
    co_await engine::NextFrame();
    if (!self) co_return;
  }
  self->SetAlpha(0);
  self->SetVisible(false);
}
