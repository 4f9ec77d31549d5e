/*
 * Orders two dotted version texts by their numbers, so 1.10 is newer than 1.9.
 */
#include "ui/extensions/application_extensions.h"

#include "engine/core/int_text.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace {

// Empty pieces are kept: "1..2" gives three parts and "1." gives two, and an empty piece then
// fails to read as a number.
std::vector<std::string_view> SplitAtDots(std::string_view text) {
  std::vector<std::string_view> parts;
  std::size_t begin = 0;
  while (true) {
    std::size_t dot = text.find('.', begin);
    parts.push_back(text.substr(begin, dot == std::string_view::npos ? std::string_view::npos : dot - begin));
    if (dot == std::string_view::npos) return parts;
    begin = dot + 1;
  }
}

// A signed decimal integer, with optional blanks around it and a sign.
std::optional<std::int32_t> ReadPart(std::string_view part) {
  return engine::ParseInt<std::int32_t>(part, engine::IntText::Typed);
}

}  // namespace

int ApplicationExtensions::CompareVersion(std::string_view target, std::string_view compare) {
  // An empty text counts as older than any other text, even one that could not be read.
  if (target.empty() && compare.empty()) return kEqual;
  if (target.empty()) return kOlder;
  if (compare.empty()) return kNewer;
  std::vector<std::string_view> targetParts = SplitAtDots(target), compareParts = SplitAtDots(compare);
  std::size_t shared = std::min(targetParts.size(), compareParts.size());
  for (std::size_t i = 0; i < shared; ++i) {
    std::optional<std::int32_t> a = ReadPart(targetParts[i]), b = ReadPart(compareParts[i]);
    // The first difference decides, so later parts are not read: "2.x" against "1.0" is newer, but
    // "1.x" against "1.0" is unreadable.
    if (!a || !b) return kUnreadable;
    if (*a > *b) return kNewer;
    if (*a < *b) return kOlder;
  }
  // Extra parts count by their number alone and are not read.
  if (targetParts.size() > compareParts.size()) return kNewer;
  if (targetParts.size() < compareParts.size()) return kOlder;
  return kEqual;
}
