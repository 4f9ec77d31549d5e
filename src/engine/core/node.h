// The scene tree: a node owns its children and its components, and carries its rectangle.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ref.h"
#include "engine/draw/rect_transform.h"

namespace engine {

class Component;
class Scene;

class Node : public Object {
 public:
  // A template remembers the function that built it; cloning runs it again under the new parent.
  using Builder = std::function<Node&(Node& parent)>;

  Node(std::string name, Node* parent, Scene* scene);
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Names from the root down, joined by "/".
  std::string Path() const;

  Node* parent() const { return parent_; }
  Scene* scene() const { return scene_; }
  RectTransform& rect() { return rect_; }
  const RectTransform& rect() const { return rect_; }

  // Children
  Node& AddChild(std::string name);
  std::size_t ChildCount() const { return children_.size(); }
  Node& Child(std::size_t index) const { return *children_[index]; }
  const std::vector<std::unique_ptr<Node>>& children() const { return children_; }
  // A direct child by name, or a path of names separated by "/".
  Node* Find(std::string_view path) const;
  // The first node below (depth first) with this name.
  Node* FindDeep(std::string_view name) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // Moves the node under another parent; the rectangle's values stay as they are.
  void SetParent(Node& newParent);
  bool IsChildOf(const Node& ancestor) const;

  // Activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  // Components
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    for (const Node* n = this; n; n = n->parent_)
      if (auto* t = n->Get<T>()) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (auto* t = Get<T>()) return t;
    for (auto& child : children_)
      if (auto* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& child : children_) child->GetAllInChildren(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  void RemoveComponent(Component& component);

  // Templates and cloning
  void SetBuilder(Builder builder) { builder_ = std::move(builder); }
  bool HasBuilder() const { return static_cast<bool>(builder_); }
  // Runs the template's builder under parent; the copy is active like the template was built.
  static Node& Clone(const Node& templ, Node& parent);

  // Destruction happens at the end of the frame; the node stops updating at once.
  void Destroy();
  bool IsDestroying() const { return destroying_; }
  // For tools and tests: destroys at once. Never call on a node whose code is running.
  static void DestroyImmediate(Node& node);

  // Survives scene loads (moved to the run's own root).
  void DontDestroyOnLoad();

 private:
  friend class Component;
  friend class Scene;
  friend class RectTransform;
  friend struct NodeAccess;

  void Attach(std::unique_ptr<Component> component);
  void UpdateActiveInHierarchy(bool parentActive);
  void MarkDestroying();
  void ReleaseSubtree();
  void SetSceneRecursive(Scene* scene);
  // Tell the components that take these calls.
  void ChildrenChanged();
  void ParentChanged();

  std::string name_;
  Node* parent_;
  Scene* scene_;
  RectTransform rect_;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Builder builder_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

}  // namespace engine
