// Decoding of UTF-8 text into code points, as the text layout and the input fields need it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine::text {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes `utf8`. Each maximal invalid sequence (a stray byte, a cut or overlong sequence, a
// surrogate, a value past U+10FFFF) becomes one U+FFFD; the first such text of the run is logged.
// With `byteOffsets`, also where each code point starts in `utf8`, and then its length.
std::u32string DecodeUtf8(std::string_view utf8, std::vector<int>* byteOffsets = nullptr);

// The text with each maximal invalid sequence replaced by U+FFFD, as DecodeUtf8 reads it; logs
// nothing, so that the log itself can use it.
std::string ValidUtf8(std::string_view text);

}  // namespace engine::text
