/*
 * Creates, drops and copies nodes of the scene. Creation reports a missing scene or object by
 * throwing, while destroying and cloning accept null. A delayed destroy first hides and moves the
 * node, then leaves the rest to a detached task.
 */
#include "ui/extensions/scene_object_extensions.h"

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/core/task.h"

namespace {

// The node may be gone before the time is up, so it is held by a Ref and looked up again after the
// wait.
engine::Task<> DestroyLater(engine::Ref<engine::Node> node, float time) {
  co_await engine::Seconds(time);
  if (engine::Node* target = node.get()) target->Destroy();
}

}  // namespace

engine::Node& SceneObjectExtensions::CreateFromResources(std::string_view path) {
  engine::Scene* scene = engine::scenes::Active();
  if (!scene) throw std::runtime_error("no scene is open to create '" + std::string(path) + "' in");
  engine::Node* made = engine::resources::Instantiate(path, scene->root());
  if (!made) throw std::runtime_error("no scene object is registered as '" + std::string(path) + "'");
  // Only the part after the last slash becomes the name: "ui/window/Shop" is named "Shop", and a
  // path without a slash is used whole.
  std::size_t slash = path.rfind('/');
  made->SetName(std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
  return *made;
}

void SceneObjectExtensions::Destroy(engine::Node* object, float time) {
  if (!object || object->IsDestroying()) return;
  object->SetActive(false);
  // Renamed so that a search for the old name does not find a node that is only waiting to be
  // destroyed.
  object->SetName(std::string(kDestroyedName));
  // Out of its parent's children at once, so that lists and layouts of the parent no longer see it.
  if (object->parent()) object->SetParent(engine::scenes::Persistent());
  object->rect().SetLocalScale({0, 0});
  object->rect().SetLocalPosition({0, 0});
  // Zero or a negative time destroys the node within this call; only a positive one starts the
  // task.
  if (time <= 0) {
    object->Destroy();
    return;
  }
  engine::Detach(DestroyLater(engine::Ref<engine::Node>(object), time));
}

engine::Node* SceneObjectExtensions::Clone(engine::Node* object, std::optional<bool> active,
                                           engine::Node* parent) {
  if (!object) return nullptr;
  // Without a given parent the copy becomes a sibling of the source, so a node that has no parent
  // can be cloned only when one is passed.
  engine::Node* under = parent ? parent : object->parent();
  if (!under) {
    engine::log::Error("'{}' has no parent to be cloned under", object->Name());
    return nullptr;
  }
  engine::Node& copy = engine::Node::Clone(*object, *under);
  copy.SetName(object->Name());
  const engine::RectTransform& from = object->rect();
  engine::RectTransform& to = copy.rect();
  to.SetLocalPosition(from.LocalPosition());
  to.SetLocalScale(from.LocalScale());
  to.SetLocalRotation(from.LocalRotation());
  // With no choice given the copy takes the source's own flag, so a hidden template gives a hidden
  // copy unless true is passed.
  copy.SetActive(active.value_or(object->ActiveSelf()));
  return &copy;
}
