/*
 * Maintains the node tree: each node owns its children and components, and holds plain pointers to
 * its parent and scene. Changes to parent, order or active state first update the links and flags,
 * then notify components through the world and the change callbacks. Destroy only marks and queues
 * a subtree; DestroyImmediate releases it and takes it out of its parent.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/core/world.h"

namespace engine {

Node::Node(std::string name, Node* parent, Scene* scene)
    : name_(std::move(name)), parent_(parent), scene_(scene), rect_(*this) {
  // A new node has activeSelf_ set on its own account, but is active only if its parent is.
  activeInHierarchy_ = !parent || parent->activeInHierarchy_;
}

Node::~Node() {
  // Children first, then own components, so that a component's OnDestroy still finds its node.
  children_.clear();
  for (auto it = components_.rbegin(); it != components_.rend(); ++it) world::Unregister(**it);
  components_.clear();
}

// The topmost node is left out: for root, a, b the path of b is "a/b", and that of root is empty.
// Find called on the root takes such a path.
std::string Node::Path() const {
  std::vector<const Node*> chain;
  for (const Node* n = this; n && n->parent_; n = n->parent_) chain.push_back(n);
  std::string path;
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += (*it)->name_;
  }
  return path;
}

Node& Node::AddChild(std::string name) {
  children_.push_back(std::make_unique<Node>(std::move(name), this, scene_));
  Node& child = *children_.back();
  ChildrenChanged();
  return child;
}

// Components that have not had OnEnable are passed over. The loop goes by index because a callback
// may attach components and reallocate the list.
void Node::ChildrenChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (ComponentLife::OnEnableCalled(*components_[i])) components_[i]->OnChildrenChanged();
}

void Node::ParentChanged() {
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (ComponentLife::OnEnableCalled(*components_[i])) components_[i]->OnParentChanged();
  for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->ParentChanged();
}

// Each part is matched against direct children, and the first sibling of that name wins. "a/b"
// looks for a, then for b below it. An empty path returns this node, and inactive nodes are found
// too.
Node* Node::Find(std::string_view path) const {
  const Node* current = this;
  while (!path.empty() && current) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& child : current->children_)
      if (child->name_ == part) {
        next = child.get();
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(current);
}

// Depth first: the whole subtree of one child is searched before its next sibling. The node itself
// is not tested.
Node* Node::FindDeep(std::string_view name) const {
  for (auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Node* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent_) return 0;
  auto& list = parent_->children_;
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return static_cast<int>(i);
  return -1;
}

void Node::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  int from = SiblingIndex();
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  if (from < 0 || from == to) return;
  // Taken out before the erase, which would otherwise destroy the node. The target is a position
  // in the finished list: in A, B, C, moving A to 2 gives B, C, A.
  auto self = std::move(list[static_cast<std::size_t>(from)]);
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(self));
  parent_->ChildrenChanged();
}

void Node::SetAsLastSibling() {
  if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// A node counts as a child of itself; SetParent relies on this to refuse a move that would make a
// cycle.
bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* n = this; n; n = n->parent_)
    if (n == &ancestor) return true;
  return false;
}

void Node::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

void Node::SetParent(Node& newParent) {
  // A node without a parent cannot be moved, as there is no child list to take its ownership from.
  if (&newParent == parent_ || newParent.IsChildOf(*this) || !parent_) return;
  auto& list = parent_->children_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& c) { return c.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<Node> self = std::move(*it);
  list.erase(it);
  Node& oldParent = *parent_;
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  SetSceneRecursive(newParent.scene_);
  rect_.Invalidate();
  // Runs once parent, scene and child lists agree, because it may call into components that look
  // at them.
  UpdateActiveInHierarchy(newParent.activeInHierarchy_);
  oldParent.ChildrenChanged();
  newParent.ChildrenChanged();
  ParentChanged();
  // With separate anchors the size follows the parent's, so a new parent may have changed it.
  if (rect_.anchorMin_ != rect_.anchorMax_) rect_.SizeChanged();
}

void Node::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Under an inactive parent this changes nothing further; the flag waits until the parent becomes
  // active.
  UpdateActiveInHierarchy(!parent_ || parent_->activeInHierarchy_);
  if (parent_) parent_->ChildrenChanged();
}

void Node::UpdateActiveInHierarchy(bool parentActive) {
  bool now = parentActive && activeSelf_;
  // An unchanged result ends the walk, since nothing below can change either. A child switched off
  // by itself thus stays off when its parent turns on.
  if (now == activeInHierarchy_) return;
  // Set before the calls below, so that components asking about their node see the new state.
  activeInHierarchy_ = now;
  if (now) {
    for (std::size_t i = 0; i < components_.size(); ++i) world::Activate(*components_[i]);
  } else {
    for (std::size_t i = 0; i < components_.size(); ++i) world::Deactivate(*components_[i]);
  }
  for (std::size_t i = 0; i < children_.size(); ++i)
    children_[i]->UpdateActiveInHierarchy(activeInHierarchy_);
}

void Node::Attach(std::unique_ptr<Component> component) {
  component->node_ = this;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) world::Activate(*components_.back());
}

void Node::RemoveComponent(Component& component) {
  world::Deactivate(component);
  auto it =
      std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == &component; });
  if (it == components_.end()) return;
  (*it)->OnDestroy();
  components_.erase(it);
}

// The builder receives just the new parent, so changes made to the template node after it was
// built are not handed on. Without a builder the result is an empty child of the same name.
Node& Node::Clone(const Node& templ, Node& parent) {
  if (!templ.builder_) {
    log::Error("'{}' was cloned but is no template", templ.Path());
    return parent.AddChild(templ.name_);
  }
  world::BeginBuild();
  Node& made = templ.builder_(parent);
  // Lets the clone serve as a template in turn.
  made.builder_ = templ.builder_;
  world::EndBuild();
  return made;
}

// Marks the whole subtree, so a later Destroy on a descendant returns early and is not queued a
// second time.
void Node::MarkDestroying() {
  destroying_ = true;
  for (auto& child : children_) child->MarkDestroying();
}

void Node::Destroy() {
  if (destroying_) return;
  MarkDestroying();
  world::QueueDestroy(*this);
  // The node leaves its parent's arrangement now, although it goes only at the end of the frame.
  if (parent_) parent_->ChildrenChanged();
}

// Children are released before their parent, and each component is deactivated before OnDestroy.
// Those that never awoke get no OnDestroy, and an exception from one is logged so that the rest
// are still released.
void Node::ReleaseSubtree() {
  for (auto& child : children_) child->ReleaseSubtree();
  for (auto& c : components_) {
    world::Deactivate(*c);
    if (ComponentLife::Awoken(*c)) {
      try {
        c->OnDestroy();
      } catch (const std::exception& e) {
        log::Error("OnDestroy on '{}' threw: {}", name_, e.what());
      }
    }
    c->CancelRoots(false);
  }
}

void Node::DestroyImmediate(Node& node) {
  // Destroy has already told the parent about a marked node, so it is not told twice.
  bool announced = node.destroying_;
  node.MarkDestroying();
  node.ReleaseSubtree();
  if (Node* parent = node.parent_) {
    auto& list = parent->children_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& c) { return c.get() == &node; });
    if (it != list.end()) {
      // Held here while the list entry is erased, so the destructor runs when the parent no longer
      // lists the node. The reference is dead after this block.
      std::unique_ptr<Node> doomed = std::move(*it);
      list.erase(it);
    }
    if (!announced && !parent->destroying_) parent->ChildrenChanged();
  }
}

void Node::DontDestroyOnLoad() {
  Node& root = scenes::Persistent();
  // Only this node and its subtree move; a topmost node, or one already directly under the
  // persistent root, stays put.
  if (parent_ && parent_ != &root) SetParent(root);
}

}  // namespace engine
