// Animated states of a UI element: it comes in (Show), idles, goes out (Hide), sinks while pressed
// and springs when clicked, and drives the same states on the transitions below it, one after
// another with a configurable step. Each state plays a tween list kept here or in a shared preset.
#pragma once

#include <vector>

#include "engine/controls/input.h"
#include "ui/transition/relatable.h"
#include "ui/transition/ui_animation_helper.h"

namespace engine {
class Selectable;
}

struct UITransitionPreset;

// The tween lists by state; the first entry whose state is the current one plays.
struct UITransitionData {
  const UITransitionPreset* m_Preset = nullptr;
  std::vector<UIAnimationData> m_AnimationDatas;

  // The preset's lists when a preset is set (one level).
  const std::vector<UIAnimationData>& animationDatas() const;
};

struct UITransitionPreset {
  UITransitionData m_TransitionData;
};

class UITransition : public Relatable<UITransition>,
                     public engine::PointerDownHandler,
                     public engine::PointerUpHandler,
                     public engine::PointerClickHandler,
                     public engine::SubmitHandler,
                     public engine::DragHandler {
 public:
  enum class StateOnEnable {
    None = 0,
    Hide = 1,
    HideAlways = 2,
    HideSkipped = 3,
    Show = 4,
    ShowAlways = 5,
    ShowSkipped = 6
  };

  struct StateOption {
    enum class SortChildrenBy {
      None = 0,
      Hierarchy = 1,
      HierarchyDesc = 2,
      PositionX = 3,
      PositionXDesc = 4,
      PositionY = 5,
      PositionYDesc = 6
    };
    float m_AdditionalDelay = 0;  // added to this element's own delay
    bool m_IgnoreParent = false;  // starts at once when its parent drives it, out of the sequence
    SortChildrenBy m_SortChildrenBy = SortChildrenBy::None;  // None also turns the sequence off
    float m_ChildDelaySequencial = 0;                        // the step between children started in sequence
  };

  using Callback = UIAnimationHelper::Action;

  UITransitionData m_TransitionData;
  UIAnimationHelper helper;
  StateOnEnable m_StateOnEnable = StateOnEnable::None;
  StateOption m_ShowStateOption;
  StateOption m_HideStateOption;

  // Shown unless hidden; also before any state.
  bool isShow() const { return state_ != State::Hide; }
  bool isPlaying() const { return isPlaying_; }
  State state() const { return state_; }
  // The state alone: nothing starts, and a running animation goes on with the new state's tweens.
  void SetState(State state) { state_ = state; }

  // With Play, showing happens only from Hide and hiding only from another state; Replay always
  // restarts; Skip jumps to the end. callback runs when this element's own animation ends.
  virtual void Show(PlayMode mode, float delay = 0, Callback callback = nullptr);
  void Show() { Show(PlayMode::Play); }
  virtual void Hide(PlayMode mode, float delay = 0, Callback callback = nullptr);
  void Hide() { Hide(PlayMode::Play); }
  virtual void Idle();
  // Forward sinks, Reverse springs back from wherever the press got to.
  void Press(PlayDirection dir);
  void Click(Callback callback);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void LateUpdate() override;

  // Taps reach the transition only through the control on its node.
  void OnPointerDown(engine::PointerEvent& e) override;
  void OnPointerUp(engine::PointerEvent& e) override;
  void OnPointerClick(engine::PointerEvent& e) override;
  void OnSubmit() override;
  // The drags of its node are taken here and handed on to the scroll view above, if any, so that a
  // list of buttons still scrolls.
  void OnInitializePotentialDrag(engine::PointerEvent& e) override;
  void OnBeginDrag(engine::PointerEvent& e) override;
  void OnDrag(engine::PointerEvent& e) override;
  void OnEndDrag(engine::PointerEvent& e) override;

 private:
  void Prepare(State state, Callback callback);
  void StartByStateOnEnable();
  std::vector<UITransition*> SortedChildren(StateOption::SortChildrenBy by) const;
  template <class Fn>
  void ForwardDrag(Fn&& fn);

  State state_ = State::None;
  bool isPlaying_ = false;
  engine::Ref<engine::Selectable> m_Selectable;
  engine::Ref<engine::Node> dragReceiver_;
};
