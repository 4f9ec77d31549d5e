// The engine's running program: its systems wired into the frame, and what a frame cost.
#pragma once

#include <cstddef>

namespace engine::runtime {

// Wires input and drawing into the frame loop; idempotent.
void Init();

struct FrameCost {
  double cpuMs = 0;  // CPU time of the frame up to its finished draw list
  std::size_t batches = 0;
};

// Runs one frame and reports its cost.
FrameCost Frame(double realSeconds);

// The app went to the background or came back: every live component hears it.
void Pause(bool paused);
void Quit();

}  // namespace engine::runtime
