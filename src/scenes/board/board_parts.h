// What the board's scene data files share: templates that remember how they were built, and the
// parts built in one file and wired in another.
#pragma once

#include <functional>

#include "engine/core/node.h"

namespace engine {
class ParticleSystem;
}
namespace Orbelle::Game {
class PuzzleManager;
}

namespace scenes::board::detail {

// Builds a node with builder under parent and makes it a template of itself.
inline engine::Node& Template(engine::Node& parent, const engine::Node::Builder& builder) {
  engine::Node& made = builder(parent);
  made.SetBuilder(builder);
  return made;
}

// The board's sparks, drawn over every piece.
engine::ParticleSystem& AddSparkles(engine::Node& parent);
// A layer view with its tile view template (hidden) and its lock container.
engine::Node& BuildLayer(engine::Node& parent, engine::ParticleSystem* sparkles);
// The four item effects over the board, hidden until played.
void AddItemEffects(engine::Node& root, Orbelle::Game::PuzzleManager& board);
// The pointing hand, bobbing while shown.
engine::Node& AddPointer(engine::Node& parent, engine::Vec2 at, float size);

}  // namespace scenes::board::detail
