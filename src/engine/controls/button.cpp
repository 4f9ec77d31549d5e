/*
 * Sends both clicks and submits through Press, which fires onClick only while the button is
 * interactable.
 */
#include "engine/controls/button.h"

namespace engine {

bool Button::Press() {
  if (!IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(PointerEvent& e) {
  if (e.button != 0) return;
  Press();
}

void Button::OnSubmit() {
  // A click handler may have disabled the button, so that is checked again before the routine
  // starts.
  if (!Press() || !IsActiveAndEnabled()) return;
  DoStateTransition(State::Pressed, false);
  StartRoutine(FinishSubmit());
}

Task<> Button::FinishSubmit() {
  co_await RealSeconds(GetColors().fadeDuration);
  DoStateTransition(CurrentState(), false);
}

}  // namespace engine
