/*
 * Sorts pieces into buckets that can each be drawn together, without changing what ends up on top.
 * Add copies the geometry, works out the lowest depth the piece may take and files it in a bucket;
 * FlushInto hands the buckets to the DrawList by depth and starts afresh. Begin sets the screen
 * that Add cuts against, so it comes first.
 */
#include "engine/draw/batcher.h"

#include <algorithm>

namespace engine {
namespace {

// Half-open boxes: two that only touch share no pixel centre.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.XMax() && b.x < a.XMax() && a.y < b.YMax() && b.y < a.YMax();
}

Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)},
                      {std::max(a.XMax(), b.XMax()), std::max(a.YMax(), b.YMax())});
}

}  // namespace

void Batcher::Begin(Rect screen) {
  screen_ = screen;
  vertices_.clear();
  indices_.clear();
  pieces_.clear();
  buckets_.clear();
}

void Batcher::Add(TextureId texture, const Rect& clip, const DrawVertex* verts, std::size_t vertexCount,
                  const std::uint32_t* tris, std::size_t indexCount) {
  if (vertexCount == 0 || indexCount == 0) return;
  Vec2 lo = verts[0].position, hi = lo;
  for (std::size_t i = 1; i < vertexCount; ++i) {
    lo = {std::min(lo.x, verts[i].position.x), std::min(lo.y, verts[i].position.y)};
    hi = {std::max(hi.x, verts[i].position.x), std::max(hi.y, verts[i].position.y)};
  }
  Rect bounds = Rect::MinMax(lo, hi).Intersect(screen_);
  // A negative clip width means no clip.
  if (clip.width >= 0) bounds = bounds.Intersect(clip);
  if (bounds.width <= 0 || bounds.height <= 0) return;

  // The lowest depth that keeps this piece above every earlier piece it overlaps: the same depth
  // as one of its own texture and clip, one more than one of another.
  int depth = 0;
  // Say A has texture 1 and B, with texture 2, overlaps it: B gets depth 1. A third piece with
  // texture 1 joins A at depth 0 if it misses B, but goes to depth 2 if it overlaps B. Buckets
  // that cannot raise the depth, or whose whole box misses, are passed over before their pieces
  // are tested.
  for (const Bucket& bucket : buckets_) {
    bool same = bucket.texture == texture && bucket.clip == clip;
    int needed = bucket.depth + (same ? 0 : 1);
    if (needed <= depth || !Overlap(bucket.bounds, bounds)) continue;
    for (std::uint32_t p : bucket.pieces)
      if (Overlap(pieces_[p].bounds, bounds)) {
        depth = needed;
        break;
      }
  }

  auto piece = static_cast<std::uint32_t>(pieces_.size());
  pieces_.push_back({bounds, static_cast<std::uint32_t>(vertices_.size()),
                     static_cast<std::uint32_t>(vertexCount), static_cast<std::uint32_t>(indices_.size()),
                     static_cast<std::uint32_t>(indexCount)});
  vertices_.insert(vertices_.end(), verts, verts + vertexCount);
  // Indices stay relative to the piece's own first vertex; DrawList::Add rebases them.
  indices_.insert(indices_.end(), tris, tris + indexCount);
  for (Bucket& bucket : buckets_)
    if (bucket.depth == depth && bucket.texture == texture && bucket.clip == clip) {
      bucket.pieces.push_back(piece);
      bucket.bounds = Union(bucket.bounds, bounds);
      return;
    }
  buckets_.push_back({depth, texture, clip, bounds, {piece}});
}

void Batcher::FlushInto(DrawList& list) {
  order_.resize(buckets_.size());
  for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = i;
  // By depth, and buckets of one depth in the order they were opened.
  std::sort(order_.begin(), order_.end(), [&](std::size_t a, std::size_t b) {
    // The tie on opening order makes the result definite, as std::sort does not keep equal
    // elements in order.
    return buckets_[a].depth != buckets_[b].depth ? buckets_[a].depth < buckets_[b].depth : a < b;
  });
  for (std::size_t b : order_) {
    const Bucket& bucket = buckets_[b];
    for (std::uint32_t p : bucket.pieces) {
      const Piece& piece = pieces_[p];
      list.Add(bucket.texture, bucket.clip, vertices_.data() + piece.firstVertex, piece.vertexCount,
               indices_.data() + piece.firstIndex, piece.indexCount);
    }
  }
  // Empties the buffers but keeps the screen, so adding can go on after a flush.
  Begin(screen_);
}

}  // namespace engine
