// The base of the controls: whether they take input (their own flag and that of the canvas groups
// above them), and the state they show: normal, highlighted under the pointer, pressed, disabled.
// By default the state tints the target graphic; scene data can turn that off or have the state
// swap the target picture's sprite, and a transition component can follow the state through
// onStateChanged.
#pragma once

#include "engine/controls/input.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace engine {

class Graphic;
struct Sprite;

class Selectable : public Component,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  enum class Transition { None, ColorTint, SpriteSwap };
  struct Colors {
    Color normal = Color::White();
    Color highlighted{0.95f, 0.95f, 0.95f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeDuration = 0.1f;  // seconds of real time
  };
  // The pictures of the states other than normal, shown in the target picture's place by a sprite
  // swap; a state without one shows the picture's own sprite.
  struct SpriteState {
    const Sprite* highlightedSprite = nullptr;
    const Sprite* pressedSprite = nullptr;
    const Sprite* disabledSprite = nullptr;
  };

  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Takes input: enabled on an active node, its own flag set, and no canvas group above it that
  // refuses (up to a group that ignores its parents).
  bool IsInteractable() const;

  // The graphic that the tint goes on; the node's own graphic unless scene data names another.
  Graphic* TargetGraphic() const { return target_.get(); }
  void SetTargetGraphic(Graphic* graphic);
  Transition GetTransition() const { return transition_; }
  void SetTransition(Transition transition);
  const Colors& GetColors() const { return colors_; }
  void SetColors(const Colors& colors);
  const SpriteState& GetSpriteState() const { return spriteState_; }
  void SetSpriteState(const SpriteState& sprites);

  State CurrentState() const { return state_; }
  bool IsPointerInside() const { return pointerInside_; }
  bool IsPointerDown() const { return pointerDown_; }
  // The state shown has changed; `instant` when it should show without a fade.
  Event<State, bool> onStateChanged;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnPointerDown(PointerEvent& e) override;
  void OnPointerUp(PointerEvent& e) override;
  void OnPointerEnter(PointerEvent& e) override;
  void OnPointerExit(PointerEvent& e) override;

 protected:
  // Shows a state (the state may also be shown for a moment, like a submit's press).
  virtual void DoStateTransition(State state, bool instant);
  // Works out the state from the pointer and the flags, and shows it when it changed.
  void EvaluateAndTransition(bool instant);

 private:
  State Evaluate() const;
  void TintTo(Color color, bool instant);
  void SwapTo(State state);

  Ref<Graphic> target_;
  Colors colors_;
  SpriteState spriteState_;
  Transition transition_ = Transition::ColorTint;
  State state_ = State::Normal;
  bool interactable_ = true;
  bool pointerInside_ = false, pointerDown_ = false;
  bool shown_ = false;  // a state has been shown since the control was enabled
  // A tint fading in real time.
  Color fadeFrom_, fadeTo_;
  float fadeElapsed_ = 0, fadeLength_ = 0;
};

}  // namespace engine
