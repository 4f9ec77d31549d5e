// An on/off control with a mark shown when on, and the group that keeps one of its toggles on.
#pragma once

#include <vector>

#include "engine/controls/selectable.h"
#include "engine/core/event.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  bool IsOn() const { return isOn_; }
  // Reports the change through onValueChanged; a group may keep the toggle on.
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);
  // The mark that is shown while the toggle is on.
  Graphic* GetGraphic() const { return mark_.get(); }
  void SetGraphic(Graphic* graphic);

  Event<bool> onValueChanged;

  void OnPointerClick(PointerEvent& e) override;
  void OnSubmit() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ShowMark();

  Ref<ToggleGroup> group_;
  Ref<Graphic> mark_;
  bool isOn_ = false;
};

// Toggles that name this group are exclusive: turning one on turns the others off, and unless
// switching off is allowed, one of them stays on.
class ToggleGroup : public Component {
 public:
  bool AllowSwitchOff() const { return allowSwitchOff_; }
  void SetAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  Toggle* FirstActiveToggle() const;
  void SetAllTogglesOff(bool notify = true);

  // For the toggles.
  void NotifyToggleOn(Toggle& toggle, bool notify = true);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);

  void Start() override { EnsureValidState(); }
  void OnEnable() override { EnsureValidState(); }

 private:
  void EnsureValidState();
  std::vector<Toggle*> Members() const;

  std::vector<Ref<Toggle>> toggles_;
  bool allowSwitchOff_ = false;
};

}  // namespace engine
