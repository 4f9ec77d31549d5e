// The home scenes: "Home" and its guided twin "TutorialHome", made by one builder.
#pragma once

#include "frame/scene_names.h"

namespace engine {
class Scene;
}

namespace scenes {

void BuildHome(engine::Scene& scene, bool tutorial);
void RegisterHomeScenes();

}  // namespace scenes
