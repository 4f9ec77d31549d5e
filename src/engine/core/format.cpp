/*
 * Turns values into text through the fmt library, falling back to the raw pattern when it cannot
 * be filled.
 */
#include "engine/core/format.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/core/log.h"

namespace engine {

std::string Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  for (const FormatArg& arg : args) std::visit([&store](auto value) { store.push_back(value); }, arg);
  try {
    return fmt::vformat(pattern, store);
  } catch (const fmt::format_error& error) {
    // The pattern is the key, so a bad text used every frame is logged a single time.
    log::Once(LogLevel::Warning, pattern,
              fmt::format("The text \"{}\" cannot be filled: {}", pattern, error.what()));
    return std::string(pattern);
  }
}

std::string TwoDigits(std::int64_t value) {
  // The magnitude in unsigned arithmetic, so that the lowest value has one too.
  std::uint64_t magnitude =
      value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
  // The sign stands outside the padded width: -5 gives "-" and "05".
  return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

}  // namespace engine
