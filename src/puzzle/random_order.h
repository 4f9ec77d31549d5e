// The puzzle's random choices: every candidate gets a fresh version-4 UUID and the smallest wins, so an
// order is a uniformly random permutation and a pick is uniform. Candidates draw in the order given.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "platform/uuid.h"

namespace Orbelle::Game {

// The index of the winner among count candidates; -1 when there are none.
inline int RandomIndex(int count) {
  int best = -1;
  platform::Uuid bestId;
  for (int i = 0; i < count; ++i) {
    platform::Uuid id = platform::Uuid::NewV4();
    if (best < 0 || id < bestId) best = i, bestId = id;
  }
  return best;
}

template <class T>
void RandomOrder(std::vector<T>& items) {
  std::vector<std::pair<platform::Uuid, std::size_t>> keys;
  keys.reserve(items.size());
  for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(platform::Uuid::NewV4(), i);
  std::sort(keys.begin(), keys.end());  // ties, which never come, fall back to the given order
  std::vector<T> ordered;
  ordered.reserve(items.size());
  for (auto& [id, i] : keys) ordered.push_back(std::move(items[i]));
  items = std::move(ordered);
}

}  // namespace Orbelle::Game
