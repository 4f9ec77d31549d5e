// The deal and the free test written out plainly: every listed piece compared with every other after
// each simulated removal. Slow, and kept only to hold the real deal and the real rules to.
#pragma once

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/uuid.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/square_data.h"

namespace reference {

using Orbelle::Game::SquareCategory;
using Orbelle::Game::SquareData;

// Both ranges are inclusive and count covered cells. With p at row 0 and both pieces two rows
// high, q overlaps from row -1 to row 1; at row 2 it only meets p's lower edge and does not count.
inline bool RowsOverlap(const SquareData& p, const SquareData& q) {
  return q.pos.y <= p.pos.y + p.Size().y - 1 && q.pos.y >= p.pos.y - q.Size().y + 1;
}
inline bool ColumnsOverlap(const SquareData& p, const SquareData& q) {
  return q.pos.x <= p.pos.x + p.Size().x - 1 && q.pos.x >= p.pos.x - q.Size().x + 1;
}

// The order of the result matters, because the tests compare whole vectors: touching sides in list
// order, then a locked tile's neighbours above and below, then covers. A suitcase returns before
// any comparison, and a stone lists itself, so its list is never empty.
inline SquareData::ObstacleList Obstacles(const std::vector<SquareData*>& list, const SquareData& p) {
  SquareData::ObstacleList obstacles;
  if (p.squareCategory == SquareCategory::Suitcase) return obstacles;
  if (p.squareCategory == SquareCategory::Stone) return {const_cast<SquareData*>(&p)};
  std::vector<SquareData*> sides;
  bool left = false, right = false;
  for (SquareData* q : list) {
    if (q == &p || q->pos.z != p.pos.z || !RowsOverlap(p, *q)) continue;
    bool l = q->pos.x + q->Size().x == p.pos.x, r = q->pos.x == p.pos.x + p.Size().x;
    if (l || r) sides.push_back(q);
    left |= l;
    right |= r;
  }
  // Wrapped and locked tiles are blocked by one touching side, other kinds only by both. When the
  // test fails, sides is dropped, so a plain tile with one neighbour reports none.
  bool strict =
      p.squareCategory == SquareCategory::WrappedTile || p.squareCategory == SquareCategory::LockedTile;
  if (strict ? !sides.empty() : left && right) obstacles = sides;
  // Has to follow the assignment to obstacles above, which would otherwise overwrite these
  // entries.
  if (p.squareCategory == SquareCategory::LockedTile)
    for (SquareData* q : list)
      if (q != &p && q->pos.z == p.pos.z && ColumnsOverlap(p, *q) &&
          (q->pos.y + q->Size().y == p.pos.y || q->pos.y == p.pos.y + p.Size().y))
        obstacles.push_back(q);
  for (SquareData* q : list)
    if (q->pos.z == p.pos.z + 1 && ColumnsOverlap(p, *q) && RowsOverlap(p, *q)) obstacles.push_back(q);
  return obstacles;
}

// Stores a fresh list for each piece instead of editing the old one, so a holder of the earlier
// pointer keeps what it saw. Pieces left out of the list neither block nor get updated.
inline void CheckSelectable(const std::vector<SquareData*>& list) {
  for (SquareData* p : list)
    p->obstacleList = std::make_shared<const SquareData::ObstacleList>(Obstacles(list, *p));
}

// Sorts by fresh UUIDs drawn in the given order.
template <class T>
void Shuffle(std::vector<T>& items) {
  // Draws one UUID per item, front to back, even for a single item. Changing the number or order
  // of draws shifts which UUID each later choice gets.
  std::vector<std::pair<platform::Uuid, std::size_t>> keys;
  for (std::size_t i = 0; i < items.size(); ++i) keys.emplace_back(platform::Uuid::NewV4(), i);
  std::sort(keys.begin(), keys.end());
  std::vector<T> out;
  for (auto& k : keys) out.push_back(items[k.second]);
  items = out;
}
// Works on a copy, so the caller's order stands. The items must not be empty; Deal ensures that by
// requiring two free faces before the first pick.
template <class T>
T Pick(std::vector<T> items) {
  Shuffle(items);
  return items.front();
}

// When dealt is false and failures is 0, the list was turned down before an attempt or the limit
// was zero.
struct Result {
  bool dealt = false;
  int failures = 0;
  int frameWaits = 0;
};

// Plays out removals on a copy of the list and writes faces only once a whole run succeeds. Failed
// attempts leave tilePattern alone but do overwrite the pieces' obstacle lists.
inline Result Deal(std::vector<SquareData*> tileList, bool isShuffle, int checkCount) {
  Result result;
  int faceTiles = 0;
  for (SquareData* c : tileList) faceTiles += c->CanShuffle();
  if (faceTiles > Orbelle::Game::kMaxFaceTiles || faceTiles % 2) return result;
  std::vector<int> patterns;
  if (!isShuffle) {
    std::vector<int> faces;
    for (int f = 1; f <= Orbelle::Game::kTilePatternNum; ++f) faces.push_back(f);
    Shuffle(faces);
    // Each drawn face serves up to two pairs: ten face tiles need five entries, giving a, a, b, b,
    // c. The index stays in range only while the pairs number at most twice kTilePatternNum.
    for (std::size_t k = 0; faceTiles >= 2 && static_cast<int>(patterns.size()) < faceTiles / 2; ++k)
      for (int twice = 0; twice < 2 && static_cast<int>(patterns.size()) < faceTiles / 2; ++twice)
        patterns.push_back(faces[k]);
  } else {
    std::vector<std::pair<int, int>> groups;
    for (SquareData* c : tileList) {
      if (!c->CanShuffle()) continue;
      auto it =
          std::find_if(groups.begin(), groups.end(), [&](auto& g) { return g.first == c->tilePattern; });
      if (it == groups.end())
        groups.emplace_back(c->tilePattern, 1);
      else
        ++it->second;
    }
    // A face held by an odd number of tiles loses one here. Counts of 3 and 1 make 1 + 0 pairs
    // where four tiles need 2, so the deal is turned down.
    for (auto [face, n] : groups)
      for (int k = 0; k < n / 2; ++k) patterns.push_back(face);
    if (static_cast<int>(patterns.size()) != faceTiles / 2) return result;
  }
  int limit = checkCount < 0 ? Orbelle::Game::kUnlimitedDealAttempts : checkCount;
  auto is = [](SquareData* c, SquareCategory k) { return c->squareCategory == k; };
  while (result.failures < limit) {
    std::vector<SquareData*> work = tileList;
    std::vector<std::pair<SquareData*, SquareData*>> pairs;
    // The piece must still be in work, since erasing the end iterator is undefined.
    auto drop = [&](SquareData* c) { work.erase(std::find(work.begin(), work.end(), c)); };
    bool success = false;
    while (true) {
      CheckSelectable(work);
      std::vector<SquareData*> bears, baggage, gold, faces;
      bool suitcase = false, anyGold = false;
      for (SquareData* c : work) {
        if (c->IsBear() && c->IsSelectable()) bears.push_back(c);
        if (is(c, SquareCategory::Baggage) && c->IsSelectable()) baggage.push_back(c);
        if (is(c, SquareCategory::Gold)) {
          anyGold = true;
          if (c->IsSelectable()) gold.push_back(c);
        }
        suitcase |= is(c, SquareCategory::Suitcase);
        if (c->CanShuffle() && c->IsSelectable()) faces.push_back(c);
      }
      // One branch runs per pass, so the free test is redone before the next choice. Free bears go
      // first, all together.
      if (!bears.empty()) {
        for (SquareData* c : bears) drop(c);
      } else if (suitcase && !baggage.empty()) {
        for (SquareData* c : baggage) drop(c);
        if (std::none_of(work.begin(), work.end(),
                         [&](SquareData* c) { return is(c, SquareCategory::Baggage); }))
          drop(*std::find_if(work.begin(), work.end(),
                             [&](SquareData* c) { return is(c, SquareCategory::Suitcase); }));
      } else if (anyGold && gold.size() >= 2) {
        drop(gold[0]);
        drop(gold[1]);
      } else {
        // Too few free tiles for a pair is a dead end: success stays false and the attempt counts
        // as failed.
        if (faces.size() < 2) break;
        // The first tile comes from the highest layer that has a free face, its partner from any
        // layer.
        int top = 0;
        for (SquareData* c : faces) top = std::max(top, c->pos.z);
        std::vector<SquareData*> onTop;
        for (SquareData* c : faces)
          if (c->pos.z == top) onTop.push_back(c);
        SquareData* first = Pick(onTop);
        std::vector<SquareData*> others;
        for (SquareData* c : faces)
          if (c != first) others.push_back(c);
        SquareData* second = Pick(others);
        drop(first);
        drop(second);
        pairs.emplace_back(first, second);
      }
      if (std::all_of(work.begin(), work.end(),
                      [&](SquareData* c) { return is(c, SquareCategory::Stone); })) {
        success = true;
        break;
      }
    }
    if (success) {
      Shuffle(patterns);
      for (std::size_t k = 0; k < pairs.size(); ++k)
        pairs[k].first->tilePattern = pairs[k].second->tilePattern = patterns[k];
      // The last simulated pass saw only part of the board, so the free test is rerun on the full
      // list before pairing is worked out.
      CheckSelectable(tileList);
      Orbelle::Game::PuzzleRules::CheckPairable(tileList);
      result.dealt = true;
      return result;
    }
    if (++result.failures % Orbelle::Game::kDealAttemptsPerFrame == 0) ++result.frameWaits;
  }
  return result;
}

}  // namespace reference
