/*
 * Works out from the pieces' boxes who touches or covers whom, and stores it in two flat tables:
 * the blockers of each piece, and the pieces each one blocks. Per-piece counts of the blockers
 * still present decide whether a piece is free. Removing a piece follows the second table to lower
 * those counts; listing obstacles reads the first.
 */
#include "puzzle/block_map.h"

#include <algorithm>
#include <utility>

namespace Orbelle::Game {
namespace {

constexpr std::size_t kParts = 3;  // sides, vertical, covers

struct Box {
  int x, y, w, h;
};
// Touching is not overlapping: rows 0 and 1 (y 0, h 2) do not overlap a piece at y 2, but do
// overlap one at y 1.
bool RowsOverlap(const Box& p, const Box& q) { return q.y <= p.y + p.h - 1 && q.y >= p.y - q.h + 1; }
bool ColumnsOverlap(const Box& p, const Box& q) { return q.x <= p.x + p.w - 1 && q.x >= p.x - q.w + 1; }

}  // namespace

// Pieces are found through the cells beside and above them, then held to the exact rule, so a
// piece meets only its few neighbours instead of every other piece.
BlockMap::BlockMap(std::span<SquareData* const> pieces)
    : pieces_(pieces.begin(), pieces.end()),
      kinds_(pieces_.size()),
      blockerStart_(kParts * pieces_.size() + 1),
      initial_(pieces_.size()),
      present_(Size()),
      free_(Size()) {
  int n = Size();
  std::vector<Box> boxes(pieces_.size());
  // With no pieces this range gives zero layers below.
  int zMin = 0, zMax = -1;
  for (int i = 0; i < n; ++i) {
    const SquareData& cell = Piece(i);
    Vec2i size = cell.Size();
    boxes[i] = {cell.pos.x, cell.pos.y, size.x, size.y};
    kinds_[i] = cell.squareCategory;
    zMin = i == 0 ? cell.pos.z : std::min(zMin, cell.pos.z);
    zMax = i == 0 ? cell.pos.z : std::max(zMax, cell.pos.z);
  }

  // Per layer, which pieces cover each cell (a list per cell, since a broken layout may overlap).
  struct Grid {
    int x0 = 0, y0 = 0, width = 0, height = 0;
    std::vector<int> head;
  };
  struct Entry {
    int piece, next;
  };
  std::vector<Grid> grids(static_cast<std::size_t>(std::max(0, zMax - zMin + 1)));
  std::vector<Entry> entries;
  // The first pass grows each layer's bounds. The second files pieces by cell and needs the final
  // width, since it sets every cell's index.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < n; ++i) {
      Grid& g = grids[Piece(i).pos.z - zMin];
      const Box& b = boxes[i];
      if (pass == 0) {
        // Width 0 marks a layer with no piece yet. Its first box sets the bounds, which would
        // otherwise stretch to include the origin.
        if (g.width == 0) g = {b.x, b.y, b.w, b.h, {}};
        int x1 = std::max(g.x0 + g.width, b.x + b.w), y1 = std::max(g.y0 + g.height, b.y + b.h);
        g.x0 = std::min(g.x0, b.x), g.y0 = std::min(g.y0, b.y);
        g.width = x1 - g.x0, g.height = y1 - g.y0;
        continue;
      }
      if (g.head.empty()) g.head.assign(static_cast<std::size_t>(g.width) * g.height, -1);
      for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
          // Each cell heads a linked list through entries: the new entry points to the former
          // head, and -1 ends the list.
          int& head = g.head[(y - g.y0) * g.width + (x - g.x0)];
          entries.push_back({i, head});
          head = static_cast<int>(entries.size()) - 1;
        }
    }
  }
  std::vector<int> near;
  auto gather = [&](int z, int x, int y) {
    // Cells outside the layers or bounds hold nothing, so callers may probe past the edges.
    if (z < zMin || z > zMax) return;
    const Grid& g = grids[z - zMin];
    if (x < g.x0 || y < g.y0 || x >= g.x0 + g.width || y >= g.y0 + g.height) return;
    for (int e = g.head[(y - g.y0) * g.width + (x - g.x0)]; e >= 0; e = entries[e].next)
      near.push_back(entries[e].piece);
  };

  struct Found {
    int blocker, blocked;
    Relation relation;
  };
  std::vector<Found> found;
  std::vector<int> vertical, covers;
  for (int i = 0; i < n; ++i) {
    const Box p = boxes[i];
    int z = Piece(i).pos.z;
    near.clear();
    // A 2x2 piece at (4, 2) probes columns 3 and 6 in rows 2 and 3, then rows 1 and 4 in columns 4
    // and 5.
    for (int y = p.y; y < p.y + p.h; ++y) gather(z, p.x - 1, y), gather(z, p.x + p.w, y);
    for (int x = p.x; x < p.x + p.w; ++x) gather(z, x, p.y - 1), gather(z, x, p.y + p.h);
    std::size_t sameLayer = near.size();
    // Only the layer directly above can cover a piece.
    for (int y = p.y; y < p.y + p.h; ++y)
      for (int x = p.x; x < p.x + p.w; ++x) gather(z + 1, x, y);
    // Each part is sorted by itself, which gives list order and brings repeats together: a
    // neighbour touching two probed cells was gathered twice.
    std::sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(sameLayer));
    std::sort(near.begin() + static_cast<std::ptrdiff_t>(sameLayer), near.end());

    // Counts the blocker for piece i and keeps the pair for the reverse table built at the end.
    auto add = [&](int q, Relation relation) {
      ++initial_[i].n[relation];
      found.push_back({q, i, relation});
    };
    // Sides go straight into blockers_, while vertical and cover pieces wait in their own lists
    // and are appended afterwards, so the three parts lie one after another.
    blockerStart_[kParts * i] = static_cast<int>(blockers_.size());
    vertical.clear();
    covers.clear();
    for (std::size_t k = 0; k < near.size(); ++k) {
      int q = near[k];
      if (q == i || (k > 0 && k != sameLayer && near[k - 1] == q)) continue;
      const Box& o = boxes[q];
      if (k >= sameLayer) {
        // Boxes on the same layer count only when their edges meet exactly; those that overlap in
        // a broken layout get no relation.
        if (ColumnsOverlap(p, o) && RowsOverlap(p, o)) add(q, kCover), covers.push_back(q);
      } else if (RowsOverlap(p, o)) {
        if (o.x + o.w == p.x)
          add(q, kLeft), blockers_.push_back(q);
        else if (o.x == p.x + p.w)
          add(q, kRight), blockers_.push_back(q);
      } else if (ColumnsOverlap(p, o) && (o.y + o.h == p.y || o.y == p.y + p.h)) {
        add(q, kVertical), vertical.push_back(q);
      }
    }
    blockerStart_[kParts * i + 1] = static_cast<int>(blockers_.size());
    blockers_.insert(blockers_.end(), vertical.begin(), vertical.end());
    blockerStart_[kParts * i + 2] = static_cast<int>(blockers_.size());
    blockers_.insert(blockers_.end(), covers.begin(), covers.end());
  }
  blockerStart_[kParts * n] = static_cast<int>(blockers_.size());

  // Counts go one slot late, then are summed into starts. Pieces blocking 2, 0 and 1 others give
  // 0, 2, 2, 3, so piece 2 owns index 2 alone.
  blocksStart_.assign(pieces_.size() + 1, 0);
  for (const Found& f : found) ++blocksStart_[f.blocker + 1];
  for (int i = 0; i < n; ++i) blocksStart_[i + 1] += blocksStart_[i];
  blocks_.resize(found.size());
  // A separate copy serves as write positions, leaving the starts intact.
  std::vector<int> next(blocksStart_.begin(), blocksStart_.end() - 1);
  for (const Found& f : found) blocks_[next[f.blocker]++] = {f.blocked, f.relation};

  Reset();
}

// An ordinary piece needs neighbours on both sides to be blocked; a wrapped or locked one needs
// just one. With left 1 and right 0 the first is free and the second is not. The suitcase test
// comes before the counts, so even a cover does not block it.
bool BlockMap::Blocked(int i) const {
  SquareCategory kind = kinds_[i];
  if (kind == SquareCategory::Suitcase) return false;
  if (kind == SquareCategory::Stone) return true;
  const Counts& c = counts_[i];
  bool strict = kind == SquareCategory::WrappedTile || kind == SquareCategory::LockedTile;
  bool sides = strict ? c.n[kLeft] + c.n[kRight] > 0 : c.n[kLeft] > 0 && c.n[kRight] > 0;
  return sides || (kind == SquareCategory::LockedTile && c.n[kVertical] > 0) || c.n[kCover] > 0;
}

std::span<const int> BlockMap::Remove(int i) {
  touched_.clear();
  // Removing a piece twice must not lower the counts twice, so the second call returns an empty
  // span.
  if (!present_.Contains(i)) return touched_;
  present_.Erase(i);
  free_.Erase(i);
  for (int k = blocksStart_[i]; k < blocksStart_[i + 1]; ++k) {
    const Link& link = blocks_[k];
    // Lowered even for a piece already off, so the counts keep matching the blockers present.
    --counts_[link.piece].n[link.relation];
    if (present_.Contains(link.piece)) {
      free_.Assign(link.piece, !Blocked(link.piece));
      // Listed because it was tested again; it may still be blocked. The span returned views
      // touched_ and is overwritten by the next call.
      touched_.push_back(link.piece);
    }
  }
  return touched_;
}

// Counts and presence must be restored before RefreshKinds, which derives the free set from both.
void BlockMap::Reset() {
  counts_ = initial_;
  for (int i = 0; i < Size(); ++i) present_.Insert(i);
  RefreshKinds();
}

// Tests every piece again but brings none back: a removed piece stays not free.
void BlockMap::RefreshKinds() {
  for (int i = 0; i < Size(); ++i) {
    kinds_[i] = Piece(i).squareCategory;
    free_.Assign(i, present_.Contains(i) && !Blocked(i));
  }
}

SquareData::ObstacleList BlockMap::Obstacles(int i) const {
  SquareData::ObstacleList list;
  if (!present_.Contains(i)) return list;
  SquareCategory kind = kinds_[i];
  if (kind == SquareCategory::Suitcase) return list;
  if (kind == SquareCategory::Stone) {
    list.push_back(pieces_[i]);
    return list;
  }
  const Counts& c = counts_[i];
  bool strict = kind == SquareCategory::WrappedTile || kind == SquareCategory::LockedTile;
  // The lists are fixed at construction, so pieces taken off since are skipped here.
  auto part = [&](int which) {
    for (int k = blockerStart_[kParts * i + which]; k < blockerStart_[kParts * i + which + 1]; ++k)
      if (present_.Contains(blockers_[k])) list.push_back(pieces_[blockers_[k]]);
  };
  // The same side rule as in Blocked; the two must change together. An ordinary piece with a
  // neighbour on one side only lists no side at all.
  if (strict ? c.n[kLeft] + c.n[kRight] > 0 : c.n[kLeft] > 0 && c.n[kRight] > 0) part(0);
  if (kind == SquareCategory::LockedTile) part(1);
  part(2);
  return list;
}

}  // namespace Orbelle::Game
