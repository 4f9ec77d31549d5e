/*
 * Runs one engine frame by calling the clock, tasks, world and scene loader in a fixed order, with
 * registered systems hooked in at four phases. Systems of one phase run in the order they were
 * added.
 */
#include "engine/core/frame.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"
#include "engine/core/world.h"

namespace engine::frame {
namespace {

struct System {
  int id;
  Phase phase;
  std::function<void()> step;
};

struct Systems {
  std::vector<System> list;
  int nextId = 1;
};

Systems& S() {
  static Systems systems;
  return systems;
}

void RunPhase(Phase phase) {
  auto& s = S();
  // Indexed, with the size read anew each time, because a step may add systems and so reallocate
  // the list.
  for (std::size_t i = 0; i < s.list.size(); ++i) {
    if (s.list[i].phase != phase) continue;
    // A copy, so that the callable outlives its entry if the step removes itself.
    auto step = s.list[i].step;
    try {
      step();
    } catch (const std::exception& e) {
      log::Error("A frame step threw: {}", e.what());
    }
  }
}

}  // namespace

int AddSystem(Phase phase, std::function<void()> step) {
  auto& s = S();
  s.list.push_back({s.nextId, phase, std::move(step)});
  return s.nextId++;
}

void RemoveSystem(int id) {
  std::erase_if(S().list, [id](const System& system) { return system.id == id; });
}

void Run(double realSeconds) {
  Time::BeginFrame(realSeconds);
  tasks::DrainPosts();
  RunPhase(Phase::Input);
  world::RunStarts();
  world::RunUpdates();
  tasks::RunWaits();
  RunPhase(Phase::Animation);
  world::RunLateUpdates();
  RunPhase(Phase::Layout);
  RunPhase(Phase::Draw);
  tasks::RunEndOfFrame();
  world::RunDestructions();
  scenes::RunPendingLoad();
}

}  // namespace engine::frame
