// Whole numbers read from text: one parser for what the game stores, receives and is typed, so that a
// stored save, a server's form and a developer's field agree on what a number is.
#pragma once

#include <charconv>
#include <concepts>
#include <optional>
#include <string_view>

namespace engine {

enum class IntText {
  // As the game writes one: an optional '-' and decimal digits, the whole text and nothing else.
  Stored,
  // As a person types one into a field: blanks around it allowed, and a '+' in place of the '-'.
  Typed,
};

// None for an empty text, anything beside the number, or a number beyond T.
template <std::integral T>
std::optional<T> ParseInt(std::string_view text, IntText form = IntText::Stored) {
  if (form == IntText::Typed) {
    constexpr std::string_view kBlanks = " \t\r\n";
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  }
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace engine
