#include "data/user/utc_time.h"

#include <charconv>

#include "engine/core/clock.h"

UtcTime UtcTime::Now() { return {engine::clock::UtcTicks()}; }

std::optional<UtcTime> UtcTime::Parse(std::string_view text) {
  std::int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !Possible(value))
    return std::nullopt;
  return UtcTime{value};
}
