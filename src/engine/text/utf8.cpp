#include "engine/text/utf8.h"

#include <cstdint>

#include "engine/core/log.h"

namespace engine::text {
namespace {

// Reads one code point at `i`. On success returns it and moves `i` past it; on failure moves `i`
// past the maximal invalid subpart and returns nothing, so that one bad sequence costs one U+FFFD.
bool Next(std::string_view s, std::size_t& i, char32_t& out) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(s[k]); };
  std::uint8_t lead = byte(i);
  if (lead < 0x80) {
    out = lead;
    ++i;
    return true;
  }
  int length = 0;
  char32_t code = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;   // overlong
    if (lead == 0xED) high = 0x9F;  // surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;   // overlong
    if (lead == 0xF4) high = 0x8F;  // past U+10FFFF
  } else {
    ++i;
    return false;
  }
  std::size_t k = i + 1;
  for (int n = 1; n < length; ++n, ++k) {
    if (k >= s.size()) break;
    std::uint8_t b = byte(k);
    std::uint8_t lo = n == 1 ? low : 0x80, hi = n == 1 ? high : 0xBF;
    if (b < lo || b > hi) break;
    code = (code << 6) | (b & 0x3F);
    if (n == length - 1) {
      i = k + 1;
      out = code;
      return true;
    }
  }
  i = k;
  return false;
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD
  std::string out;
  std::size_t copied = 0;  // text before this has gone to out
  for (std::size_t i = 0; i < text.size();) {
    std::size_t start = i;
    char32_t code;
    if (Next(text, i, code)) continue;
    if (out.empty()) out.reserve(text.size() + kReplacement.size());
    out.append(text.substr(copied, start - copied));
    out.append(kReplacement);
    copied = i;
  }
  if (copied == 0) return std::string(text);
  out.append(text.substr(copied));
  return out;
}

std::u32string DecodeUtf8(std::string_view utf8, std::vector<int>* byteOffsets) {
  std::u32string out;
  out.reserve(utf8.size());
  if (byteOffsets) byteOffsets->clear();
  bool bad = false;
  for (std::size_t i = 0; i < utf8.size();) {
    if (byteOffsets) byteOffsets->push_back(static_cast<int>(i));
    char32_t code;
    if (Next(utf8, i, code)) {
      out.push_back(code);
    } else {
      out.push_back(kReplacementCharacter);
      bad = true;
    }
  }
  if (byteOffsets) byteOffsets->push_back(static_cast<int>(utf8.size()));
  if (bad) log::Once(LogLevel::Warning, "text.utf8", "text: invalid UTF-8 shown as U+FFFD");
  return out;
}

}  // namespace engine::text
