/*
 * Keeps the wanted state in a static flag, apart from the overlay object, and fades the registered
 * overlay towards it. Show and close act only when they change the flag.
 */
#include "frame/loading_effect.h"

#include <algorithm>

#include "engine/core/clock.h"

namespace {

engine::Ref<LoadingEffect>& Registered() {
  static engine::Ref<LoadingEffect> instance;
  return instance;
}

bool& Loading() {
  static bool loading = false;
  return loading;
}

}  // namespace

LoadingEffect* LoadingEffect::Instance() { return Registered().get(); }
bool LoadingEffect::IsLoading() { return Loading(); }

void LoadingEffect::Awake() { Registered() = this; }

void LoadingEffect::LoadingShow() {
  if (Loading()) return;
  Loading() = true;
  if (LoadingEffect* overlay = Instance()) overlay->RestartFade();
}

void LoadingEffect::LoadingClose() {
  if (!Loading()) return;
  Loading() = false;
  if (LoadingEffect* overlay = Instance()) overlay->RestartFade();
}

float LoadingEffect::Alpha() const {
  // Without a canvas group the alpha reads as already at its target, so Fade goes straight to its
  // end.
  return loadingCanvasGroup ? loadingCanvasGroup->Alpha() : (Loading() ? 1 : 0);
}

void LoadingEffect::RestartFade() {
  if (loadingAnimator) loadingAnimator->SetEnabled(true);
  if (loadingCanvas) loadingCanvas->SetEnabled(true);
  // Two fades at once would pull the alpha in opposite directions. The new one starts from the
  // present alpha: closing at 0.5 takes 0.1 s.
  StopAllRoutines();
  StartRoutine(Fade(Loading() ? kFadeRate : -kFadeRate));
}

engine::Task<> LoadingEffect::Fade(float step) {
  const bool showing = step > 0;
  while (true) {
    float alpha = Alpha();
    if (showing ? alpha >= 1 : alpha <= 0) break;
    if (loadingCanvasGroup)
      loadingCanvasGroup->SetAlpha(std::clamp(alpha + step * engine::Time::DeltaTime(), 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // A shown overlay keeps its canvas and spinner on; only a finished close turns them off.
  if (showing) co_return;
  if (loadingCanvasGroup) loadingCanvasGroup->SetAlpha(0);
  if (loadingCanvas) loadingCanvas->SetEnabled(false);
  if (loadingAnimator) loadingAnimator->SetEnabled(false);
}
