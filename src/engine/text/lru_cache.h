// A small least-recently-used map for the text caches; private to the text module.
#pragma once

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace engine::text::detail {

// Hash and KeyEqual must be transparent so that a lookup builds no key.
template <class Key, class Value, class Hash, class KeyEqual>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : capacity_(capacity) {}

  template <class Probe>
  Value* Find(const Probe& probe) {
    auto it = index_.find(probe);
    if (it == index_.end()) return nullptr;
    items_.splice(items_.begin(), items_, it->second);
    return &it->second->second;
  }

  Value& Insert(Key key, Value value) {
    if (auto it = index_.find(key); it != index_.end()) {
      items_.erase(it->second);
      index_.erase(it);
    }
    items_.emplace_front(std::move(key), std::move(value));
    index_.emplace(items_.front().first, items_.begin());
    if (items_.size() > capacity_) {
      index_.erase(items_.back().first);
      items_.pop_back();
    }
    return items_.front().second;
  }

  std::size_t Size() const { return items_.size(); }

  void Clear() {
    index_.clear();
    items_.clear();
  }

 private:
  using Items = std::list<std::pair<Key, Value>>;
  std::size_t capacity_;
  Items items_;
  std::unordered_map<Key, typename Items::iterator, Hash, KeyEqual> index_;
};

}  // namespace engine::text::detail
