// The one-line notice that a feature of the home screen is not reachable yet.
#pragma once

#include <string_view>

#include "engine/core/component.h"

class DialogBase;
namespace engine {
class Text;
}

class StageShortageDialog : public engine::Component {
 public:
  // The next story step or chest needs more stages; the social network needs the first photo.
  static constexpr const char* kStageKey = "158";
  static constexpr const char* kSnsKey = "170";

  DialogBase* dialog = nullptr;
  engine::Text* text = nullptr;

  void Open(std::string_view textKey);
};
