/*
 * Maps paths to builder functions, runs the chosen one as a single build under the given parent,
 * and stores it on the resulting node so that the node can be cloned.
 */
#include "engine/core/resources.h"

#include <map>

#include "engine/core/world.h"

namespace engine::resources {
namespace {

std::map<std::string, Node::Builder, std::less<>>& Builders() {
  static std::map<std::string, Node::Builder, std::less<>> builders;
  return builders;
}

}  // namespace

void Register(std::string path, Node::Builder builder) { Builders()[std::move(path)] = std::move(builder); }

bool Exists(std::string_view path) { return Builders().find(path) != Builders().end(); }

Node* Instantiate(std::string_view path, Node& parent) {
  auto it = Builders().find(path);
  if (it == Builders().end() || !it->second) return nullptr;
  // A copy stays valid even if the builder registers its own path again while it runs.
  Node::Builder builder = it->second;
  world::BeginBuild();
  Node* made = nullptr;
  try {
    made = &builder(parent);
    made->SetBuilder(builder);
  } catch (...) {
    // Keeps BeginBuild and EndBuild paired when the builder throws.
    world::EndBuild();
    throw;
  }
  world::EndBuild();
  return made;
}

}  // namespace engine::resources
