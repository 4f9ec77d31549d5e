// One frame of the engine, in its fixed order:
// input; Start of new components; Update; waiting tasks; animators and particles; LateUpdate;
// layout; drawing; end-of-frame tasks; then destructions and a requested scene load.
#pragma once

#include <functional>

namespace engine::frame {

// The steps that engine systems (input, animation, layout, drawing) hook into.
enum class Phase { Input, Animation, Layout, Draw };

int AddSystem(Phase phase, std::function<void()> step);
void RemoveSystem(int id);

// Runs one frame whose real length is realSeconds (capped for the frame time).
void Run(double realSeconds);

}  // namespace engine::frame
