/*
 * Turns characters into positioned glyph indexes with HarfBuzz, and glyph indexes into atlas
 * bitmaps with FreeType, both reading the same font bytes in memory. One FontSet owns the faces;
 * its Chain is the step that notices a new revision, drops the old fonts and loads the registered
 * ones. Shape picks a face and a script for each character, cuts the text into runs and lets
 * ShapeRun append their glyphs in em. Rasterise takes the face indexes that Shape put in those
 * glyphs and does not refresh the fonts, so an index means the same face only until Chain next
 * sees a changed revision.
 */
#include "engine/text/fonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb-ot.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/core/log.h"
#include "engine/text/font_registry.h"

namespace engine::text::detail {
namespace {

constexpr float kMaxOutlinePixels = 64;
constexpr int kSubpixel = 64;  // FreeType's 26.6 fixed point

struct Face {
  std::string path;
  std::vector<char> data;  // must outlive both views of the font
  // Null marks a font that failed to load; Load keeps such a face so that the same path is not
  // read again.
  FT_Face ft = nullptr;
  hb_font_t* hb = nullptr;
  float unitsPerEm = 1000;
  FaceMetrics metrics;

  Face() = default;
  Face(const Face&) = delete;
  Face& operator=(const Face&) = delete;
  // The body runs before the members are destroyed, so both views of the font are gone by the time
  // the bytes in data are freed.
  ~Face() {
    if (hb) hb_font_destroy(hb);
    if (ft) FT_Done_Face(ft);
  }
};

// Starts above loadedRevision_ (0), so the first Refresh takes the full path.
std::uint64_t revision = 1;

class FontSet {
 public:
  FontSet() {
    if (FT_Init_FreeType(&library_) != 0) {
      library_ = nullptr;
      log::Error("text: FreeType could not start; no text is drawn");
    }
    buffer_ = hb_buffer_create();
  }
  ~FontSet() {
    // Faces and stroker go before the library they were made from. Left to the member destructors,
    // the faces would be released after FT_Done_FreeType, which has already freed them.
    faces_.clear();
    hb_buffer_destroy(buffer_);
    if (stroker_) FT_Stroker_Done(stroker_);
    if (library_) FT_Done_FreeType(library_);
  }

  // Indexes of loaded faces for a weight: its own font first, then the fallbacks.
  const std::vector<int>& Chain(FontWeight weight) {
    Refresh();
    auto& chain = chains_[static_cast<int>(weight)];
    // An empty chain counts as built too, so unreadable fonts are not tried again until the
    // revision changes. The reference returned stays good until a Chain call that follows such a
    // change.
    if (!chain) {
      chain.emplace();
      auto add = [&](const std::string& path) {
        if (auto index = Load(path)) chain->push_back(*index);
      };
      add(FontFile(weight));
      for (const auto& path : FallbackFontFiles()) add(path);
    }
    return *chain;
  }

  // The pointer survives further loads, since each face has its own allocation, but not the next
  // Refresh that clears the list.
  Face* Get(int index) {
    return index >= 0 && index < static_cast<int>(faces_.size()) ? faces_[index].get() : nullptr;
  }
  hb_buffer_t* Buffer() { return buffer_; }

  FT_Stroker Stroker() {
    // Made on the first outlined glyph. After a failure it stays null and the next call tries
    // again.
    if (!stroker_ && library_ && FT_Stroker_New(library_, &stroker_) != 0) stroker_ = nullptr;
    return stroker_;
  }

 private:
  void Refresh() {
    if (loadedRevision_ == revision) return;
    loadedRevision_ = revision;
    for (auto& chain : chains_) chain.reset();
    // Atlas keys name faces by index, so glyphs of the old fonts must go.
    if (!faces_.empty()) Atlas().Clear();
    faces_.clear();
  }

  std::optional<int> Load(const std::string& path) {
    // Weights and fallbacks that name the same path share one face. Failed fonts hold an index as
    // well: if a weight's own font fails as 0 and the fallback loads as 1, the chain is {1}.
    for (std::size_t i = 0; i < faces_.size(); ++i)
      if (faces_[i]->path == path)
        return faces_[i]->ft ? std::optional<int>(static_cast<int>(i)) : std::nullopt;
    auto face = std::make_unique<Face>();
    face->path = path;
    // Opened at its end so that tellg gives the size; a negative answer becomes 0, and the empty
    // data then counts as a failed load.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (in) {
      face->data.resize(static_cast<std::size_t>(std::max<std::streamoff>(0, in.tellg())));
      in.seekg(0);
      if (!in.read(face->data.data(), static_cast<std::streamsize>(face->data.size()))) face->data.clear();
    }
    bool ok = library_ && !face->data.empty() &&
              FT_New_Memory_Face(library_, reinterpret_cast<const FT_Byte*>(face->data.data()),
                                 static_cast<FT_Long>(face->data.size()), 0, &face->ft) == 0;
    if (!ok) {
      face->ft = nullptr;
      log::Once(LogLevel::Error, "text.font." + path, "text: cannot read the font " + path);
      faces_.push_back(std::move(face));
      return std::nullopt;
    }
    // The blob points at data without copying it. The font keeps the face and the face keeps the
    // blob, so each destroy call here gives up only this function's own reference.
    hb_blob_t* blob = hb_blob_create(face->data.data(), static_cast<unsigned>(face->data.size()),
                                     HB_MEMORY_MODE_READONLY, nullptr, nullptr);
    hb_face_t* hbFace = hb_face_create(blob, 0);
    hb_blob_destroy(blob);
    face->hb = hb_font_create(hbFace);
    hb_face_destroy(hbFace);
    face->unitsPerEm = static_cast<float>(std::max(1u, hb_face_get_upem(hb_font_get_face(face->hb))));
    hb_font_extents_t extents{};
    // Without a usable ascender the defaults in FaceMetrics stand.
    if (hb_font_get_h_extents(face->hb, &extents) && extents.ascender > 0) {
      face->metrics = {extents.ascender / face->unitsPerEm, extents.descender / face->unitsPerEm,
                       extents.line_gap / face->unitsPerEm};
    }
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size()) - 1;
  }

  FT_Library library_ = nullptr;
  FT_Stroker stroker_ = nullptr;
  hb_buffer_t* buffer_ = nullptr;
  std::vector<std::unique_ptr<Face>> faces_;
  std::optional<std::vector<int>> chains_[kFontWeightCount];
  std::uint64_t loadedRevision_ = 0;
};

FontSet& Fonts() {
  static FontSet fonts;
  return fonts;
}

bool IsControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0) || c == 0x2028 || c == 0x2029; }

// Characters that take the font of what they stand next to rather than choosing one.
bool FollowsNeighbour(char32_t c) {
  // A space needs its own test because its category is not among those below. Other spaces, such
  // as the ideographic U+3000, choose a font for themselves.
  if (IsControl(c) || c == ' ') return true;
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_FORMAT:
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
      return true;
    default:
      return false;
  }
}

// Japanese mixes kana and kanji in every sentence; shaping them as one run keeps runs long.
hb_script_t ScriptGroup(char32_t c) {
  hb_script_t script = hb_unicode_script(hb_unicode_funcs_get_default(), c);
  if (script == HB_SCRIPT_HIRAGANA || script == HB_SCRIPT_KATAKANA) return HB_SCRIPT_HAN;
  // Folded into COMMON, the value that Shape treats as not yet decided and fills in from the
  // neighbours.
  if (script == HB_SCRIPT_INHERITED || script == HB_SCRIPT_UNKNOWN) return HB_SCRIPT_COMMON;
  return script;
}

void ShapeRun(Face& face, int faceIndex, const std::u32string& text, std::size_t start, std::size_t count,
              hb_script_t script, std::vector<ShapedGlyph>& out) {
  // One buffer serves every run. It still holds the glyphs of the last run, so it must be emptied
  // before characters are added.
  hb_buffer_t* buffer = Fonts().Buffer();
  hb_buffer_clear_contents(buffer);
  // Passing the whole text with a range lets HarfBuzz see the characters around the run, and makes
  // each cluster an index into the whole text rather than into the run.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()),
                      static_cast<int>(text.size()), static_cast<unsigned>(start), static_cast<int>(count));
  hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
  // COMMON is left only when no character of the text has a script of its own, as in "12:30".
  hb_buffer_set_script(buffer, script == HB_SCRIPT_COMMON ? HB_SCRIPT_LATIN : script);
  if (script == HB_SCRIPT_HAN) hb_buffer_set_language(buffer, hb_language_from_string("ja", -1));
  // Fills in only what is still unset, so the direction, the script and the Japanese language
  // chosen above stand.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(face.hb, buffer, nullptr, 0);
  unsigned n = 0;
  const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &n);
  const hb_glyph_position_t* pos = hb_buffer_get_glyph_positions(buffer, &n);
  // A new HarfBuzz font is scaled to its units per em, so positions come in font units: an advance
  // of 500 in a font of 1000 units is 0.5 em.
  float em = 1 / face.unitsPerEm;
  for (unsigned i = 0; i < n; ++i) {
    ShapedGlyph g;
    g.glyph = info[i].codepoint;
    g.face = static_cast<std::uint16_t>(faceIndex);
    g.character = static_cast<std::int32_t>(info[i].cluster);
    // Tabs were replaced by spaces before this point and so keep an advance; a line feed gets
    // none.
    if (IsControl(text[info[i].cluster])) {
      g.glyph = kInvisibleGlyph;
    } else {
      g.advance = static_cast<float>(pos[i].x_advance) * em;
      g.xOffset = static_cast<float>(pos[i].x_offset) * em;
      g.yOffset = static_cast<float>(pos[i].y_offset) * em;
    }
    out.push_back(g);
  }
}

std::uint64_t GlyphKey(int face, std::uint32_t glyph, int pixelSize, int outline) {
  // From the top: 16 bits of face, 16 of glyph, 12 of pixel size, 20 of outline in 64ths of a
  // pixel. Face 1, glyph 5, size 32 and a 2 pixel outline (128) give 0x0001000502000080. Rasterise
  // clamps size to 256 and outline to 4096 first, so neither loses bits to its mask.
  return (static_cast<std::uint64_t>(face & 0xFFFF) << 48) |
         (static_cast<std::uint64_t>(glyph & 0xFFFF) << 32) |
         (static_cast<std::uint64_t>(pixelSize & 0xFFF) << 20) |
         static_cast<std::uint64_t>(outline & 0xFFFFF);
}

// The top row of a FreeType bitmap and the step to the next row down, whichever way it is stored.
const std::uint8_t* TopRow(const FT_Bitmap& bitmap) {
  if (bitmap.pitch >= 0) return bitmap.buffer;
  // With a negative pitch the buffer starts at the bottom row. For 3 rows and a pitch of -8 the
  // top row is at buffer + 16, and adding the pitch steps down to + 8 and + 0.
  return bitmap.buffer - static_cast<std::ptrdiff_t>(bitmap.rows - 1) * bitmap.pitch;
}

}  // namespace

std::uint64_t FontsRevision() { return revision; }

void BumpFontsRevision() { ++revision; }

// Taken from the first font that loaded, which is a fallback when the weight's own font could not
// be read.
FaceMetrics Metrics(FontWeight weight) {
  const auto& chain = Fonts().Chain(weight);
  if (chain.empty()) return {};
  return Fonts().Get(chain.front())->metrics;
}

void Shape(const std::u32string& text, FontWeight weight, std::vector<ShapedGlyph>& out) {
  out.clear();
  const auto& chain = Fonts().Chain(weight);
  if (chain.empty() || text.empty()) {
    if (chain.empty())
      log::Once(LogLevel::Error, "text.nofont", "text: no font could be read; text is not drawn");
    return;
  }
  // Tabs shape as spaces; everything else as it stands.
  std::u32string shaping = text;
  // One character for one, so indexes into this copy are also indexes into the caller's text.
  std::replace(shaping.begin(), shaping.end(), U'\t', U' ');

  std::vector<int> faceOf(shaping.size(), -1);
  std::vector<hb_script_t> scriptOf(shaping.size(), HB_SCRIPT_COMMON);
  for (std::size_t i = 0; i < shaping.size(); ++i) {
    char32_t c = shaping[i];
    scriptOf[i] = ScriptGroup(c);
    if (FollowsNeighbour(c)) continue;
    hb_codepoint_t unused;
    for (int index : chain) {
      if (hb_font_get_nominal_glyph(Fonts().Get(index)->hb, c, &unused)) {
        faceOf[i] = index;
        break;
      }
    }
    if (faceOf[i] < 0) {
      // The first font stands in, and its missing-glyph box is what gets drawn.
      faceOf[i] = chain.front();
      log::Once(LogLevel::Warning, fmt::format("text.glyph.{:X}", static_cast<std::uint32_t>(c)),
                fmt::format("text: no font has U+{:04X}", static_cast<std::uint32_t>(c)));
    }
  }
  // Neighbour-following characters take the face and script before them (after, at the start).
  auto fill = [](auto& values, auto unset) {
    // The seed is the first decided value, then the latest one passed: faces {-1, 0, -1, 1, -1}
    // become {0, 0, 0, 1, 1}.
    auto first = std::find_if(values.begin(), values.end(), [&](auto v) { return v != unset; });
    auto seed = first == values.end() ? unset : *first;
    for (auto& v : values) {
      if (v == unset)
        v = seed;
      else
        seed = v;
    }
  };
  fill(faceOf, -1);
  // Still unset when every character follows its neighbour, as in a text of spaces or line breaks
  // alone.
  if (faceOf.front() < 0) std::fill(faceOf.begin(), faceOf.end(), chain.front());
  fill(scriptOf, HB_SCRIPT_COMMON);

  // A run ends where the face or the script changes. "Ab 漢字" in one font gives two runs, 0 to 2
  // with the space in the Latin one, and 3 to 4.
  for (std::size_t start = 0; start < shaping.size();) {
    std::size_t end = start + 1;
    while (end < shaping.size() && faceOf[end] == faceOf[start] && scriptOf[end] == scriptOf[start]) ++end;
    ShapeRun(*Fonts().Get(faceOf[start]), faceOf[start], shaping, start, end - start, scriptOf[start], out);
    start = end;
  }
}

const AtlasGlyph* Rasterise(int faceIndex, std::uint32_t glyph, int pixelSize, float outlinePixels) {
  // Clamped before the key is built, so sizes 256 and 300 share one atlas entry.
  pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
  // In 64ths of a pixel: 1.5 becomes 96. A radius below 1/128 rounds to 0 and yields the plain
  // fill.
  int outline = static_cast<int>(std::lround(std::clamp(outlinePixels, 0.0f, kMaxOutlinePixels) * kSubpixel));
  std::uint64_t key = GlyphKey(faceIndex, glyph, pixelSize, outline);
  GlyphAtlas& atlas = Atlas();
  // The pointer lasts until the atlas is cleared, which a later call can cause when the pages are
  // full.
  if (const AtlasGlyph* found = atlas.Find(key)) return found;

  Face* face = Fonts().Get(faceIndex);
  auto fail = [&] {
    log::Once(LogLevel::Warning, fmt::format("text.raster.{}.{}", faceIndex, glyph),
              fmt::format("text: glyph {} of {} cannot be drawn", glyph, face ? face->path : "?"));
    return nullptr;
  };
  if (!face || !face->ft) return fail();
  // Set on every call, because one face serves all sizes. Failures are not remembered, only their
  // log line, so each request tries again.
  if (FT_Set_Pixel_Sizes(face->ft, 0, static_cast<FT_UInt>(pixelSize)) != 0) return fail();
  // Light hinting sharpens horizontal stems without moving glyphs off the shaped advances.
  if (FT_Load_Glyph(face->ft, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return fail();
  FT_GlyphSlot slot = face->ft->glyph;

  if (outline == 0) {
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return fail();
    const FT_Bitmap& bitmap = slot->bitmap;
    // Insert copies the pixels, so the slot is free for the next glyph to overwrite.
    const AtlasGlyph* placed =
        atlas.Insert(key, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), TopRow(bitmap),
                     bitmap.pitch, slot->bitmap_left, slot->bitmap_top);
    return placed ? placed : fail();
  }

  FT_Stroker stroker = Fonts().Stroker();
  FT_Glyph shape = nullptr;
  // FT_Get_Glyph comes last in the test, so on any failure here there is no copy to release.
  if (!stroker || slot->format != FT_GLYPH_FORMAT_OUTLINE || FT_Get_Glyph(slot, &shape) != 0) return fail();
  FT_Stroker_Set(stroker, outline, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // The outer border alone, filled: the glyph grown by the radius, drawn under the fill.
  const AtlasGlyph* placed = nullptr;
  // The last argument of both calls frees the old shape when the new one replaces it; on failure
  // the old one stays. Either way a single FT_Done_Glyph below is right.
  if (FT_Glyph_StrokeBorder(&shape, stroker, 0, 1) == 0 &&
      FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, 1) == 0) {
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = bitmapGlyph->bitmap;
    placed = atlas.Insert(key, static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), TopRow(bitmap),
                          bitmap.pitch, bitmapGlyph->left, bitmapGlyph->top);
  }
  FT_Done_Glyph(shape);
  return placed ? placed : fail();
}

}  // namespace engine::text::detail
