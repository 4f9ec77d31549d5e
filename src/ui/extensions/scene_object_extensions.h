// Making, copying and dropping scene objects.
#pragma once

#include <optional>
#include <string_view>

#include "engine/core/node.h"

struct SceneObjectExtensions {
  // A new copy of the object that scene data registered under path, at the root of the open scene,
  // named like it. Throws when nothing is registered there.
  static engine::Node& CreateFromResources(std::string_view path);

  // Hides the object, takes it out of its parent's children at once and destroys it after time
  // seconds of game time. A missing object is left alone.
  static void Destroy(engine::Node* object, float time = 0);

  // A copy under parent (or beside the object), with the object's name and local placement; active
  // as given, else as the object is. Null for a missing object.
  static engine::Node* Clone(engine::Node* object, std::optional<bool> active = std::nullopt,
                             engine::Node* parent = nullptr);
  template <class T>
  static T* Clone(engine::Node* object, std::optional<bool> active = std::nullopt,
                  engine::Node* parent = nullptr) {
    engine::Node* copy = Clone(object, active, parent);
    return copy ? copy->Get<T>() : nullptr;
  }

  // The name a destroyed object carries until it is gone.
  static constexpr std::string_view kDestroyedName = "(destroyed)";
};
