/*
 * Clicks of button 0 and submits both go through Play, which stays silent for an empty sound name
 * or a control that is disabled or not interactable.
 */
#include "frame/tap_sound.h"

#include "engine/controls/selectable.h"
#include "frame/sound_manager.h"

namespace {
constexpr int kPrimaryButton = 0;
}

void TapSound::OnPointerClick(engine::PointerEvent& e) {
  if (e.button == kPrimaryButton) Play();
}

void TapSound::OnSubmit() { Play(); }

void TapSound::Play() {
  if (sound.empty()) return;
  if (selectable && !(selectable->Enabled() && selectable->Interactable())) return;
  SoundManager::PlaySe(sound, false, 1);
}
