/*
 * Draws a label as textured quads and mirrors the glyph atlas's pages in engine textures. Setters
 * store a value and mark the mesh, and mostly the layout, dirty; the text is laid out later, when
 * drawing, a caret, a hit test or the used font size asks through Ensure. Laying out can add
 * glyphs to the atlas, so PopulateMesh emits its quads first and then copies the changed pixels
 * across. Quads hold only while the atlas keeps its generation, which MeshStale checks.
 */
#include "engine/text/text.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/canvas.h"
#include "engine/draw/texture.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace engine {
namespace {

// An id below 0 means that no texture exists yet; version is the page version last taken over from
// the atlas.
struct PageTexture {
  TextureId id = -1;
  std::uint64_t version = 0;
};

std::vector<PageTexture>& PageTextures() {
  static std::vector<PageTexture> pages;
  return pages;
}

TextureId PageTextureId(int page) {
  auto& pages = PageTextures();
  if (page < 0) return kWhiteTexture;
  while (static_cast<int>(pages.size()) <= page) pages.push_back({});
  PageTexture& p = pages[static_cast<std::size_t>(page)];
  if (p.id < 0) {
    int size = text::GlyphAtlas::kPageSize;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size * 4, 0);
    p.id = textures::Create(size, size, std::move(pixels));
  }
  return p.id;
}

}  // namespace

void SyncGlyphPages() {
  auto& atlasPages = text::Atlas().Pages();
  for (std::size_t i = 0; i < atlasPages.size(); ++i) {
    // This call may grow the vector and move its elements, so the reference to the entry is taken
    // only afterwards.
    TextureId id = PageTextureId(static_cast<int>(i));
    PageTexture& p = PageTextures()[i];
    text::AtlasPage& page = *atlasPages[i];
    if (p.version == page.Version()) continue;
    text::PixelRect dirty = page.TakeDirty();
    p.version = page.Version();
    if (dirty.Empty()) continue;
    TextureData* data = textures::Edit(id);
    if (!data || data->width != page.Size()) continue;
    // Four bytes a pixel, with the whole texture row as the stride: on a page 100 pixels wide, a
    // region at x 3, y 2 starts at byte (2 * 100 + 3) * 4 = 812.
    page.CopyRgba(dirty,
                  data->pixels.data() + (static_cast<std::size_t>(dirty.y) * data->width + dirty.x) * 4,
                  data->width * 4, text::AlphaMode::Straight);
  }
}

float Text::LayoutMinSize(int) { return 0; }

float Text::LayoutPreferredSize(int axis) { return axis == 0 ? PreferredWidth() : PreferredHeight(); }

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  SetVerticesDirty();
  SetLayoutDirty();
}
void Text::SetFontSize(float size) {
  if (fontSize_ == size) return;
  fontSize_ = size;
  SetVerticesDirty();
  SetLayoutDirty();
}
void Text::SetFontWeight(Weight weight) {
  weight_ = weight;
  SetVerticesDirty();
  SetLayoutDirty();
}
// Alignment moves the quads but has no part in the preferred size, so only the vertices are marked
// dirty.
void Text::SetAlignment(HAlign h, VAlign v) {
  hAlign_ = h;
  vAlign_ = v;
  SetVerticesDirty();
}
void Text::SetWrap(bool wrap) {
  wrap_ = wrap;
  SetVerticesDirty();
  SetLayoutDirty();
}
void Text::SetBestFit(bool on, float minSize) {
  bestFit_ = on;
  minSize_ = minSize;
  SetVerticesDirty();
  SetLayoutDirty();
}
void Text::SetLineSpacing(float spacing) {
  lineSpacing_ = spacing;
  SetVerticesDirty();
  SetLayoutDirty();
}
void Text::SetOutline(Color color, float width) {
  outlineColor_ = color;
  outlineWidth_ = width;
  SetVerticesDirty();
  SetLayoutDirty();
}

text::TextStyle Text::Style() const {
  text::TextStyle style;
  style.weight = weight_;
  style.size = fontSize_;
  style.wrap = wrap_;
  style.bestFit = bestFit_;
  // Keeps the lower limit from passing the font size: at size 8 with the default minimum of 10,
  // both limits become 8.
  style.minSize = std::min(minSize_, fontSize_);
  style.maxSize = fontSize_;
  style.hAlign = hAlign_;
  style.vAlign = vAlign_;
  style.lineSpacing = lineSpacing_;
  style.outlineWidth = outlineWidth_;
  return style;
}

// Without a canvas above the node the scale is 1. A scale of 1.3 becomes round(5.2) / 4 = 1.25,
// and the floor of 0.25 keeps a tiny scale from rounding to 0.
float Text::PixelsPerUnit() const {
  Canvas* canvas = node().GetInParent<Canvas>();
  float scale = canvas ? canvas->RootCanvas().ScaleFactor() : 1.0f;
  // Rounded to quarter pixels so that tiny changes of scale reuse the same glyphs.
  return std::max(0.25f, std::round(scale * 4) / 4);
}

// Asks on every call and leaves it to LayoutText's cache to make an unchanged label cheap. The
// member keeps the layout alive; the returned reference holds until the next Ensure on this label
// replaces it.
const text::TextLayout& Text::Ensure() {
  layout_ = text::LayoutText(text_, Style(), rect().Size(), PixelsPerUnit());
  return *layout_;
}

bool Text::MeshStale() const { return layout_ && layout_->atlasGeneration != text::Atlas().Generation(); }

void Text::PopulateMesh(Mesh& mesh) {
  const text::TextLayout& layout = Ensure();
  Rect box = rect().LocalRect();
  Color fill = GetColor();
  // The outline fades with the text: an outline alpha of 0.5 under a fill alpha of 0.5 is drawn at
  // 0.25.
  Color outline = outlineColor_.WithAlpha(outlineColor_.a * fill.a);
  for (const auto& quad : layout.quads) {
    mesh.UseTexture(PageTextureId(quad.page));
    Rect r{box.x + quad.rect.x, box.y + quad.rect.y, quad.rect.width, quad.rect.height};
    mesh.AddQuad(r, quad.uv, quad.layer == text::GlyphLayer::Outline ? outline : fill);
  }
  SyncGlyphPages();
}

float Text::PreferredWidth() { return text::PreferredSize(text_, Style()).x; }

// When wrapping, the answer depends on the rectangle's present width, so the width has to be
// settled before the height is asked for.
float Text::PreferredHeight() {
  float width = wrap_ ? rect().Size().x : std::numeric_limits<float>::infinity();
  return text::PreferredSize(text_, Style(), width).y;
}

float Text::UsedFontSize() { return Ensure().fontSize; }

const text::TextLayout* Text::Layout() { return layout_.get(); }

Vec2 Text::CaretPosition(std::size_t byteIndex, float* lineHeight) {
  const text::TextLayout& layout = Ensure();
  Rect box = rect().LocalRect();
  float size = layout.fontSize > 0 ? layout.fontSize : fontSize_;
  if (lineHeight) *lineHeight = size * 1.2f;
  if (layout.caretX.empty() || layout.lines.empty()) return {box.x, box.y};
  std::size_t index = 0;
  // Ends on the last code point that starts at or before the byte, so a byte inside a character
  // counts as its start: with offsets 0, 3, 6, byte 4 gives index 1.
  for (std::size_t i = 0; i < layout.characterBytes.size(); ++i)
    if (static_cast<std::size_t>(layout.characterBytes[i]) <= byteIndex) index = i;
  // The last line is the default because the index at the end of the text lies in no half-open
  // range. An empty line is treated as one character long, so that a caret after a closing line
  // break finds it.
  const text::TextLine* line = &layout.lines.back();
  for (const auto& l : layout.lines)
    if (static_cast<int>(index) >= l.begin && static_cast<int>(index) < std::max(l.end, l.begin + 1)) {
      line = &l;
      break;
    }
  float x = index < layout.caretX.size() ? layout.caretX[index] : layout.caretX.back();
  return {box.x + x, box.y + line->baseline - size * 0.25f};
}

std::size_t Text::IndexAt(Vec2 local) {
  const text::TextLayout& layout = Ensure();
  Rect box = rect().LocalRect();
  if (layout.lines.empty() || layout.characterBytes.empty()) return 0;
  const text::TextLine* best = &layout.lines.front();
  float bestDistance = 1e30f;
  for (const auto& line : layout.lines) {
    // Measures to a point 0.3 of the size above the baseline, nearer the middle of the letters
    // than the baseline itself.
    float d = std::fabs(box.y + line.baseline + layout.fontSize * 0.3f - local.y);
    if (d < bestDistance) {
      bestDistance = d;
      best = &line;
    }
  }
  int chosen = best->begin;
  float chosenDistance = 1e30f;
  int last = std::min(static_cast<int>(layout.caretX.size()) - 1, best->end);
  for (int i = best->begin; i <= last; ++i) {
    float d = std::fabs(box.x + layout.caretX[static_cast<std::size_t>(i)] - local.x);
    if (d < chosenDistance) {
      chosenDistance = d;
      chosen = i;
    }
  }
  chosen = std::clamp(chosen, 0, static_cast<int>(layout.characterBytes.size()) - 1);
  return static_cast<std::size_t>(layout.characterBytes[static_cast<std::size_t>(chosen)]);
}

}  // namespace engine
