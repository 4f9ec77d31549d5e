/*
 * Packs coverage bitmaps into square pages and remembers by key where each one lies. Insert asks
 * the pages in turn for a slot, adds a page while the limit allows, and otherwise empties them all
 * and starts again on the first. Clearing the atlas drops every entry, so pointers from Find and
 * Insert last only until then. Writes and clears also grow a page's dirty area and version, from
 * which a renderer learns what to upload.
 */
#include "engine/text/glyph_atlas.h"

#include <algorithm>
#include <cstring>

namespace engine::text {

void PixelRect::Include(const PixelRect& o) {
  if (o.Empty()) return;
  if (Empty()) {
    *this = o;
    return;
  }
  // The far edges are taken before x and y move, as they depend on the old ones. {0, 0, 4, 4} with
  // {10, 2, 3, 3} gives {0, 0, 13, 5}.
  int x1 = std::max(x + width, o.x + o.width), y1 = std::max(y + height, o.y + o.height);
  x = std::min(x, o.x);
  y = std::min(y, o.y);
  width = x1 - x;
  height = y1 - y;
}

AtlasPage::AtlasPage(int size) : size_(size), pixels_(static_cast<std::size_t>(size) * size, 0) {
  dirty_ = {0, 0, size, size};
}

PixelRect AtlasPage::TakeDirty() {
  PixelRect taken = dirty_;
  dirty_ = {};
  return taken;
}

void AtlasPage::CopyRgba(const PixelRect& rect, void* out, int pitch, AlphaMode mode) const {
  auto* rows = static_cast<std::uint8_t*>(out);
  for (int y = 0; y < rect.height; ++y) {
    const std::uint8_t* src = pixels_.data() + static_cast<std::size_t>(rect.y + y) * size_ + rect.x;
    std::uint8_t* dst = rows + static_cast<std::ptrdiff_t>(y) * pitch;
    for (int x = 0; x < rect.width; ++x, dst += 4) {
      // Coverage 128 becomes 128, 128, 128, 128 premultiplied, and 255, 255, 255, 128 straight.
      std::uint8_t white = mode == AlphaMode::Premultiplied ? src[x] : 255;
      dst[0] = dst[1] = dst[2] = white;
      dst[3] = src[x];
    }
  }
}

// Shelf packing: glyphs of one size share a row, which wastes little for text. A glyph goes on the
// lowest shelf that holds it without wasting a quarter of its height, else on a new shelf, else on
// any shelf that holds it at all.
std::optional<PixelRect> AtlasPage::Allocate(int width, int height) {
  if (width > size_ || height > size_) return std::nullopt;
  Shelf* snug = nullptr;
  Shelf* loose = nullptr;
  for (auto& shelf : shelves_) {
    if (shelf.height < height || shelf.used + width > size_) continue;
    // A glyph 20 high fits snugly on shelves up to 20 + 5 + 2 = 27. The 2 gives small glyphs some
    // slack, where a quarter rounds to nothing.
    if (shelf.height <= height + height / 4 + 2) {
      if (!snug || shelf.height < snug->height) snug = &shelf;
    } else if (!loose || shelf.height < loose->height) {
      loose = &shelf;
    }
  }
  Shelf* shelf = snug;
  if (!shelf && nextShelfY_ + height <= size_) {
    // Growing the list can move the shelves, so snug and loose must not be used after this; shelf
    // is set again from the new one.
    shelves_.push_back({nextShelfY_, height, 0});
    nextShelfY_ += height;
    shelf = &shelves_.back();
  }
  if (!shelf) shelf = loose;
  if (!shelf) return std::nullopt;
  PixelRect at{shelf->used, shelf->y, width, height};
  shelf->used += width;
  return at;
}

// The pitch may be negative, as long as coverage points at the top row.
void AtlasPage::Write(const PixelRect& at, const std::uint8_t* coverage, int pitch) {
  for (int y = 0; y < at.height; ++y)
    std::memcpy(pixels_.data() + static_cast<std::size_t>(at.y + y) * size_ + at.x,
                coverage + static_cast<std::ptrdiff_t>(y) * pitch, static_cast<std::size_t>(at.width));
  dirty_.Include(at);
  ++version_;
}

void AtlasPage::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), 0);
  shelves_.clear();
  nextShelfY_ = 0;
  dirty_ = {0, 0, size_, size_};
  ++version_;
}

// At least one page, because Insert goes on to use page 0 after clearing a full atlas.
GlyphAtlas::GlyphAtlas(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(std::max(1, maxPages)) {}

const AtlasGlyph* GlyphAtlas::Find(std::uint64_t key) const {
  auto it = glyphs_.find(key);
  return it == glyphs_.end() ? nullptr : &it->second;
}

const AtlasGlyph* GlyphAtlas::Insert(std::uint64_t key, int width, int height, const std::uint8_t* coverage,
                                     int pitch, int left, int top) {
  // A glyph that draws nothing (a space) is remembered but takes no room.
  if (width <= 0 || height <= 0) return &(glyphs_[key] = AtlasGlyph{0, {}, left, top});
  int w = width + 2 * kPadding, h = height + 2 * kPadding;
  // Tested before any page is searched, so a glyph that could never fit does not cost the others
  // their places. A 10 by 12 bitmap needs 12 by 14.
  if (w > pageSize_ || h > pageSize_) return nullptr;
  std::optional<PixelRect> slot;
  int page = 0;
  for (; page < static_cast<int>(pages_.size()); ++page) {
    slot = pages_[page]->Allocate(w, h);
    if (slot) break;
  }
  if (!slot) {
    if (static_cast<int>(pages_.size()) == maxPages_) {
      Clear();
      page = 0;
    } else {
      pages_.push_back(std::make_unique<AtlasPage>(pageSize_));
      page = static_cast<int>(pages_.size()) - 1;
    }
    slot = pages_[page]->Allocate(w, h);
    if (!slot) return nullptr;  // an empty page holds any glyph that passed the size test
  }
  PixelRect pixels{slot->x + kPadding, slot->y + kPadding, width, height};
  pages_[page]->Write(pixels, coverage, pitch);
  return &(glyphs_[key] = AtlasGlyph{page, pixels, left, top});
}

void GlyphAtlas::Clear() {
  for (auto& page : pages_) page->Clear();
  glyphs_.clear();
  ++generation_;
}

GlyphAtlas& Atlas() {
  static GlyphAtlas atlas;
  return atlas;
}

}  // namespace engine::text
