// One numbered button of the developer stage list, with its mark while it is chosen for a batch test.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace engine {
class Text;
}

namespace Orbelle::Tool::StageSelect {

class StageNode : public engine::Component {
 public:
  // Set by scene data.
  engine::Text* stageText = nullptr;
  engine::Node* selectObject = nullptr;

  int stageId() const { return stageId_; }
  void Initialize(int id, bool selected, std::function<void(int)> action);
  // The button.
  void Click();

 private:
  int stageId_ = 0;
  std::function<void(int)> clickAction_;
};

}  // namespace Orbelle::Tool::StageSelect
