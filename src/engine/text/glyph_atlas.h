// Pages of rasterised glyphs that the renderer keeps as textures, re-uploading only what changed.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace engine::text {

struct PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  constexpr bool Empty() const { return width <= 0 || height <= 0; }
  constexpr bool operator==(const PixelRect&) const = default;
  void Include(const PixelRect& other);
};

enum class AlphaMode : std::uint8_t { Straight, Premultiplied };

// A square page of 8-bit coverage, top row first. The renderer shows it as white with the
// coverage as alpha.
class AtlasPage {
 public:
  explicit AtlasPage(int size);

  int Size() const { return size_; }
  const std::uint8_t* Pixels() const { return pixels_.data(); }
  // Grows whenever pixels change, so an uploader can tell a page it already holds.
  std::uint64_t Version() const { return version_; }
  // The part that changed since the last call; empty when nothing did.
  PixelRect TakeDirty();
  // `rect` as white RGBA with the coverage as alpha (bytes R, G, B, A; premultiplied, all four
  // are the coverage), into `out` with `pitch` bytes a row.
  void CopyRgba(const PixelRect& rect, void* out, int pitch, AlphaMode mode) const;

 private:
  friend class GlyphAtlas;
  struct Shelf {
    int y, height, used;
  };
  std::optional<PixelRect> Allocate(int width, int height);
  void Write(const PixelRect& at, const std::uint8_t* coverage, int pitch);
  void Clear();

  int size_;
  std::vector<std::uint8_t> pixels_;
  std::vector<Shelf> shelves_;
  int nextShelfY_ = 0;
  std::uint64_t version_ = 1;
  PixelRect dirty_;
};

// Where one glyph lies: its page and its pixels there (padding not included).
struct AtlasGlyph {
  int page = 0;
  PixelRect pixels;
  // The bitmap's offset from the pen position on the baseline, in pixels, y up.
  int left = 0, top = 0;
};

class GlyphAtlas {
 public:
  static constexpr int kPageSize = 1024;
  static constexpr int kMaxPages = 4;
  static constexpr int kPadding = 1;  // empty pixels around each glyph, so filtering never bleeds

  explicit GlyphAtlas(int pageSize = kPageSize, int maxPages = kMaxPages);

  const std::vector<std::unique_ptr<AtlasPage>>& Pages() const { return pages_; }
  // Grows each time the atlas is cleared; glyphs placed before then are gone.
  std::uint64_t Generation() const { return generation_; }

  const AtlasGlyph* Find(std::uint64_t key) const;
  // Copies a bitmap in. When every page is full, the atlas clears itself first (so Generation
  // moves on). Nothing for a bitmap larger than a page.
  const AtlasGlyph* Insert(std::uint64_t key, int width, int height, const std::uint8_t* coverage, int pitch,
                           int left, int top);
  // Empties every page (the pages stay, all marked dirty).
  void Clear();

 private:
  int pageSize_;
  int maxPages_;
  std::vector<std::unique_ptr<AtlasPage>> pages_;
  std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
  std::uint64_t generation_ = 1;
};

// The atlas that all text shares.
GlyphAtlas& Atlas();

}  // namespace engine::text
