// Reuse of UI objects: copies of a template under one container, shown when asked for and handed
// back by hiding them.
#pragma once

#include <vector>

#include "engine/core/node.h"
#include "engine/core/ref.h"

template <class T>
class ObjectPool {
 public:
  ObjectPool(T& templ, engine::Node& content) : template_(&templ), content_(&content) {}

  // A shown copy: the first hidden one, else a new one. Copies destroyed from outside are dropped.
  T* GetObject() {
    for (std::size_t i = 0; i < poolObjList_.size();) {
      T* entry = poolObjList_[i].get();
      if (!entry || entry->node().IsDestroying()) {
        poolObjList_.erase(poolObjList_.begin() + static_cast<std::ptrdiff_t>(i));
        continue;
      }
      if (!entry->node().ActiveSelf()) {
        entry->node().SetActive(true);
        return entry;
      }
      ++i;
    }
    T* made = CreateInstance();
    if (!made) return nullptr;
    made->node().SetActive(true);
    poolObjList_.emplace_back(made);
    return made;
  }

  // The copies that are shown, in pool order.
  std::vector<T*> ActiveObjeList() const {
    std::vector<T*> shown;
    for (const auto& ref : poolObjList_)
      if (T* entry = ref.get(); entry && entry->node().ActiveSelf()) shown.push_back(entry);
    return shown;
  }

  // Hides every copy; none is destroyed.
  void Clear() {
    for (const auto& ref : poolObjList_)
      if (T* entry = ref.get(); entry && entry->node().ActiveSelf()) entry->node().SetActive(false);
  }

  std::size_t Count() const { return poolObjList_.size(); }

  T* CreateInstance() {
    T* templ = template_.get();
    engine::Node* content = content_.get();
    if (!templ || !content) return nullptr;
    engine::Node& copy = engine::Node::Clone(templ->node(), *content);
    copy.rect().SetLocalScale(1);
    copy.rect().SetLocalPosition({0, 0});
    return copy.template Get<T>();
  }

 private:
  engine::Ref<T> template_;
  engine::Ref<engine::Node> content_;
  std::vector<engine::Ref<T>> poolObjList_;
};
