// A small least-recently-used map for the text caches; private to the text module. Besides its
// bound, it lets go of what has not been used for a while: time is counted in periods (a period
// is a scene), and each entry remembers the last period it was used in.
#pragma once

#include <cstddef>
#include <cstdint>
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
    it->second->used = period_;
    return &it->second->value;
  }

  Value& Insert(Key key, Value value) {
    if (auto it = index_.find(key); it != index_.end()) {
      items_.erase(it->second);
      index_.erase(it);
    }
    items_.push_front({std::move(key), std::move(value), period_});
    index_.emplace(items_.front().key, items_.begin());
    if (items_.size() > capacity_) PopOldest();
    return items_.front().value;
  }

  // A new period begins: entries last used before the `kept` periods that end now go. The list
  // is in order of use, so they are all at its end.
  void NextPeriod(std::uint64_t kept) {
    ++period_;
    while (!items_.empty() && items_.back().used + kept < period_) PopOldest();
  }

  std::size_t Size() const { return items_.size(); }

  void Clear() {
    index_.clear();
    items_.clear();
  }

 private:
  struct Item {
    Key key;
    Value value;
    std::uint64_t used;
  };
  using Items = std::list<Item>;

  void PopOldest() {
    index_.erase(items_.back().key);
    items_.pop_back();
  }

  std::size_t capacity_;
  std::uint64_t period_ = 0;
  Items items_;
  std::unordered_map<Key, typename Items::iterator, Hash, KeyEqual> index_;
};

}  // namespace engine::text::detail
