// Moves or scales a set of nodes together; scene data uses it to line up its children.
#pragma once

#include <vector>

#include "engine/core/component.h"

class ChildChanger : public engine::Component {
 public:
  std::vector<engine::Node*> transforms;
  engine::Vec2 pos{};
  engine::Vec2 scl{};

  // Takes the direct children, in order.
  void Reset() {
    transforms.clear();
    for (auto& child : node().children()) transforms.push_back(child.get());
  }
  void AddPosition() {
    for (engine::Node* n : transforms)
      if (n) n->rect().SetLocalPosition(n->rect().LocalPosition() + pos);
  }
  void SetPosition() {
    for (engine::Node* n : transforms)
      if (n) n->rect().SetLocalPosition(pos);
  }
  void SetScale() {
    for (engine::Node* n : transforms)
      if (n) n->rect().SetLocalScale(scl);
  }
};
