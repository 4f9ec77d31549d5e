// Behaviour attached to a node, with the life cycle of the frame loop.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/task.h"

namespace engine {

class Component : public Object {
 public:
  Component() = default;
  ~Component() override;

  Node& node() const { return *node_; }
  RectTransform& rect() const { return node_->rect(); }

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return enabled_ && node_ && node_->ActiveInHierarchy(); }

  // Life cycle. Awake runs once, when the node is first active after its scene or template is built;
  // Start runs once, before the first Update that the component takes part in.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // The node's rectangle changed size: its own values, or its parent's size through stretched anchors.
  virtual void OnRectSizeChanged() {}
  // A child of the node was added, removed, moved among its siblings, activated or deactivated.
  virtual void OnChildrenChanged() {}
  // The node, or one above it, moved under another parent.
  virtual void OnParentChanged() {}

  // A routine ends when the node is deactivated or destroyed.
  template <class T>
  void StartRoutine(Task<T> task) {
    detail::Start(std::move(task), this, detail::OwnerKind::Routine);
  }
  // A task runs on while the node is inactive, and ends when the component is destroyed.
  template <class T>
  void StartTask(Task<T> task) {
    detail::Start(std::move(task), this, detail::OwnerKind::Task);
  }
  void StopAllRoutines();

  // For the scheduler.
  void KeepRoot(std::shared_ptr<detail::TaskRoot> root);
  void ForgetRoot(detail::TaskRoot* root);

 private:
  friend class Node;
  friend struct ComponentLife;
  void CancelRoots(bool routinesOnly);

  Node* node_ = nullptr;
  std::vector<std::shared_ptr<detail::TaskRoot>> roots_;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool onEnableCalled_ = false;
  bool destroyed_ = false;
  int updateIndex_ = -1;
};

}  // namespace engine
