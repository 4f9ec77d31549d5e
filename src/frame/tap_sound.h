// Plays a click when the control beside it is tapped or submitted, unless the control is off.
#pragma once

#include <string>
#include <string_view>

#include "engine/controls/input.h"
#include "engine/core/component.h"

namespace engine {
class Selectable;
}

class TapSound : public engine::Component, public engine::PointerClickHandler, public engine::SubmitHandler {
 public:
  static constexpr std::string_view kDefaultSound = "button_1";

  // Set by scene data. Without a control the sound always plays.
  engine::Ref<engine::Selectable> selectable;
  std::string sound{kDefaultSound};

  void OnPointerClick(engine::PointerEvent& e) override;
  void OnSubmit() override;
  void Play();
};
