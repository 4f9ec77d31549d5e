// The components that one frame system steps. Entries come and go while a step runs: a leaving
// entry leaves a hole that the next step closes, and a new one is stepped in the same pass.
#pragma once

#include <cstddef>
#include <vector>

namespace engine::detail {

template <class T>
class LiveList {
 public:
  // slot is the entry's own record of where it stands (-1 while not listed).
  void Add(T& item, int& slot) {
    if (slot >= 0) return;
    slot = static_cast<int>(items_.size());
    items_.push_back(&item);
  }
  void Remove(int& slot) {
    if (slot < 0) return;
    items_[static_cast<std::size_t>(slot)] = nullptr;
    holes_ = true;
    slot = -1;
  }
  template <class SlotOf, class Fn>
  void ForEach(SlotOf&& slotOf, Fn&& fn) {
    if (holes_) {
      std::erase(items_, nullptr);
      for (std::size_t i = 0; i < items_.size(); ++i) slotOf(*items_[i]) = static_cast<int>(i);
      holes_ = false;
    }
    for (std::size_t i = 0; i < items_.size(); ++i)
      if (T* item = items_[i]) fn(*item);
  }

 private:
  std::vector<T*> items_;
  bool holes_ = false;
};

}  // namespace engine::detail
