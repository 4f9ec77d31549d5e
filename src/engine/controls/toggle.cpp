/*
 * Switches toggles on and off and keeps those of a group exclusive. Clicks, submits and setters go
 * through Set, which settles the value with the group before it updates the mark and fires the
 * event. Turning on calls NotifyToggleOn, which in turn calls Set with false on the other members.
 * Toggles join their group on enable and leave it on disable, so disabled ones take no part.
 */
#include "engine/controls/toggle.h"

#include <algorithm>

#include "engine/draw/graphic.h"

namespace engine {

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = group;
  if (!group || !IsActiveAndEnabled()) return;
  group->RegisterToggle(*this);
  // Joining while on turns the others off with their events, whereas OnEnable does so silently.
  if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::SetGraphic(Graphic* graphic) {
  mark_ = graphic;
  ShowMark();
}

void Toggle::Set(bool on, bool notify) {
  bool was = isOn_;
  // Written before the group is asked, since AnyTogglesOn must count the new value. Where
  // switching off is not allowed, clicking the only toggle that is on makes this false, finds none
  // on and puts it back to true, so no event fires.
  isOn_ = on;
  ToggleGroup* group = group_.get();
  if (group && group->IsActiveAndEnabled() && IsActiveAndEnabled()) {
    if (isOn_ || (!group->AnyTogglesOn() && !group->AllowSwitchOff())) {
      isOn_ = true;
      if (!was) group->NotifyToggleOn(*this, notify);
    }
  }
  if (isOn_ == was) return;  // unchanged, or kept on by the group
  ShowMark();
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::ShowMark() {
  if (Graphic* mark = mark_.get()) mark->SetTint(mark->Tint().WithAlpha(isOn_ ? 1.0f : 0.0f));
}

void Toggle::OnPointerClick(PointerEvent& e) {
  if (e.button != 0 || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnSubmit() {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnable() {
  Selectable::OnEnable();
  if (ToggleGroup* group = group_.get()) {
    group->RegisterToggle(*this);
    if (isOn_ && group->IsActiveAndEnabled()) group->NotifyToggleOn(*this, false);
  }
  ShowMark();
}

void Toggle::OnDisable() {
  if (ToggleGroup* group = group_.get()) group->UnregisterToggle(*this);
  Selectable::OnDisable();
}

// Builds a fresh list, so a change handler that registers or unregisters toggles alters toggles_
// and not the list a caller is walking.
std::vector<Toggle*> ToggleGroup::Members() const {
  std::vector<Toggle*> out;
  for (auto& ref : toggles_)
    if (Toggle* t = ref.get()) out.push_back(t);
  return out;
}

bool ToggleGroup::AnyTogglesOn() const {
  for (Toggle* t : Members())
    if (t->IsOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : Members())
    if (t->IsOn()) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::FirstActiveToggle() const {
  for (Toggle* t : Members())
    if (t->IsOn()) return t;
  return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  bool allowed = allowSwitchOff_;
  // Without this, Set would turn the last toggle back on.
  allowSwitchOff_ = true;
  for (Toggle* t : Members()) t->Set(false, notify);
  allowSwitchOff_ = allowed;
}

// The toggle must already be on: otherwise, unless switching off is allowed, the last of the
// others would stay on.
void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  for (Toggle* t : Members())
    if (t != &toggle) t->Set(false, notify);
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  for (auto& ref : toggles_)
    if (ref.get() == &toggle) return;
  toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& ref) { return !ref || ref.get() == &toggle; });
}

// Keeps the first toggle that is on, in order of registration: with A off and B and C on, C goes
// off. A group without members is left as it is.
void ToggleGroup::EnsureValidState() {
  auto members = Members();
  if (!allowSwitchOff_ && !AnyTogglesOn() && !members.empty()) members.front()->SetIsOn(true);
  Toggle* first = FirstActiveToggle();
  for (Toggle* t : ActiveToggles())
    if (t != first) t->SetIsOn(false);
}

}  // namespace engine
