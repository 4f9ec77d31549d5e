// Reading the game's joined texts (goods, posts) one part at a time.
#pragma once

#include <string_view>

// The text up to the next separator, which is consumed; the rest of the text when there is none.
inline std::string_view NextPart(std::string_view& text, std::string_view separator) {
  std::size_t at = text.find(separator);
  std::string_view part = text.substr(0, at);
  text = at == std::string_view::npos ? std::string_view() : text.substr(at + separator.size());
  return part;
}
