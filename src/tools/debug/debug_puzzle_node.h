// One row of the developer's stage picker: a stage id that starts that stage when tapped.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace Orbelle::Tool {

class DebugPuzzleNode : public engine::Component {
 public:
  engine::Text* stageIdText = nullptr;  // set by scene data

  int stageId = 0;

  void Initialize(int id, std::function<void(int)> clickAction);
  // The row's button.
  void Click();

 private:
  std::function<void(int)> clickAction_;
};

}  // namespace Orbelle::Tool
