// A text decoded, shaped and marked with its line-break opportunities, once for every size it is
// laid out at; private to the text module.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/fonts.h"
#include "engine/text/text_style.h"

namespace engine::text::detail {

// InsideWord: allowed, but taken only when the word does not fit on a line by itself.
enum class Break : std::uint8_t { None, Allowed, Mandatory, InsideWord };

struct ShapedText {
  std::u32string text;
  std::vector<int> byteOffsets;     // one more than code points: where each starts in the UTF-8
  std::vector<Break> breakAfter;    // one per code point
  std::vector<ShapedGlyph> glyphs;  // in text order
  std::vector<float> penAt;         // one more than code points: pen position before each, in em
  std::vector<bool> clusterStart;   // where a line may be cut when no break opportunity is left
};

// From a cache of recent texts; shapes (and counts it) only on a miss.
std::shared_ptr<const ShapedText> ShapeCached(std::string_view utf8, FontWeight weight);
std::uint64_t ShapedCount();
// Texts the cache holds now.
std::size_t ShapedHeld();
// A scene begins: texts that none of the last `kept` scenes shaped or measured leave the cache.
void ShapedNextScene(std::uint64_t kept);

// Spaces and line breaks: they end a line without widening it.
bool IsBlank(char32_t c);
// Characters after which a line must end.
bool IsLineBreak(char32_t c);

}  // namespace engine::text::detail
