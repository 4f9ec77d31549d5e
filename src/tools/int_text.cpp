/*
 * Trims the text, drops one leading plus and lets std::from_chars read the rest, accepting it only
 * when every character is used.
 */
#include "tools/int_text.h"

#include <charconv>

namespace Orbelle::Tool {

std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
  // std::from_chars rejects a plus, so "+12" is read as "12"; "+-5" keeps its plus and therefore
  // fails.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // This refuses a number too large for int, and "12a", where reading stops early.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace Orbelle::Tool
