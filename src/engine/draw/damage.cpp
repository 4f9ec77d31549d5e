/*
 * Finds the part of the screen to redraw by comparing per-tile fingerprints of two successive draw
 * lists. Update replays the clears and triangles in drawing order, folds each into the tiles it
 * touches, and returns the box around the tiles that differ. Something that moves changes both the
 * tiles it left and those it entered, so the old place is redrawn too. The fingerprints are kept
 * for the next call, so the caller has to redraw the returned box or that change goes unnoticed
 * later.
 */
#include "engine/draw/damage.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/draw/texture.h"

namespace engine {
namespace {

constexpr std::uint64_t kSeed = 0x9E3779B97F4A7C15ull;

// Depends on order: the same pieces stacked differently give another fingerprint.
std::uint64_t Mix(std::uint64_t h, std::uint64_t v) {
  h ^= v + kSeed + (h << 6) + (h >> 2);
  return h * 0xFF51AFD7ED558CCDull;
}
std::uint64_t Mix(std::uint64_t h, float v) {
  return Mix(h, static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v)));
}
std::uint64_t Mix(std::uint64_t h, const Rect& r) {
  return Mix(Mix(Mix(Mix(h, r.x), r.y), r.width), r.height);
}

}  // namespace

std::optional<Rect> Damage::Update(const DrawList& list) {
  int columns = (list.width + kTile - 1) / kTile, rows = (list.height + kTile - 1) / kTile;
  // After Invalidate the stored tiles are empty, so their count no longer matches and the whole
  // screen is returned.
  bool whole = list.width != width_ || list.height != height_ ||
               tiles_.size() != static_cast<std::size_t>(columns * rows);
  width_ = list.width;
  height_ = list.height;
  columns_ = columns;
  rows_ = rows;
  next_.assign(static_cast<std::size_t>(columns * rows), kSeed);

  // Folds a piece into the fingerprint of every tile that its box touches.
  auto cover = [&](float x0, float y0, float x1, float y1, std::uint64_t piece) {
    int tx0 = std::max(0, static_cast<int>(std::floor(x0)) / kTile);
    int ty0 = std::max(0, static_cast<int>(std::floor(y0)) / kTile);
    // The far edge counts as touched: a box ending at x 64 also marks tile 2. This can only redraw
    // too much, not too little.
    int tx1 = std::min(columns - 1, static_cast<int>(std::ceil(x1)) / kTile);
    int ty1 = std::min(rows - 1, static_cast<int>(std::ceil(y1)) / kTile);
    for (int ty = ty0; ty <= ty1; ++ty)
      for (int tx = tx0; tx <= tx1; ++tx) {
        std::uint64_t& tile = next_[static_cast<std::size_t>(ty * columns + tx)];
        tile = Mix(tile, piece);
      }
  };
  std::size_t nextClear = 0;
  auto runClears = [&](std::size_t before) {
    // Moves forward only, so clears must be listed in order of beforeBatch.
    for (; nextClear < list.clears.size() && list.clears[nextClear].beforeBatch <= before; ++nextClear) {
      const DrawClear& c = list.clears[nextClear];
      std::uint64_t piece = Mix(Mix(Mix(Mix(kSeed, c.area), c.color.r), c.color.g), c.color.b);
      cover(c.area.x, c.area.y, c.area.XMax(), c.area.YMax(), piece);
    }
  };
  for (std::size_t bi = 0; bi < list.batches.size(); ++bi) {
    runClears(bi);
    const DrawBatch& b = list.batches[bi];
    const TextureData* texture = textures::Get(b.texture);
    // The version makes a texture whose pixels changed under the same id count as a change.
    std::uint64_t batch = Mix(Mix(Mix(kSeed, static_cast<std::uint64_t>(b.texture)),
                                  static_cast<std::uint64_t>(texture ? texture->version : 0)),
                              b.clip);
    for (std::uint32_t i = 0; i + 2 < b.indexCount; i += 3) {
      std::uint64_t piece = batch;
      float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
      for (std::uint32_t k = 0; k < 3; ++k) {
        const DrawVertex& v = list.vertices[list.indices[b.firstIndex + i + k]];
        piece =
            Mix(Mix(Mix(Mix(Mix(Mix(Mix(Mix(piece, v.position.x), v.position.y), v.uv.x), v.uv.y), v.color.r),
                        v.color.g),
                    v.color.b),
                v.color.a);
        x0 = std::min(x0, v.position.x);
        y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x);
        y1 = std::max(y1, v.position.y);
      }
      // Cut to the clip, so a triangle's hidden part marks no tiles.
      if (b.clip.width >= 0) {
        x0 = std::max(x0, b.clip.x);
        y0 = std::max(y0, b.clip.y);
        x1 = std::min(x1, b.clip.XMax());
        y1 = std::min(y1, b.clip.YMax());
      }
      if (x1 < 0 || y1 < 0 || x0 > static_cast<float>(list.width) || y0 > static_cast<float>(list.height) ||
          x0 > x1 || y0 > y1)
        continue;
      cover(x0, y0, x1, y1, piece);
    }
  }
  // Takes the clears that follow the last batch, or all of them when there are no batches.
  runClears(list.batches.size());

  std::optional<Rect> changed;
  if (whole) {
    changed = Rect{0, 0, static_cast<float>(list.width), static_cast<float>(list.height)};
  } else {
    // Starts inside out; hx stays -1 when no tile differs, and the result is then empty.
    int lx = columns, ly = rows, hx = -1, hy = -1;
    for (int ty = 0; ty < rows; ++ty)
      for (int tx = 0; tx < columns; ++tx) {
        std::size_t at = static_cast<std::size_t>(ty * columns + tx);
        if (tiles_[at] == next_[at]) continue;
        lx = std::min(lx, tx);
        ly = std::min(ly, ty);
        hx = std::max(hx, tx);
        hy = std::max(hy, ty);
      }
    if (hx >= 0) {
      float x = static_cast<float>(lx * kTile), y = static_cast<float>(ly * kTile);
      // Tiles at the edge may stick out of the screen. At width 720, column 22 starts at 704 and
      // is cut to 16 pixels.
      changed = Rect{x, y, std::min(static_cast<float>((hx + 1) * kTile), static_cast<float>(list.width)) - x,
                     std::min(static_cast<float>((hy + 1) * kTile), static_cast<float>(list.height)) - y};
    }
  }
  tiles_.swap(next_);
  return changed;
}

}  // namespace engine
