// The header countdown beside the lives: unlimited-life time while it runs, else the time to the
// next life, and "--:--" when lives are full.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace engine {
class Text;
}  // namespace engine

class LifeTimer : public engine::Component {
 public:
  static constexpr const char* kFull = "--:--";

  // Set by scene data; without it the timer does nothing.
  engine::Text* lifeRecoveryTimeText = nullptr;

  void Update() override;

  // hh:mm from an hour up, else mm:ss, of the second that has begun.
  static std::string Text();
};
