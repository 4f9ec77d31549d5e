/*
 * Takes the current time from the engine clock, and reads decimal ticks back, refusing counts
 * outside 0..kMaxTicks.
 */
#include "data/user/utc_time.h"

#include "engine/core/clock.h"
#include "engine/core/int_text.h"

UtcTime UtcTime::Now() { return {engine::clock::UtcTicks()}; }

std::optional<UtcTime> UtcTime::Parse(std::string_view text) {
  std::optional<std::int64_t> value = engine::ParseInt<std::int64_t>(text);
  if (!value || !Possible(*value)) return std::nullopt;
  return UtcTime{*value};
}
