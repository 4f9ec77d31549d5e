// Lays a label's text out in its box: shaped, broken into lines by the Japanese and the English
// rules, aligned, shrunk to fit when asked, and turned into glyph quads on the atlas's pages.
// Layouts are cached, so a label whose text, style, box and scale stay the same costs a lookup.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/text_style.h"

namespace engine::text {

enum class GlyphLayer : std::uint8_t { Outline, Fill };

// One glyph picture. Everything is in units, relative to the box's bottom-left corner, y up.
struct GlyphQuad {
  Rect rect;
  // In 0..1 of the page, v down (pages are stored top row first): (uv.x, uv.y) goes with the
  // quad's top-left corner (rect.x, rect.YMax()) and (uv.XMax(), uv.YMax()) with its bottom-right.
  Rect uv;
  int page = 0;
  GlyphLayer layer = GlyphLayer::Fill;
  int character = 0;  // index of the first code point it draws
  int line = 0;
  float baseline = 0;  // y of its line's baseline
};

struct TextLine {
  int begin = 0, end = 0;  // code points [begin, end), with the space or "\n" it broke at
  float x = 0;             // where its first glyph's pen starts, after alignment
  float width = 0;         // without trailing spaces
  float baseline = 0;
};

struct TextLayout {
  // Outline quads first, so that no outline covers a neighbour's fill; each layer in text order.
  std::vector<GlyphQuad> quads;
  std::vector<TextLine> lines;
  Vec2 size;               // widest line, and the height from the first ascender to the last descender
  float fontSize = 0;      // the size used, after shrinking to fit
  int characterCount = 0;  // code points in the text, drawn or not
  // For carets, one more than code points: the pen's x before each code point on its line (the
  // last is the end of the last line), and the code point's first byte in the UTF-8 text.
  std::vector<float> caretX;
  std::vector<int> characterBytes;
  // The quads stand while Atlas().Generation() is this; lay out again when it has moved on.
  std::uint64_t atlasGeneration = 0;
};

// `box` is the label's size in units, `pixelsPerUnit` the screen's scale, at which glyphs are
// rasterised so that they are crisp on every screen.
std::shared_ptr<const TextLayout> LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box,
                                             float pixelsPerUnit);

// The text's natural size at its size (maxSize for best fit): the widest line with no wrapping
// other than "\n", or, given a width and a wrapping style, the size once wrapped to that width.
Vec2 PreferredSize(std::string_view utf8, const TextStyle& style,
                   float width = std::numeric_limits<float>::infinity());

// A scene has been let go and the next begins: shaped texts and layouts that none of the four
// scenes before it used leave the caches, so that what changes with every stage ("Level 51", its
// scores) does not stay for hundreds of stages. The texts that come back scene after scene stay.
void NextScene();

// How much work text has done in the run: texts shaped, and layouts and measurements made; and how
// many shaped texts and layouts its caches hold now.
struct TextCounters {
  std::uint64_t shaped = 0;
  std::uint64_t laidOut = 0;
  std::size_t shapedHeld = 0;
  std::size_t layoutsHeld = 0;
};
TextCounters Counters();

}  // namespace engine::text
