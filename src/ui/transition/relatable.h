// Links components of one kind into a tree of their own: each attaches to the nearest component of
// its kind above it (or to a parent named in scene data), and the parent keeps its children in
// the order in which they attached.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

template <class T>
class Relatable : public engine::Component {
 public:
  // The parent taken when ignoreHierarchy is set.
  engine::Ref<T> m_PermanentParent;
  bool m_IgnoreHierarchy = false;

  T* parent() const { return m_RuntimeParent.get(); }
  const std::vector<engine::Ref<T>>& children() const { return m_Children; }
  engine::Node& cachedTransform() const { return node(); }
  bool ignoreHierarchy() const { return m_IgnoreHierarchy; }
  // A change takes the new parent at once.
  void SetIgnoreHierarchy(bool ignore) {
    if (ignore == m_IgnoreHierarchy) return;
    m_IgnoreHierarchy = ignore;
    ResolveParent();
  }

  void Awake() override { ResolveParent(); }
  void OnDestroy() override { SetParent(nullptr); }
  void OnParentChanged() override { ResolveParent(); }

  void SetParent(T* p) {
    T* current = m_RuntimeParent.get();
    if (p != current && p != Self()) {
      if (current) {
        auto& siblings = current->m_Children;
        if (std::find(siblings.begin(), siblings.end(), Self()) != siblings.end())
          std::erase_if(siblings, [this](const engine::Ref<T>& c) { return !c || c.get() == Self(); });
      }
      m_RuntimeParent = p;
    }
    if (T* now = m_RuntimeParent.get()) {
      auto& siblings = now->m_Children;
      if (std::find(siblings.begin(), siblings.end(), Self()) == siblings.end())
        siblings.emplace_back(Self());
    }
  }

 private:
  // Only T itself derives from Relatable<T>, so that Self() is always right.
  Relatable() = default;
  friend T;

  T* Self() { return static_cast<T*>(this); }

  void ResolveParent() {
    if (m_IgnoreHierarchy) {
      SetParent(m_PermanentParent.get());
      return;
    }
    m_PermanentParent.reset();
    T* found = nullptr;
    for (engine::Node* n = node().parent(); n && !found; n = n->parent()) found = n->template Get<T>();
    SetParent(found);
  }

  engine::Ref<T> m_RuntimeParent;
  std::vector<engine::Ref<T>> m_Children;
};
