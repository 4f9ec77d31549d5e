/*
 * Starts a state by setting up the helper's clocks and recording the state, then lets LateUpdate
 * play the tween list tagged with it. Show runs its tweens backwards from their goals to the rest
 * pose and then goes to Idle; Hide runs forward and stays there. Show, Hide, Press and Click are
 * passed on to the children, Idle is not. Roots with a start state queue on enabling in a list
 * shared by all transitions, which the next LateUpdate empties before it plays anything.
 */
#include "ui/transition/ui_transition.h"

#include <algorithm>
#include <utility>

#include "engine/controls/selectable.h"

namespace {

using SortBy = UITransition::StateOption::SortChildrenBy;

// Root transitions enabled since the last late step; whichever transition steps first drains it.
std::vector<engine::Ref<UITransition>>& DoOnNextUpdate() {
  static std::vector<engine::Ref<UITransition>> list;
  return list;
}

void Forget(UITransition* transition) {
  std::erase_if(DoOnNextUpdate(),
                [transition](const engine::Ref<UITransition>& r) { return !r || r.get() == transition; });
}

}  // namespace

const std::vector<UIAnimationData>& UITransitionData::animationDatas() const {
  return m_Preset ? m_Preset->m_TransitionData.m_AnimationDatas : m_AnimationDatas;
}

void UITransition::Awake() {
  Relatable<UITransition>::Awake();
  m_Selectable = node().Get<engine::Selectable>();
}

void UITransition::OnEnable() {
  // A child is started by its parent's Show or Hide instead of the queue.
  if (parent() || m_StateOnEnable == StateOnEnable::None) return;
  Forget(this);
  DoOnNextUpdate().emplace_back(this);
}

void UITransition::OnDisable() { Forget(this); }

void UITransition::OnDestroy() {
  Forget(this);
  Relatable<UITransition>::OnDestroy();
}

// Must follow helper.Play, which clears the finishing actions and would lose the callback.
void UITransition::Prepare(State state, Callback callback) {
  state_ = state;
  if (callback) helper.AddFinished(std::move(callback));
  isPlaying_ = true;
  // A state started by a direct call cancels the start queued on enabling, which would otherwise
  // replace it at the late step.
  Forget(this);
}

void UITransition::Show(PlayMode mode, float delay, Callback callback) {
  if (mode == PlayMode::Play && state_ != State::Hide) return;
  const StateOption& o = m_ShowStateOption;
  // Puts the rest pose back and drops the old actions unrun, so the next update captures the
  // element at rest and not halfway through a move.
  helper.Stop(false);
  // Idle is added before the caller's callback, so the callback finds the element already idle.
  helper.Play(
      PlayDirection::Reverse, mode == PlayMode::Skip ? PlayMode::Skip : PlayMode::Replay, [this] { Idle(); },
      o.m_AdditionalDelay + delay);
  Prepare(State::Show, std::move(callback));
  bool inSequence = mode != PlayMode::Skip && o.m_SortChildrenBy != SortBy::None;
  float d = 0;
  for (UITransition* child : SortedChildren(o.m_SortChildrenBy)) {
    if (!inSequence || child->m_ShowStateOption.m_IgnoreParent) {
      child->Show(mode, 0, nullptr);
    } else {
      // With a step of 0.1 the children start at 0.1, 0.2 and 0.3, plus their own additional
      // delay. This element's delay is not passed on, and a child that ignores its parent takes no
      // step.
      d += o.m_ChildDelaySequencial;
      child->Show(mode, d, nullptr);
    }
  }
}

void UITransition::Hide(PlayMode mode, float delay, Callback callback) {
  if (mode == PlayMode::Play && state_ == State::Hide) return;
  const StateOption& o = m_HideStateOption;
  helper.Stop(false);
  // No move to Idle follows, so the element stays at its goals, with the rest pose held until the
  // next Stop.
  helper.Play(PlayDirection::Forward, mode == PlayMode::Skip ? PlayMode::Skip : PlayMode::Replay, nullptr,
              o.m_AdditionalDelay + delay);
  Prepare(State::Hide, std::move(callback));
  bool inSequence = mode != PlayMode::Skip && o.m_SortChildrenBy != SortBy::None;
  float d = 0;
  for (UITransition* child : SortedChildren(o.m_SortChildrenBy)) {
    if (!inSequence || child->m_HideStateOption.m_IgnoreParent) {
      child->Hide(mode, 0, nullptr);
    } else {
      d += o.m_ChildDelaySequencial;
      child->Hide(mode, d, nullptr);
    }
  }
}

void UITransition::Idle() {
  state_ = State::Idle;
  // Restarts the clocks but keeps a rest pose already held, so idle tweens are measured from the
  // same place as those before.
  helper.Play(PlayDirection::Forward, PlayMode::Replay, nullptr, 0);
  Prepare(State::Idle, nullptr);
}

void UITransition::Press(PlayDirection dir) {
  helper.ClearFinished();
  if (dir == PlayDirection::Reverse) helper.AddFinished([this] { Idle(); });
  // The clocks are kept: a press released at 0.4 springs from 0.4 back to 0.
  helper.SetPlayDirection(dir);
  helper.SetPlaying(true);
  Prepare(State::Press, nullptr);
  for (UITransition* child : SortedChildren(SortBy::None)) child->Press(dir);
}

void UITransition::Click(Callback callback) {
  // A second click during the animation does not restart it; its callback joins those run at the
  // end.
  if (state_ != State::Click) {
    state_ = State::Click;
    helper.Play(PlayDirection::Forward, PlayMode::Replay, [this] { Idle(); });
  }
  Prepare(State::Click, std::move(callback));
  for (UITransition* child : SortedChildren(SortBy::None)) child->Click(nullptr);
}

std::vector<UITransition*> UITransition::SortedChildren(SortBy by) const {
  std::vector<UITransition*> list;
  for (const auto& ref : children())
    if (UITransition* child = ref.get()) list.push_back(child);
  auto key = [by](UITransition* t) -> float {
    switch (by) {
      case SortBy::Hierarchy:
      case SortBy::HierarchyDesc:
        return static_cast<float>(t->node().SiblingIndex());
      case SortBy::PositionX:
      case SortBy::PositionXDesc:
        return t->rect().Position().x;
      case SortBy::PositionY:
      case SortBy::PositionYDesc:
        return t->rect().Position().y;
      default:
        return 0;
    }
  };
  if (by == SortBy::None || static_cast<int>(by) > static_cast<int>(SortBy::PositionYDesc)) return list;
  bool descending = by == SortBy::HierarchyDesc || by == SortBy::PositionXDesc || by == SortBy::PositionYDesc;
  // Stable: equal keys keep the list's order.
  std::vector<std::pair<float, std::size_t>> keyed;
  keyed.reserve(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) keyed.emplace_back(key(list[i]), i);
  // Keys 3, 1, 3 in descending order give elements 0, 2, 1; the index decides because std::sort
  // alone may swap equal keys.
  std::sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
    if (a.first != b.first) return descending ? a.first > b.first : a.first < b.first;
    return a.second < b.second;
  });
  std::vector<UITransition*> sorted;
  sorted.reserve(keyed.size());
  for (const auto& [k, i] : keyed) sorted.push_back(list[i]);
  return sorted;
}

void UITransition::StartByStateOnEnable() {
  switch (m_StateOnEnable) {
    case StateOnEnable::Hide:
      Hide(PlayMode::Play);
      break;
    case StateOnEnable::HideAlways:
      Hide(PlayMode::Replay);
      break;
    case StateOnEnable::HideSkipped:
      Hide(PlayMode::Skip);
      break;
    case StateOnEnable::Show:
      Show(PlayMode::Play);
      break;
    case StateOnEnable::ShowAlways:
      Show(PlayMode::Replay);
      break;
    case StateOnEnable::ShowSkipped:
      Show(PlayMode::Skip);
      break;
    case StateOnEnable::None:
      break;
  }
}

void UITransition::LateUpdate() {
  if (!DoOnNextUpdate().empty()) {
    std::vector<engine::Ref<UITransition>> pending;
    // Starting a transition can call Forget, which erases from the shared list, so the loop walks
    // a list of its own.
    pending.swap(DoOnNextUpdate());
    for (auto& ref : pending)
      if (UITransition* t = ref.get()) t->StartByStateOnEnable();
  }
  if (!isPlaying_) return;
  const auto& datas = m_TransitionData.animationDatas();
  auto entry = std::find_if(datas.begin(), datas.end(),
                            [this](const UIAnimationData& d) { return d.m_State == state_; });
  // Without an entry for the state the element returns to rest and the finishing actions are
  // dropped; an entry with no tweens ends at once and runs them.
  if (entry == datas.end()) {
    helper.Stop(false);
    isPlaying_ = false;
    return;
  }
  // Only idle tweens may loop, as a looping tween would keep another state from ending.
  helper.Update(*this, entry->tweenDatas(), false, state_ == State::Show, state_ != State::Idle);
  isPlaying_ = helper.isPlaying();
}

void UITransition::OnPointerDown(engine::PointerEvent&) {
  if (m_Selectable) Press(PlayDirection::Forward);
}

void UITransition::OnPointerUp(engine::PointerEvent& e) {
  // A release that will click is left to OnPointerClick, and one that ends a drag to OnEndDrag.
  if (m_Selectable && !e.dragging && !e.eligibleForClick && state_ == State::Press)
    Press(PlayDirection::Reverse);
}

void UITransition::OnPointerClick(engine::PointerEvent&) {
  if (m_Selectable) Click(nullptr);
}

void UITransition::OnSubmit() {
  if (m_Selectable) Click(nullptr);
}

template <class Fn>
void UITransition::ForwardDrag(Fn&& fn) {
  engine::Node* receiver = dragReceiver_.get();
  if (!receiver) return;
  for (auto& c : receiver->components())
    if (auto* handler = dynamic_cast<engine::DragHandler*>(c.get()); handler && c->IsActiveAndEnabled())
      fn(*handler);
}

void UITransition::OnInitializePotentialDrag(engine::PointerEvent& e) {
  dragReceiver_.reset();
  // The nearest ancestor with an enabled drag handler takes the whole gesture; a transition is one
  // itself, and hands the drag further up.
  for (engine::Node* n = node().parent(); n && !dragReceiver_; n = n->parent())
    for (auto& c : n->components())
      if (dynamic_cast<engine::DragHandler*>(c.get()) && c->IsActiveAndEnabled()) {
        dragReceiver_ = n;
        break;
      }
  ForwardDrag([&](engine::DragHandler& h) { h.OnInitializePotentialDrag(e); });
}

void UITransition::OnBeginDrag(engine::PointerEvent& e) {
  ForwardDrag([&](engine::DragHandler& h) { h.OnBeginDrag(e); });
}

void UITransition::OnDrag(engine::PointerEvent& e) {
  ForwardDrag([&](engine::DragHandler& h) { h.OnDrag(e); });
}

void UITransition::OnEndDrag(engine::PointerEvent& e) {
  if (m_Selectable && !e.eligibleForClick && state_ == State::Press) Press(PlayDirection::Reverse);
  ForwardDrag([&](engine::DragHandler& h) { h.OnEndDrag(e); });
}
