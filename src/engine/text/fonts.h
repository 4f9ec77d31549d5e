// The font side of text, private to the text module: loading the registered fonts, choosing a font
// for each character, shaping runs and rasterising glyphs into the atlas.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_style.h"

namespace engine::text::detail {

// Vertical metrics of a weight's own font, in em (descender below zero).
struct FaceMetrics {
  float ascender = 0.88f;
  float descender = -0.12f;
  float lineGap = 0;
};

// Beyond this, glyphs are drawn scaled up from this size: a page must hold a few of them.
inline constexpr int kMaxPixelSize = 256;
inline constexpr std::uint32_t kInvisibleGlyph = 0xFFFFFFFF;

// One shaped glyph. Positions are in em, so that a size is a multiplication away.
struct ShapedGlyph {
  std::uint32_t glyph = 0;  // kInvisibleGlyph for line breaks and other control characters
  std::uint16_t face = 0;
  std::int32_t character = 0;  // index in the decoded text of the first character it draws
  float advance = 0, xOffset = 0, yOffset = 0;
};

// Grows whenever the font files change; whatever was derived from the old fonts is stale then.
std::uint64_t FontsRevision();
void BumpFontsRevision();

FaceMetrics Metrics(FontWeight weight);

// Shapes `text` for `weight`, each run in the first font of the weight's chain that has its
// characters. A character that no font has is logged once and drawn as the missing-glyph box.
void Shape(const std::u32string& text, FontWeight weight, std::vector<ShapedGlyph>& out);

// The glyph at a pixel size, as a fill or, with outlinePixels > 0, as its outline grown by that
// radius. Null (logged once) when it can't be rasterised or is larger than an atlas page.
const AtlasGlyph* Rasterise(int face, std::uint32_t glyph, int pixelSize, float outlinePixels);

}  // namespace engine::text::detail
