// One row of the batch test: the stage, its counts as the runs go on, and a label once it is done.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class Text;
}

namespace Orbelle::Tool::StageSelect {

class ThinkNode : public engine::Component {
 public:
  // Set by scene data.
  engine::Text* stageIdText = nullptr;
  engine::Text* infoText = nullptr;
  engine::Text* completeText = nullptr;

  engine::Task<> StartThink(int testCount, int stageId);
};

}  // namespace Orbelle::Tool::StageSelect
