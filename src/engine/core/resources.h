// Scene objects loaded by name: scene data registers the function that builds each one, and
// code makes a new copy of it wherever it needs one.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/node.h"

namespace engine::resources {

void Register(std::string path, Node::Builder builder);
bool Exists(std::string_view path);
// Builds the object under parent, as one build (its Awakes come after it is whole); it can be
// cloned like a template. Null for a path that names nothing.
Node* Instantiate(std::string_view path, Node& parent);

}  // namespace engine::resources
