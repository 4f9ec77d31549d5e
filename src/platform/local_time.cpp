/*
 * Converts between system clock moments and local calendar fields through the C library; in both
 * directions the year shifts by 1900 and the month by 1, because std::tm counts from there.
 */
#include "platform/local_time.h"

#include <ctime>

#include "engine/core/clock.h"

namespace platform {
namespace {
constexpr int kTmBaseYear = 1900;
}  // namespace

LocalDateTime LocalTime(std::chrono::system_clock::time_point time) {
  // floor rounds down before 1970 too: half a second before the epoch becomes -1, where truncation
  // would give 0.
  std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(time));
  std::tm tm{};
  ::localtime_r(&seconds, &tm);
  LocalDateTime local;
  local.year = tm.tm_year + kTmBaseYear;
  local.month = tm.tm_mon + 1;
  local.day = tm.tm_mday;
  local.hour = tm.tm_hour;
  local.minute = tm.tm_min;
  local.second = tm.tm_sec;
  local.weekday = tm.tm_wday;
  local.utcOffset = std::chrono::seconds(tm.tm_gmtoff);
  return local;
}

LocalDateTime LocalNow() { return LocalTime(engine::clock::Now()); }

std::chrono::system_clock::time_point FromLocal(const LocalDateTime& local) {
  std::tm tm{};
  tm.tm_year = local.year - kTmBaseYear;
  tm.tm_mon = local.month - 1;
  tm.tm_mday = local.day;
  tm.tm_hour = local.hour;
  tm.tm_min = local.minute;
  tm.tm_sec = local.second;
  // -1 leaves it to mktime to work out whether daylight saving applies on that date.
  tm.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace platform
