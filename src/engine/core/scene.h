// Scenes by name: each is built by a function of scene data, and loaded at the end of a frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name);
  ~Scene();
  const std::string& Name() const { return name_; }
  Node& root() { return *root_; }

 private:
  std::string name_;
  std::unique_ptr<Node> root_;
};

namespace scenes {

using Builder = std::function<void(Scene&)>;

void Register(std::string name, Builder builder);
bool Exists(std::string_view name);

// Loads at the end of this frame; the scene that is open now is destroyed, except for nodes that
// survive loads. Returns false for a name that no scene has.
bool Load(std::string_view name);
// For the start of the program and tests: loads at once.
bool LoadNow(std::string_view name);

Scene* Active();
std::string ActiveName();
// The run's own root: nodes that survive scene loads.
Node& Persistent();
// Is a load requested for the end of this frame?
bool LoadPending();

// Destroys every scene and the persistent root (at the end of the program or a test).
void Shutdown();

}  // namespace scenes
}  // namespace engine

namespace engine::scenes {
// The frame loop's last step.
void RunPendingLoad();
}  // namespace engine::scenes
