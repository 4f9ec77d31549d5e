// Dates and times as the device's culture writes them: "2026/05/01 9:05:07" in Japanese,
// "5/1/2026 9:05:07 AM" in any other language. The install-referrer report sends its times so, and the
// login measurement keeps its first time so, reading it back with the same rules.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "platform/local_time.h"

namespace platform {

// The calendar fields of a moment in UTC (offset zero), whole seconds.
LocalDateTime UtcDateTime(std::chrono::system_clock::time_point utc);

// The fields as they stand (local or UTC); the offset and weekday are not written.
std::string CultureDateTimeText(const LocalDateTime& time);
// Either culture's text, whatever the device's language; none for anything else, a junk tail or a
// field out of its range.
std::optional<LocalDateTime> ParseCultureDateTimeText(std::string_view text);

}  // namespace platform
