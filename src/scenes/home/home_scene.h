// The home scenes: "Home" and its guided twin "TutorialHome", made by one builder.
#pragma once

namespace engine {
class Scene;
}

namespace scenes {

inline constexpr const char* kHomeScene = "Home";
inline constexpr const char* kTutorialHomeScene = "TutorialHome";

void BuildHome(engine::Scene& scene, bool tutorial);
void RegisterHomeScenes();

}  // namespace scenes
