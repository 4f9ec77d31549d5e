// A control that reports a tap: a click of the primary button that began and ended on it, or a submit.
#pragma once

#include "engine/controls/selectable.h"
#include "engine/core/event.h"
#include "engine/core/task.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler, public SubmitHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEvent& e) override;
  // Shows the pressed state for a moment, as a tap would.
  void OnSubmit() override;

 private:
  bool Press();
  Task<> FinishSubmit();
};

}  // namespace engine
