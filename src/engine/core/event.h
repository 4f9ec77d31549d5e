// Events with listeners. A listener bound to an object is skipped once that object is gone.
// Listeners wired while a scene or a template is built come first and stay through RemoveAll, which
// drops only those added at run time.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/ref.h"

namespace engine {

namespace detail {
// Whether a scene or a template is being built now.
bool BuildingScene();
}  // namespace detail

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Listener listener) { return Insert({nextId_, std::move(listener), nullptr, false}); }

  // A listener that calls a method of an object, and falls silent when the object is destroyed.
  template <class T, class Method>
  int Add(T& target, Method method) {
    std::shared_ptr<LifeBlock> life = static_cast<const Object&>(target).Life();
    T* self = &target;
    return Insert({nextId_, [self, method](Args... args) { (self->*method)(args...); }, life, true});
  }

  void Remove(int id) {
    for (auto& entry : listeners_)
      if (entry.id == id) entry.removed = true;
    dirty_ = true;
  }
  void RemoveAll() {
    for (auto& entry : listeners_)
      if (!entry.wired) entry.removed = true;
    dirty_ = true;
  }
  bool Empty() const {
    for (auto& entry : listeners_)
      if (!entry.removed && (!entry.bound || (entry.life && entry.life->alive))) return false;
    return true;
  }

  // Listeners added during the call are not called this time; removed ones are skipped.
  void Invoke(Args... args) {
    std::size_t count = listeners_.size();
    ++depth_;
    for (std::size_t i = 0; i < count && i < listeners_.size(); ++i) {
      if (listeners_[i].removed) continue;
      if (listeners_[i].bound && !(listeners_[i].life && listeners_[i].life->alive)) continue;
      Listener call = listeners_[i].call;  // the listener may remove itself
      call(args...);
    }
    if (--depth_ == 0 && dirty_) {
      std::erase_if(listeners_, [](const Entry& e) { return e.removed; });
      dirty_ = false;
    }
  }

 private:
  struct Entry {
    int id;
    Listener call;
    std::shared_ptr<LifeBlock> life;
    bool bound;
    bool removed = false;
    bool wired = false;
  };

  int Insert(Entry entry) {
    entry.wired = detail::BuildingScene();
    auto at = listeners_.end();
    if (entry.wired)
      at = std::find_if(listeners_.begin(), listeners_.end(), [](const Entry& e) { return !e.wired; });
    listeners_.insert(at, std::move(entry));
    return nextId_++;
  }
  std::vector<Entry> listeners_;
  int nextId_ = 1;
  int depth_ = 0;
  bool dirty_ = false;
};

}  // namespace engine
