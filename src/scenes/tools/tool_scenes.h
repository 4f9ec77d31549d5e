// Scene data of the developer tools: the stage tools' three scenes, and the developer panels that the
// player scenes add with --debug.
#pragma once

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace Orbelle::Game {
class ResultPanel;
}

namespace scenes::tools {

inline constexpr const char* kStageSelectScene = "StageSelect";
inline constexpr const char* kBuilderScene = "Builder";
inline constexpr const char* kTestPlayScene = "TestPlay";

void BuildStageSelect(engine::Scene& scene);
void BuildBuilder(engine::Scene& scene);
void BuildTestPlay(engine::Scene& scene);
// The stage tools' scenes, by name.
void Register();

// The play statistics panel's windows, in a screen's popup layer; the screen wires it to its board.
Orbelle::Game::ResultPanel& AddPlayStatisticsPanel(engine::Node& popups);

}  // namespace scenes::tools
