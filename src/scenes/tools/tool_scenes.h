// Scene data of the developer tools: the stage tools' three scenes, and the developer panels that the
// player scenes add with --debug.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::tools {

inline constexpr const char* kStageSelectScene = "StageSelect";
inline constexpr const char* kBuilderScene = "Builder";
inline constexpr const char* kTestPlayScene = "TestPlay";

void BuildStageSelect(engine::Scene& scene);
void BuildBuilder(engine::Scene& scene);
// The stage tools' scenes, by name.
void Register();

}  // namespace scenes::tools
