// The device's calendar time in its own time zone: "today" for daily rewards, and times shown to
// the player or set for local notifications. Stored and sent times stay UTC ticks (engine/clock.h).
#pragma once

#include <chrono>

namespace platform {

struct LocalDateTime {
  int year = 1, month = 1, day = 1;  // month 1..12
  int hour = 0, minute = 0, second = 0;
  int weekday = 0;                 // 0 Sunday .. 6 Saturday
  std::chrono::seconds utcOffset;  // local minus UTC at that moment
};

// Whole seconds; what lies below them is dropped.
LocalDateTime LocalTime(std::chrono::system_clock::time_point time);
// The wall clock (with the offset a test or the driver set), in local time.
LocalDateTime LocalNow();
// The moment a local date and clock time names; the offset and weekday are not read. A clock time
// that the zone skips or repeats when its clocks change is read as the system reads it.
std::chrono::system_clock::time_point FromLocal(const LocalDateTime& local);

}  // namespace platform
