/*
 * Turns pointer events, the control's own flag and the canvas groups above it into one state, and
 * shows that state. The pointer handlers record flags and call EvaluateAndTransition, which acts
 * when the state differs from state_ or none was shown since enabling. DoStateTransition then
 * applies the tint or sprite, if the transition has one, and fires onStateChanged; Update advances
 * a running fade. The setters of the look replay the current state without a fade, event included,
 * but only while shown_ is set.
 */
#include "engine/controls/selectable.h"

#include "engine/core/clock.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/image.h"

namespace engine {

void Selectable::SetInteractable(bool on) {
  if (interactable_ == on) return;
  interactable_ = on;
  // Forgets a held press, so that switching back on under the same press shows Highlighted or
  // Normal, not Pressed.
  if (!on) pointerDown_ = false;
  if (IsActiveAndEnabled()) EvaluateAndTransition(false);
}

bool Selectable::IsInteractable() const {
  if (!interactable_ || !IsActiveAndEnabled()) return false;
  for (const Node* n = &node(); n; n = n->parent()) {
    auto* group = n->Get<CanvasGroup>();
    // A disabled group counts for nothing, its IgnoreParentGroups included. An enabled one has its
    // own flag checked before it may end the walk.
    if (!group || !group->Enabled()) continue;
    if (!group->Interactable()) return false;
    if (group->IgnoreParentGroups()) break;
  }
  return true;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  target_ = graphic;
  if (shown_) DoStateTransition(state_, true);
}

void Selectable::SetTransition(Transition transition) {
  if (transition_ == transition) return;
  if (Graphic* g = target_.get(); g && transition_ == Transition::ColorTint) g->SetTint(Color::White());
  if (transition_ == Transition::SpriteSwap) SwapTo(State::Normal);
  transition_ = transition;
  if (shown_) DoStateTransition(state_, true);
}

void Selectable::SetSpriteState(const SpriteState& sprites) {
  spriteState_ = sprites;
  if (shown_) DoStateTransition(state_, true);
}

void Selectable::SetColors(const Colors& colors) {
  colors_ = colors;
  if (shown_) DoStateTransition(state_, true);
}

void Selectable::Awake() {
  if (!target_) target_ = node().Get<Graphic>();
}

void Selectable::OnEnable() {
  shown_ = false;
  EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
  pointerInside_ = pointerDown_ = false;
  state_ = State::Normal;
  shown_ = false;
  // Bypasses EvaluateAndTransition, which would set shown_ again. A node being destroyed gets
  // neither the look nor the event.
  if (!node().IsDestroying()) DoStateTransition(State::Normal, true);
}

void Selectable::Update() {
  // Canvas groups above may have changed their flags.
  EvaluateAndTransition(false);
  if (fadeLength_ > 0) {
    fadeElapsed_ += Time::UnscaledDeltaTime();
    float t = Clamp01(fadeElapsed_ / fadeLength_);
    if (Graphic* g = target_.get()) g->SetTint(Color::Lerp(fadeFrom_, fadeTo_, t));
    if (t >= 1) fadeLength_ = 0;
  }
}

// Disabled outranks Pressed, which outranks Highlighted, so a held control stays Pressed when the
// pointer slides off it.
Selectable::State Selectable::Evaluate() const {
  if (!IsInteractable()) return State::Disabled;
  if (pointerDown_) return State::Pressed;
  if (pointerInside_) return State::Highlighted;
  return State::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
  State now = Evaluate();
  if (shown_ && now == state_) return;
  state_ = now;
  shown_ = true;
  DoStateTransition(now, instant);
}

void Selectable::DoStateTransition(State state, bool instant) {
  if (transition_ == Transition::ColorTint) {
    // Indexed by the State value, so this list and the one in SwapTo must keep the enum's order.
    const Color* colors[] = {&colors_.normal, &colors_.highlighted, &colors_.pressed, &colors_.disabled};
    TintTo(*colors[static_cast<int>(state)], instant);
  } else if (transition_ == Transition::SpriteSwap) {
    SwapTo(state);
  }
  onStateChanged.Invoke(state, instant);
}

void Selectable::SwapTo(State state) {
  Graphic* g = target_.get();
  Image* image = g ? g->node().Get<Image>() : nullptr;
  if (!image) return;
  const Sprite* sprites[] = {nullptr, spriteState_.highlightedSprite, spriteState_.pressedSprite,
                             spriteState_.disabledSprite};
  image->SetOverrideSprite(sprites[static_cast<int>(state)]);
}

// A fade starts from the tint now showing, so one that cuts another short goes on without a jump.
// With a fadeDuration of 0.1, Update has it a quarter done after 0.025 seconds. The instant path
// zeroes fadeLength_, or Update would paint the old fade over the new colour.
void Selectable::TintTo(Color color, bool instant) {
  Graphic* g = target_.get();
  if (!g) return;
  if (instant || colors_.fadeDuration <= 0) {
    fadeLength_ = 0;
    g->SetTint(color);
    return;
  }
  fadeFrom_ = g->Tint();
  fadeTo_ = color;
  fadeElapsed_ = 0;
  fadeLength_ = colors_.fadeDuration;
}

void Selectable::OnPointerDown(PointerEvent& e) {
  if (e.button != 0) return;
  pointerDown_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEvent& e) {
  if (e.button != 0) return;
  pointerDown_ = false;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEvent&) {
  pointerInside_ = true;
  EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEvent&) {
  pointerInside_ = false;
  EvaluateAndTransition(false);
}

}  // namespace engine
