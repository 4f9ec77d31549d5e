/*
 * Steps the listed animators in the animation phase of the frame. Play and Enter only record a
 * state and its start time; the following Step raises the events, advances the time and samples
 * the clip. Event handlers run in the middle of a step and may play, add or disable things, so
 * each Enter bumps serial_, and the code that raised the event compares it to learn that its state
 * was left.
 */
#include "engine/motion/animator.h"

#include <cmath>
#include <exception>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/motion/live_list.h"

namespace engine {

namespace {
// A clip of no length still ends, at its first step.
constexpr float kShortestLength = 1e-4f;
// An event handler or a chain of next states may enter new states within one step; this many at most.
constexpr int kMaxStatesPerStep = 8;
// Events of a short looping clip are raised for this many loops of one step at most.
constexpr int kMaxLoopsPerStep = 16;
}  // namespace

struct AnimatorList {
  detail::LiveList<Animator> list;
  bool wired = false;

  static AnimatorList& Get() {
    // Never destroyed: components that outlive the statics at exit still leave the list.
    static auto* animators = new AnimatorList;
    return *animators;
  }
  void StepAll() {
    list.ForEach([](Animator& a) -> int& { return a.listSlot_; },
                 [](Animator& a) {
                   if (a.node().IsDestroying()) return;
                   a.Step(a.UnscaledTime() ? Time::UnscaledDeltaTime() : Time::DeltaTime());
                 });
  }
  // The frame system is registered once, with the first animator ever enabled, and serves all
  // later ones through the shared list.
  void Add(Animator& animator) {
    if (!wired) {
      wired = true;
      frame::AddSystem(frame::Phase::Animation, [] { Get().StepAll(); });
    }
    list.Add(animator, animator.listSlot_);
  }
};

Animator::~Animator() { AnimatorList::Get().list.Remove(listSlot_); }

Animator& Animator::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                             StateOptions options) {
  int existing = Find(name);
  State state{std::move(name), std::move(clip), std::move(options)};
  // Replacing in place keeps the index, so default_ and current_ stay valid; a state that is
  // playing goes on at its time_ with the new clip.
  if (existing >= 0) {
    states_[static_cast<std::size_t>(existing)] = std::move(state);
    return *this;
  }
  states_.push_back(std::move(state));
  if (default_ < 0) default_ = 0;
  // Covers an animator that was enabled before it had a state, when OnEnable found nothing to
  // enter.
  if (current_ < 0 && IsActiveAndEnabled()) Enter(default_, 0);
  return *this;
}

Animator& Animator::AddState(std::string name, AnimationClip clip, StateOptions options) {
  return AddState(std::move(name), std::make_shared<const AnimationClip>(std::move(clip)),
                  std::move(options));
}

void Animator::SetDefaultState(std::string_view name) {
  int index = Find(name);
  if (index < 0) {
    log::Warning("The animator on '{}' has no state '{}' to start in", node().Path(), name);
    return;
  }
  default_ = index;
}

bool Animator::HasState(std::string_view name) const { return Find(name) >= 0; }

int Animator::Find(std::string_view name) const {
  for (std::size_t i = 0; i < states_.size(); ++i)
    if (states_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Animator::Play(std::string_view state, float normalizedTime) {
  int index = Find(state);
  if (index < 0) {
    log::Once(LogLevel::Warning, "animator-state:" + std::string(state),
              fmt::format("The animator on '{}' has no state '{}'", node().Path(), state));
    return;
  }
  Enter(index, normalizedTime * Length(states_[static_cast<std::size_t>(index)]));
  // Enabling enters the default state, unless a state was asked for while disabled.
  playRequested_ = listSlot_ < 0;
}

// Clears carry_, so a caller that hands over left-over time must set it after this call. Entering
// the state that already plays restarts it and counts as a change too.
void Animator::Enter(int state, float time) {
  current_ = state;
  time_ = time;
  carry_ = 0;
  fresh_ = true;
  ++serial_;
}

const std::string& Animator::CurrentStateName() const {
  static const std::string none;
  return current_ >= 0 ? states_[static_cast<std::size_t>(current_)].name : none;
}

// Never zero, since NormalizedTime and RaiseEvents divide by it.
float Animator::Length(const State& state) const {
  return std::max(kShortestLength, state.clip ? state.clip->Length() : 0.0f);
}

float Animator::NormalizedTime() const {
  if (current_ < 0) return 0;
  return time_ / Length(states_[static_cast<std::size_t>(current_)]);
}

Event<>& Animator::OnEvent(std::string_view name) {
  auto it = handlers_.find(name);
  if (it == handlers_.end()) it = handlers_.emplace(std::string(name), Event<>()).first;
  return it->second;
}

void Animator::OnEnable() {
  AnimatorList::Get().Add(*this);
  if (playRequested_) {
    playRequested_ = false;
    return;
  }
  if (default_ >= 0) Enter(default_, 0);
}

void Animator::OnDisable() { AnimatorList::Get().list.Remove(listSlot_); }

// A throwing handler is logged here so that the step, and the animators after this one, carry on.
// The event's call runs before the named listeners; if it throws, they are skipped.
void Animator::Raise(const ClipEvent& event) {
  try {
    if (event.call) event.call(node());
    if (event.name.empty()) return;
    auto it = handlers_.find(event.name);
    if (it == handlers_.end() || it->second.Empty()) {
      log::Once(LogLevel::Warning, "clip-event:" + event.name,
                fmt::format("Nothing listens for the clip event '{}' on '{}'", event.name, node().Path()));
      return;
    }
    it->second.Invoke();
  } catch (const std::exception& e) {
    log::Error("The clip event '{}' on '{}' threw: {}", event.name, node().Path(), e.what());
  }
}

void Animator::RaiseEvents(const State& state, float from, float to, bool atStart) {
  // Held here: a listener may replace the state, and with it the clip.
  std::shared_ptr<const AnimationClip> clip = state.clip;
  if (!clip || clip->Events().empty()) return;
  const unsigned serial = serial_;
  // Open at from and closed at to, so an event on the border of two steps is raised by the earlier
  // one only. The atStart pass picks up events exactly at the entry time, which the open end would
  // miss.
  auto inRange = [&](float t) { return atStart ? t == from : t > from && t <= to; };
  if (!clip->Loop()) {
    for (const ClipEvent& event : clip->Events()) {
      if (inRange(event.time)) Raise(event);
      if (serial != serial_) return;
    }
    return;
  }
  const float length = Length(state);
  // With a length of 0.1, a step from 0 to 10 raises only the events after 8.4.
  from = std::max(from, to - length * kMaxLoopsPerStep);
  // Begins one loop early because an event may lie at or past the clip's set length: with length
  // 1, an event at 1.5 in loop 1 falls due at 2.5, when from may already be 2.2.
  auto first = static_cast<long>(std::floor(from / length)) - 1;
  auto last = static_cast<long>(std::floor(to / length));
  for (long loop = first; loop <= last; ++loop)
    for (const ClipEvent& event : clip->Events()) {
      if (inRange(event.time + static_cast<float>(loop) * length)) Raise(event);
      if (serial != serial_) return;
    }
}

void Animator::Step(float seconds) {
  // Looked up anew after events, because a handler that adds a state can reallocate states_ and
  // leave an older reference dangling.
  auto current = [this]() -> const State& { return states_[static_cast<std::size_t>(current_)]; };
  float advance = seconds;
  for (int entered = 0; entered < kMaxStatesPerStep && current_ >= 0; ++entered) {
    const unsigned serial = serial_;
    // The first step of a state ignores the frame's seconds and advances by the carried time
    // alone, so a state started by Play shows its entry pose first.
    if (fresh_) {
      fresh_ = false;
      advance = carry_;
      carry_ = 0;
      RaiseEvents(current(), time_, time_, true);
      if (serial != serial_) continue;
    }
    const float rate = speed_ * current().options.speed;
    const float from = time_;
    time_ += advance * rate;
    // No events are raised while the time stands still or runs backwards.
    if (time_ > from) RaiseEvents(current(), from, time_, false);
    if (serial != serial_) continue;
    if (!IsActiveAndEnabled()) return;
    const State& state = current();
    const float length = Length(state);
    const bool loops = state.clip && state.clip->Loop();
    if (!loops && time_ >= length && !state.options.next.empty()) {
      int next = Find(state.options.next);
      if (next >= 0) {
        // Converted back to frame time, so that the next state applies its own speed: 0.2 clip
        // seconds past the end at rate 2 leave 0.1.
        float left = rate > 0 ? (time_ - length) / rate : 0;
        // Poses the exact end before leaving, so whatever the next clip doesn't track keeps its
        // final value.
        if (state.clip) state.clip->Sample(node(), length);
        Enter(next, 0);
        // If the limit of states per step ends the loop here, fresh_ and carry_ survive and the
        // next step resumes from them.
        carry_ = left;
        continue;
      }
      log::Once(LogLevel::Warning, "animator-next:" + state.options.next,
                fmt::format("The animator on '{}' has no state '{}' to follow '{}'", node().Path(),
                            state.options.next, state.name));
    }
    if (state.clip) state.clip->Sample(node(), time_);
    return;
  }
}

// The name is copied and the Ref captured because the animator can be destroyed or its states
// reallocated during the wait. Re-entering the same state restarts the wait in effect, as only
// names are compared.
Task<> WaitForStateEnd(Ref<Animator> animator) {
  co_await NextFrame();
  Animator* a = animator.get();
  if (!a || !a->IsActiveAndEnabled() || a->node().IsDestroying()) co_return;
  std::string state = a->CurrentStateName();
  co_await Until([animator, state] {
    Animator* now = animator.get();
    return !now || !now->IsActiveAndEnabled() || now->node().IsDestroying() || !now->IsName(state) ||
           now->NormalizedTime() >= 1;
  });
}

}  // namespace engine
