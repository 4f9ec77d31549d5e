// A UTC time as the player's state keeps it: 100-nanosecond ticks since 0001-01-01 00:00:00, the count
// that the store and the save data carry as decimal text.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct UtcTime {
  std::int64_t ticks = 0;

  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  // 9999-12-31 23:59:59.9999999: no stored or received time may lie beyond it, or before year 1.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;

  static UtcTime Now();
  static constexpr bool Possible(std::int64_t ticks) { return ticks >= 0 && ticks <= kMaxTicks; }
  // The time of a text of decimal ticks; none for a text that is no number or no possible date.
  static std::optional<UtcTime> Parse(std::string_view text);

  std::string ToText() const { return std::to_string(ticks); }
  UtcTime AddSeconds(std::int64_t seconds) const { return {ticks + seconds * kTicksPerSecond}; }
  UtcTime AddMinutes(std::int64_t minutes) const { return {ticks + minutes * kTicksPerMinute}; }
  // From earlier to this time, with the fraction; negative when earlier lies after it.
  double SecondsSince(UtcTime earlier) const {
    return static_cast<double>(ticks - earlier.ticks) / static_cast<double>(kTicksPerSecond);
  }

  auto operator<=>(const UtcTime&) const = default;
};
