/*
 * Takes a component from activation through Awake, OnEnable, Start and the per-frame calls to its
 * removal. Activate either parks the component until the build ends or wakes and enables it, puts
 * it in the live list and queues its Start; the Run functions then walk those lists. All of them
 * share the one World returned by W(). A component's UpdateIndex mirrors its slot in live, or is
 * negative when it has none, so adding, removing and compacting must keep the two in step.
 */
#include "engine/core/world.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {

namespace world {
namespace {

struct World {
  int buildDepth = 0;
  std::vector<Ref<Component>> pendingAwake;
  std::vector<Ref<Component>> pendingStart;
  std::vector<Component*> live;
  bool liveHoles = false;
  std::vector<Ref<Node>> pendingDestroy;
};

World& W() {
  static World world;
  return world;
}

// Logs whatever a callback throws, so one failing component does not stop the loop for those after
// it. The life-cycle flags set before the call stay set, so a failed Awake or Start is not tried
// again.
template <class Fn>
void Guarded(Component& c, const char* what, Fn&& fn) {
  try {
    fn();
  } catch (const std::exception& e) {
    log::Error("{} of a component on '{}' threw: {}", what, c.node().Name(), e.what());
  } catch (...) {
    log::Error("{} of a component on '{}' threw", what, c.node().Name());
  }
}

void AddLive(Component& c) {
  auto& w = W();
  if (ComponentLife::UpdateIndex(c) >= 0) return;
  ComponentLife::UpdateIndex(c) = static_cast<int>(w.live.size());
  w.live.push_back(&c);
}

// Closes the holes and renumbers the survivors in order: with [A, null, B], B moves from slot 2 to
// slot 1 and its UpdateIndex follows.
void Compact() {
  auto& w = W();
  if (!w.liveHoles) return;
  std::erase(w.live, nullptr);
  for (std::size_t i = 0; i < w.live.size(); ++i)
    ComponentLife::UpdateIndex(*w.live[i]) = static_cast<int>(i);
  w.liveHoles = false;
}

}  // namespace

void BeginBuild() { ++W().buildDepth; }

// Only the outermost EndBuild drains the queue, so each BeginBuild needs its own EndBuild. The
// first pass runs the Awakes and the second enables, so an OnEnable can rely on the other queued
// active components being awake.
void EndBuild() {
  auto& w = W();
  if (--w.buildDepth > 0) return;
  std::vector<Ref<Component>> pending;
  pending.swap(w.pendingAwake);
  std::vector<Component*> awoken;
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || !c->node().ActiveInHierarchy() || ComponentLife::Awoken(*c)) continue;
    ComponentLife::Awoken(*c) = true;
    Guarded(*c, "Awake", [&] { c->Awake(); });
    awoken.push_back(c);
  }
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (c && c->node().ActiveInHierarchy()) Activate(*c);
  }
}

bool Building() { return W().buildDepth > 0; }

void Activate(Component& c) {
  auto& w = W();
  if (!ComponentLife::Awoken(c)) {
    if (w.buildDepth > 0) {
      w.pendingAwake.emplace_back(&c);
      return;
    }
    // Set before the call, so that an Awake which activates its own component again does not run
    // twice.
    ComponentLife::Awoken(c) = true;
    Guarded(c, "Awake", [&] { c.Awake(); });
    if (!c.node().ActiveInHierarchy()) return;  // Awake deactivated its own node
  }
  if (!c.Enabled() || ComponentLife::OnEnableCalled(c)) return;
  ComponentLife::OnEnableCalled(c) = true;
  // Listed before OnEnable runs, so an OnEnable that disables the component finds a slot to clear.
  AddLive(c);
  Guarded(c, "OnEnable", [&] { c.OnEnable(); });
  if (!ComponentLife::Started(c)) w.pendingStart.emplace_back(&c);
}

void Deactivate(Component& c) {
  if (!ComponentLife::OnEnableCalled(c)) return;
  ComponentLife::OnEnableCalled(c) = false;
  Unregister(c);
  Guarded(c, "OnDisable", [&] { c.OnDisable(); });
  // Disabling just the component leaves its routines running; they are cancelled when the node
  // itself is inactive.
  if (!c.node().ActiveInHierarchy()) ComponentLife::CancelRoutines(c);
}

void Unregister(Component& c) {
  auto& w = W();
  int& index = ComponentLife::UpdateIndex(c);
  if (index < 0) return;
  // Leaves a hole instead of erasing, because an update loop may be walking live by index and
  // erasing would shift its entries.
  w.live[static_cast<std::size_t>(index)] = nullptr;
  w.liveHoles = true;
  index = -1;
}

void QueueDestroy(Node& node) { W().pendingDestroy.emplace_back(&node); }

void RunStarts() {
  auto& w = W();
  // Starts may add components that start in this same step.
  for (std::size_t i = 0; i < w.pendingStart.size(); ++i) {
    Component* c = w.pendingStart[i].get();
    if (!c || ComponentLife::Started(*c) || !c->IsActiveAndEnabled() || c->node().IsDestroying()) continue;
    ComponentLife::Started(*c) = true;
    Guarded(*c, "Start", [&] { c->Start(); });
  }
  // Entries skipped as inactive are dropped too; Activate queues them again on the next enable, as
  // Started is still false.
  w.pendingStart.clear();
}

void RunUpdates() {
  auto& w = W();
  Compact();
  // Fixed before the loop, so components enabled by an Update wait for a later pass.
  std::size_t count = w.live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = w.live[i];
    if (!c || !ComponentLife::Started(*c) || c->node().IsDestroying()) continue;
    Guarded(*c, "Update", [&] { c->Update(); });
  }
}

void RunLateUpdates() {
  auto& w = W();
  std::size_t count = w.live.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = w.live[i];
    if (!c || !ComponentLife::Started(*c) || c->node().IsDestroying()) continue;
    Guarded(*c, "LateUpdate", [&] { c->LateUpdate(); });
  }
}

void RunDestructions() {
  auto& w = W();
  // Destroying a node may queue more nodes, so batches are taken until none is left.
  while (!w.pendingDestroy.empty()) {
    std::vector<Ref<Node>> pending;
    pending.swap(w.pendingDestroy);
    for (auto& ref : pending)
      if (Node* node = ref.get()) Node::DestroyImmediate(*node);
  }
}

void BroadcastPause(bool paused) {
  auto& w = W();
  Compact();
  // Copied, since a handler may change live while the calls go out.
  std::vector<Ref<Component>> targets(w.live.begin(), w.live.end());
  for (auto& ref : targets)
    if (Component* c = ref.get()) Guarded(*c, "OnApplicationPause", [&] { c->OnApplicationPause(paused); });
}

void BroadcastQuit() {
  auto& w = W();
  Compact();
  std::vector<Ref<Component>> targets(w.live.begin(), w.live.end());
  for (auto& ref : targets)
    if (Component* c = ref.get()) Guarded(*c, "OnApplicationQuit", [&] { c->OnApplicationQuit(); });
}

std::size_t LiveComponents() {
  Compact();
  return W().live.size();
}

}  // namespace world

namespace detail {
bool BuildingScene() { return world::Building(); }
}  // namespace detail

}  // namespace engine
