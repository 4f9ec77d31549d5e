// Plays clips on a node by named state, one state at a time, stepped once a frame after the
// waiting tasks. A state ends after one play of its clip unless the clip loops; a state with a
// next state goes on to it there.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/motion/animation_clip.h"

namespace engine {

struct AnimatorStateOptions {
  float speed = 1;
  std::string next = {};  // the state that follows when this one has played to its end
};

class Animator : public Component {
 public:
  using StateOptions = AnimatorStateOptions;

  ~Animator() override;

  // The first state added is the default one, entered whenever the animator is enabled.
  Animator& AddState(std::string name, std::shared_ptr<const AnimationClip> clip, StateOptions options = {});
  Animator& AddState(std::string name, AnimationClip clip, StateOptions options = {});
  void SetDefaultState(std::string_view name);
  bool HasState(std::string_view name) const;

  // Starts the state at a normalised time (0 its start, 1 its end); its pose is applied at the next
  // animation step. A state that the animator doesn't have changes nothing.
  void Play(std::string_view state, float normalizedTime = 0);
  // Empty while the animator has no state.
  const std::string& CurrentStateName() const;
  bool IsName(std::string_view state) const { return current_ >= 0 && CurrentStateName() == state; }
  // Play time over clip length: past 1 once a state has played to its end; its whole part counts
  // the loops of a looping state.
  float NormalizedTime() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Steps on the real frame time rather than the scaled one.
  bool UnscaledTime() const { return unscaledTime_; }
  void SetUnscaledTime(bool on) { unscaledTime_ = on; }

  // The listeners of a named clip event.
  Event<>& OnEvent(std::string_view name);

  // Advances the current state by a frame's time; the frame loop calls it.
  void Step(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    StateOptions options;
  };
  friend struct AnimatorList;

  int Find(std::string_view name) const;
  void Enter(int state, float time);
  float Length(const State& state) const;
  // Raises the events of the state whose times fall in (from, to], or at exactly from when atStart.
  void RaiseEvents(const State& state, float from, float to, bool atStart);
  void Raise(const ClipEvent& event);

  std::vector<State> states_;
  int default_ = -1;
  int current_ = -1;
  float time_ = 0;   // play time in clip seconds, not wrapped
  float carry_ = 0;  // frame time left over from the state before, for the first step of this one
  bool fresh_ = false;
  bool playRequested_ = false;
  unsigned serial_ = 0;
  float speed_ = 1;
  bool unscaledTime_ = false;
  std::map<std::string, Event<>, std::less<>> handlers_;
  int listSlot_ = -1;
};

// Waits for the next update step, notes the animator's state, and returns once that state has
// played to its end (normalised time 1 or more), the animator has moved to another state, or the
// animator is gone or no longer active.
Task<> WaitForStateEnd(Ref<Animator> animator);

}  // namespace engine
