// The engine's bookkeeping of live components: who awakes, starts, updates and is destroyed when.
// Only the engine's own sources include this.
#pragma once

#include <cstddef>

#include "engine/core/component.h"

namespace engine {

// Grants the world access to the component's life-cycle flags.
struct ComponentLife {
  static bool& Awoken(Component& c) { return c.awoken_; }
  static bool& Started(Component& c) { return c.started_; }
  static bool& OnEnableCalled(Component& c) { return c.onEnableCalled_; }
  static int& UpdateIndex(Component& c) { return c.updateIndex_; }
  static void CancelRoutines(Component& c) { c.CancelRoots(true); }
};

namespace world {

// While a scene or a template is being built, Awake and OnEnable wait for the end of the build.
void BeginBuild();
void EndBuild();
bool Building();

void Activate(Component& component);
void Deactivate(Component& component);
void Unregister(Component& component);
void QueueDestroy(Node& node);

// The frame loop's steps.
void RunStarts();
void RunUpdates();
void RunLateUpdates();
void RunDestructions();
void BroadcastPause(bool paused);
void BroadcastQuit();

std::size_t LiveComponents();

}  // namespace world
}  // namespace engine
