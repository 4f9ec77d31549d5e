/*
 * Keeps the registered scene builders, the open scene, the persistent root and the name of a
 * requested load in one registry. Load only records a name; RunPendingLoad later passes it to
 * LoadNow, which destroys the old scene before it builds the new one.
 */
#include "engine/core/scene.h"

#include <map>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/text/text_layout.h"

namespace engine {

Scene::Scene(std::string name)
    : name_(std::move(name)), root_(std::make_unique<Node>(name_, nullptr, this)) {}

Scene::~Scene() {
  if (root_) Node::DestroyImmediate(*root_);
  root_.reset();
}

namespace scenes {
namespace {

struct Registry {
  std::map<std::string, Builder, std::less<>> builders;
  std::unique_ptr<Scene> active;
  std::unique_ptr<Node> persistent;
  std::string pending;
};

Registry& R() {
  static Registry registry;
  return registry;
}

}  // namespace

void Register(std::string name, Builder builder) { R().builders[std::move(name)] = std::move(builder); }

bool Exists(std::string_view name) { return R().builders.find(name) != R().builders.end(); }

bool Load(std::string_view name) {
  if (!Exists(name)) {
    log::Error("No scene is named '{}'", name);
    return false;
  }
  // A second request before the load happens replaces the first.
  R().pending = std::string(name);
  return true;
}

bool LoadPending() { return !R().pending.empty(); }

bool LoadNow(std::string_view name) {
  auto& r = R();
  auto it = r.builders.find(name);
  if (it == r.builders.end()) {
    log::Error("No scene is named '{}'", name);
    return false;
  }
  // Cleared before teardown and building, so a Load called from either stays pending for the next
  // RunPendingLoad.
  r.pending.clear();
  if (r.active) {
    // Moved out of the registry first, so Active() is null while the old scene's nodes are being
    // destroyed.
    std::unique_ptr<Scene> old = std::move(r.active);
    old.reset();
  }
  text::NextScene();
  r.active = std::make_unique<Scene>(std::string(name));
  world::BeginBuild();
  try {
    // The new scene is already the active one here. If the builder throws, what it has built so
    // far stays open and the load still counts as done.
    it->second(*r.active);
  } catch (const std::exception& e) {
    log::Error("Building the scene '{}' threw: {}", name, e.what());
  }
  world::EndBuild();
  return true;
}

Scene* Active() { return R().active.get(); }
std::string ActiveName() { return R().active ? R().active->Name() : std::string(); }

Node& Persistent() {
  auto& r = R();
  if (!r.persistent) r.persistent = std::make_unique<Node>("DontDestroyOnLoad", nullptr, nullptr);
  return *r.persistent;
}

void Shutdown() {
  auto& r = R();
  r.pending.clear();
  r.active.reset();
  if (r.persistent) Node::DestroyImmediate(*r.persistent);
  r.persistent.reset();
  world::RunDestructions();
}

// Called by the frame loop after destructions.
void RunPendingLoad() {
  auto& r = R();
  if (r.pending.empty()) return;
  // LoadNow clears pending and goes on reading the name it was given, so it needs a copy.
  std::string name = r.pending;
  LoadNow(name);
}

}  // namespace scenes
}  // namespace engine
