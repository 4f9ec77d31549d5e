/*
 * Turns a text, style, box and scale into placed lines and glyph quads, and caches the result
 * under those inputs. LayoutText gets the shaped text from its own cache; Make then chooses a
 * size, breaks lines, sets baselines and caret positions, and rasterises the glyphs into the
 * atlas. PreferredSize stops after breaking and measuring, so it needs no glyph pictures. Pen
 * positions are in em, which lets best fit try many sizes by multiplying instead of shaping again.
 * A cached layout is reused only while the font revision and the atlas generation are unchanged.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <string>

#include "engine/core/log.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/lru_cache.h"
#include "engine/text/shaped_text.h"

namespace engine::text {
namespace {

using detail::Break;
using detail::ShapedText;

constexpr std::size_t kLayoutCapacity = 512;
constexpr std::uint64_t kScenesKept = 4;  // Home and a stage played from it, twice over
constexpr float kFitSlack = 0.01f;        // units; rounding must not push a text that fits out of its box
constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr float kLargestSize = 2048;  // units; keeps sizes from a bad style within reason

struct Span {
  int begin, end;
};

struct Lines {
  std::vector<Span> spans;
  float widest = 0;
  bool cutInsideWord = false;  // a word was wider than the box and was cut
};

// Blanks at the end are not counted, and a span of blanks alone has width 0. With penAt 0, 0.5, 1,
// 1.25 for "ab " and size 20, the width is (1 - 0) * 20 = 20.
float VisibleWidth(const ShapedText& shaped, int begin, int end, float size) {
  while (end > begin && detail::IsBlank(shaped.text[end - 1])) --end;
  return (shaped.penAt[end] - shaped.penAt[begin]) * size;
}

// Greedy breaking: each line takes all it can up to its last break opportunity; a word too long
// for a line by itself is cut where it allows (a long katakana word), else between characters.
Lines BreakLines(const ShapedText& shaped, float size, float width) {
  Lines out;
  int n = static_cast<int>(shaped.text.size());
  // An empty text still has a line, for a caret to stand on.
  if (n == 0) {
    out.spans.push_back({0, 0});
    return out;
  }
  auto push = [&](int begin, int end) {
    out.spans.push_back({begin, end});
    out.widest = std::max(out.widest, VisibleWidth(shaped, begin, end, size));
  };
  // candidate and insideWord hold the index just after the latest break of their kind on the
  // current line, or -1. Both must be reset whenever begin moves, as they belong to the line that
  // was closed.
  int begin = 0, candidate = -1, insideWord = -1;
  for (int i = 0; i < n;) {
    // The first character of a line is not tested, so every line takes something and the loop
    // moves on even in a box of width 0. Blanks never overflow: they hang past the edge.
    if (i > begin && !detail::IsBlank(shaped.text[i]) &&
        VisibleWidth(shaped, begin, i + 1, size) > width + kFitSlack) {
      int end = candidate;
      // No ordinary break on this line means that one word fills it. That is recorded for Fits,
      // and the katakana break is tried next.
      if (end <= begin) {
        out.cutInsideWord = true;
        end = insideWord;
      }
      if (end <= begin) {
        // Steps back from the overflowing character to the start of its cluster. If that is the
        // start of the line, a single cluster is wider than the box, and it is taken whole rather
        // than split.
        end = i;
        while (end > begin && !shaped.clusterStart[end]) --end;
        if (end == begin) {
          end = i + 1;
          while (end < n && !shaped.clusterStart[end]) ++end;
        }
      }
      push(begin, end);
      begin = end;
      candidate = insideWord = -1;
      // i does not go back; the same character is tested again on the new line. With characters 1
      // unit wide and width 5, "aaa bbb" overflows at i = 5, closes [0, 4), and goes on from i = 5
      // with begin = 4.
      i = std::max(i, end);
      continue;
    }
    Break b = shaped.breakAfter[i];
    // A mandatory break after the last character is not taken here, since the end of a text may be
    // marked so without any line break character. "ab\n" becomes [0, 3) below, and the closing
    // break then adds [3, 3).
    if (b == Break::Mandatory && i + 1 < n) {
      push(begin, i + 1);
      begin = i + 1;
      candidate = insideWord = -1;
    } else if (b == Break::Allowed) {
      candidate = i + 1;
    } else if (b == Break::InsideWord) {
      insideWord = i + 1;
    }
    ++i;
  }
  if (begin < n) push(begin, n);
  // A closing line break opens an empty last line, as it does in an editor.
  if (detail::IsLineBreak(shaped.text[n - 1])) out.spans.push_back({n, n});
  return out;
}

struct Vertical {
  float ascent, descent, step;
  float Height(std::size_t lines) const {
    return lines == 0 ? 0 : ascent + descent + static_cast<float>(lines - 1) * step;
  }
};

// The face's descender is negated to give a distance down from the baseline. Line spacing scales
// only the step, so the height of a single line does not depend on it.
Vertical VerticalMetrics(FontWeight weight, float size, float lineSpacing) {
  detail::FaceMetrics m = detail::Metrics(weight);
  float ascent = m.ascender * size, descent = -m.descender * size;
  return {ascent, descent, (ascent + descent + m.lineGap * size) * lineSpacing};
}

// A size at which a word had to be cut does not count as fitting, so best fit shrinks the text
// before it splits a word. Without wrapping, the widest line is still held against the box.
bool Fits(const ShapedText& shaped, const TextStyle& style, float size, Vec2 box) {
  Lines lines = BreakLines(shaped, size, style.wrap ? box.x : kInfinity);
  float height = VerticalMetrics(style.weight, size, style.lineSpacing).Height(lines.spans.size());
  return !lines.cutInsideWord && lines.widest <= box.x + kFitSlack && height <= box.y + kFitSlack;
}

// The largest size that fits: maxSize itself, else the largest whole size above minSize.
float BestFitSize(const ShapedText& shaped, const TextStyle& style, Vec2 box) {
  float lo = std::min(style.minSize, style.maxSize), hi = std::max(style.minSize, style.maxSize);
  if (Fits(shaped, style, hi, box)) return hi;
  // A binary search over whole sizes, which takes it that a size below a fitting one fits too.
  // With limits 10 and 32, 32 has already failed, so the range is 10 to 31 and 20 is tried first.
  // If nothing fits, the lower limit is returned as it is, fraction included.
  int low = static_cast<int>(std::ceil(lo)), high = static_cast<int>(std::floor(hi));
  if (static_cast<float>(high) == hi) --high;
  float best = lo;
  while (low <= high) {
    int mid = low + (high - low) / 2;
    if (Fits(shaped, style, static_cast<float>(mid), box)) {
      best = static_cast<float>(mid);
      low = mid + 1;
    } else {
      high = mid - 1;
    }
  }
  return best;
}

// Glyph pictures for placed lines. Returns false when the atlas was cleared underneath, which
// leaves earlier quads pointing at glyphs that are gone.
bool Rasterise(const ShapedText& shaped, const TextStyle& style, float size, float pixelsPerUnit,
               TextLayout& layout) {
  // Read before any glyph is requested: a request can clear the atlas, and comparing at the end is
  // how that is noticed.
  std::uint64_t generation = Atlas().Generation();
  layout.quads.clear();
  layout.quads.reserve(shaped.glyphs.size() * (style.outlineWidth > 0 ? 2 : 1));
  // Fills are collected apart and appended after the loop, which puts every outline quad ahead of
  // them in one pass.
  std::vector<GlyphQuad> fills;
  fills.reserve(shaped.glyphs.size());
  // Size 20 at scale 1.25 gives 25 pixels, 0.8 units per pixel, and an outline of 2 units becomes
  // 2.5 pixels. The ratio comes from the clamped pixel size, so a glyph beyond the largest size is
  // stretched and keeps its size in units.
  int pixelSize = std::clamp(static_cast<int>(std::lround(size * pixelsPerUnit)), 1, detail::kMaxPixelSize);
  float unitsPerPixel = size / static_cast<float>(pixelSize);
  float outlinePixels = style.outlineWidth / unitsPerPixel;

  auto place = [&](const AtlasGlyph* glyph, float penX, float baseline, const detail::ShapedGlyph& g,
                   int line, GlyphLayer layer, std::vector<GlyphQuad>& into) {
    // A glyph without a picture adds no quad, but the caller still advances the pen past it.
    if (!glyph || glyph->pixels.Empty()) return;
    float w = static_cast<float>(glyph->pixels.width) * unitsPerPixel;
    float h = static_cast<float>(glyph->pixels.height) * unitsPerPixel;
    float x = penX + g.xOffset * size + static_cast<float>(glyph->left) * unitsPerPixel;
    float top = baseline + g.yOffset * size + static_cast<float>(glyph->top) * unitsPerPixel;
    float inversePage = 1.0f / static_cast<float>(Atlas().Pages()[glyph->page]->Size());
    GlyphQuad quad;
    // y points up and a rectangle starts at its bottom left, hence the height taken off the top
    // edge.
    quad.rect = {x, top - h, w, h};
    quad.uv = {static_cast<float>(glyph->pixels.x) * inversePage,
               static_cast<float>(glyph->pixels.y) * inversePage,
               static_cast<float>(glyph->pixels.width) * inversePage,
               static_cast<float>(glyph->pixels.height) * inversePage};
    quad.page = glyph->page;
    quad.layer = layer;
    quad.character = g.character;
    quad.line = line;
    quad.baseline = baseline;
    into.push_back(quad);
  };

  std::size_t line = 0;
  float pen = 0;
  bool lineStarted = false;
  for (const auto& g : shaped.glyphs) {
    // Glyphs come in text order, so the line index only moves forward. The loop can step over
    // several lines at once, since an empty line has no glyph of its own.
    while (line < layout.lines.size() && g.character >= layout.lines[line].end) {
      ++line;
      lineStarted = false;
    }
    if (line == layout.lines.size()) break;
    const TextLine& at = layout.lines[line];
    if (!lineStarted) {
      pen = at.x;
      lineStarted = true;
    }
    if (g.glyph != detail::kInvisibleGlyph) {
      if (style.outlineWidth > 0)
        place(detail::Rasterise(g.face, g.glyph, pixelSize, outlinePixels), pen, at.baseline, g,
              static_cast<int>(line), GlyphLayer::Outline, layout.quads);
      place(detail::Rasterise(g.face, g.glyph, pixelSize, 0), pen, at.baseline, g, static_cast<int>(line),
            GlyphLayer::Fill, fills);
    }
    pen += g.advance * size;
  }
  layout.quads.insert(layout.quads.end(), fills.begin(), fills.end());
  layout.atlasGeneration = Atlas().Generation();
  return layout.atlasGeneration == generation;
}

std::uint64_t laidOut = 0;

float SaneSize(float size) {
  return size > 0 ? std::min(size, kLargestSize) : 0;  // also maps NaN to 0
}

std::shared_ptr<const TextLayout> Make(const ShapedText& shaped, TextStyle style, Vec2 box,
                                       float pixelsPerUnit) {
  ++laidOut;
  style.size = SaneSize(style.size);
  style.minSize = SaneSize(style.minSize);
  style.maxSize = SaneSize(style.maxSize);
  auto layout = std::make_shared<TextLayout>();
  float size = style.bestFit ? BestFitSize(shaped, style, box) : style.size;
  layout->fontSize = size;
  layout->characterCount = static_cast<int>(shaped.text.size());

  Lines lines = BreakLines(shaped, size, style.wrap ? box.x : kInfinity);
  Vertical vertical = VerticalMetrics(style.weight, size, style.lineSpacing);
  float height = vertical.Height(lines.spans.size());
  layout->size = {lines.widest, height};
  // The top edge of the text block, measured up from the bottom of the box. For a box 100 high and
  // a text 40 high it is 100, 70 or 40 for top, middle and bottom.
  float top = style.vAlign == VAlign::Top      ? box.y
              : style.vAlign == VAlign::Middle ? (box.y + height) / 2
                                               : height;
  float baseline = top - vertical.ascent;
  for (const Span& span : lines.spans) {
    TextLine line{span.begin, span.end, 0, VisibleWidth(shaped, span.begin, span.end, size), baseline};
    // Trailing blanks are not in line.width, so they do not shift centred or right-aligned lines.
    // A line wider than the box gets a negative x: 120 centred in 100 starts at -10.
    line.x = style.hAlign == HAlign::Left     ? 0
             : style.hAlign == HAlign::Center ? (box.x - line.width) / 2
                                              : box.x - line.width;
    layout->lines.push_back(line);
    baseline -= vertical.step;
  }
  int n = layout->characterCount;
  layout->characterBytes = shaped.byteOffsets;
  layout->caretX.assign(static_cast<std::size_t>(n) + 1, 0);
  // Both ends are written, so the index where two lines meet is set twice and the later line wins:
  // the caret at a wrap stands at the start of the next line. Only the last line keeps its end
  // position.
  for (const TextLine& line : layout->lines) {
    for (int c = line.begin; c <= line.end && c <= n; ++c)
      layout->caretX[c] = line.x + (shaped.penAt[c] - shaped.penAt[line.begin]) * size;
  }

  // A zero, negative, NaN or huge scale falls back to 1, so that the pixel size is computed from a
  // usable number.
  float scale = pixelsPerUnit > 0 && pixelsPerUnit < kLargestSize ? pixelsPerUnit : 1;
  // A failure cleared the atlas, so the second try starts on an empty one; only a text with more
  // glyphs than the whole atlas fails it too.
  bool drawn = Rasterise(shaped, style, size, scale, *layout);
  if (!drawn) drawn = Rasterise(shaped, style, size, scale, *layout);
  if (!drawn) log::Once(LogLevel::Warning, "text.atlas", "text: a text has more glyphs than the atlas holds");
  return layout;
}

struct Key {
  std::string text;
  TextStyle style;
  Vec2 box;
  float scale;
};
// Borrows the text and the style, so that a lookup copies neither; it must not outlive the
// arguments it was built from.
struct Probe {
  std::string_view text;
  const TextStyle& style;
  Vec2 box;
  float scale;
};
struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(const Probe& p) const {
    const TextStyle& s = p.style;
    std::size_t h = std::hash<std::string_view>{}(p.text);
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 0x100000001B3ull; };
    auto bits = [](float f) { return static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(f)); };
    // The small fields go into one word, each at its own bit position, and the floats are mixed in
    // by their bit patterns. An input that changes the layout has to take part in KeyEqual, or two
    // different layouts would share one entry.
    mix(static_cast<std::uint64_t>(s.weight) | static_cast<std::uint64_t>(s.hAlign) << 8 |
        static_cast<std::uint64_t>(s.vAlign) << 16 | static_cast<std::uint64_t>(s.wrap) << 24 |
        static_cast<std::uint64_t>(s.bestFit) << 25);
    for (float f : {s.size, s.minSize, s.maxSize, s.lineSpacing, s.outlineWidth, p.box.x, p.box.y, p.scale})
      mix(bits(f));
    return h;
  }
  std::size_t operator()(const Key& k) const { return (*this)(Probe{k.text, k.style, k.box, k.scale}); }
};
struct KeyEqual {
  using is_transparent = void;
  static Probe View(const Key& k) { return {k.text, k.style, k.box, k.scale}; }
  static Probe View(const Probe& p) { return p; }
  template <class A, class B>
  bool operator()(const A& a, const B& b) const {
    Probe x = View(a), y = View(b);
    return x.style == y.style && x.box == y.box && x.scale == y.scale && x.text == y.text;
  }
};

struct Cache {
  detail::LruCache<Key, std::shared_ptr<const TextLayout>, KeyHash, KeyEqual> layouts{kLayoutCapacity};
  std::uint64_t revision = 0;
};

Cache& Layouts() {
  static Cache cache;
  return cache;
}

}  // namespace

std::shared_ptr<const TextLayout> LayoutText(std::string_view utf8, const TextStyle& style, Vec2 box,
                                             float pixelsPerUnit) {
  Cache& cache = Layouts();
  if (cache.revision != detail::FontsRevision()) {
    cache.layouts.Clear();
    cache.revision = detail::FontsRevision();
  }
  Probe probe{utf8, style, box, pixelsPerUnit};
  // An entry from an earlier atlas generation has quads for glyphs that are gone, so it is not
  // returned; the text is laid out again and inserted under the same key.
  if (auto* found = cache.layouts.Find(probe); found && (*found)->atlasGeneration == Atlas().Generation())
    return *found;
  auto shaped = detail::ShapeCached(utf8, style.weight);
  return cache.layouts.Insert(Key{std::string(utf8), style, box, pixelsPerUnit},
                              Make(*shaped, style, box, pixelsPerUnit));
}

Vec2 PreferredSize(std::string_view utf8, const TextStyle& style, float width) {
  ++laidOut;
  auto shaped = detail::ShapeCached(utf8, style.weight);
  // For best fit the measurement uses the larger limit, not the size that a box would shrink it
  // to. The width argument has no effect unless the style wraps.
  float size = SaneSize(style.bestFit ? std::max(style.minSize, style.maxSize) : style.size);
  Lines lines = BreakLines(*shaped, size, style.wrap ? width : kInfinity);
  return {lines.widest, VerticalMetrics(style.weight, size, style.lineSpacing).Height(lines.spans.size())};
}

// Both caches move on together with the same count, so shaped texts and layouts age by the same
// scenes.
void NextScene() {
  Layouts().layouts.NextPeriod(kScenesKept);
  detail::ShapedNextScene(kScenesKept);
}

TextCounters Counters() {
  return {detail::ShapedCount(), laidOut, detail::ShapedHeld(), Layouts().layouts.Size()};
}

}  // namespace engine::text
