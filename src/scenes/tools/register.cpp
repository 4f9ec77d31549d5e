/*
 * Pairs the three tool scenes with their build functions, so Register must run before one is
 * opened.
 */
#include "engine/core/scene.h"
#include "scenes/tools/tool_scenes.h"

namespace scenes::tools {

void Register() {
  engine::scenes::Register(kStageSelectScene, BuildStageSelect);
  engine::scenes::Register(kBuilderScene, BuildBuilder);
  engine::scenes::Register(kTestPlayScene, BuildTestPlay);
}

}  // namespace scenes::tools
