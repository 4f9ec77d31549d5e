/*
 * Splits a number of seconds into clock parts and texts, and picks the wording for an elapsed
 * time. The float overloads pass through Truncated and then call the int overload, so the rules
 * live in the int versions. The clock methods work on Total, which adds the countdown second
 * before any division; the elapsed-time methods add nothing.
 */
#include "frame/time_to_string.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "engine/core/format.h"
#include "frame/localization.h"

namespace {

constexpr std::int64_t kSecondsPerMinute = 60;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerDay = 86400;

// The texts of the elapsed time, each with {0} for the number.
constexpr std::string_view kDaysAgoKey = "271";
constexpr std::string_view kHoursAgoKey = "272";
constexpr std::string_view kMinutesAgoKey = "273";
constexpr std::string_view kJustNowKey = "274";

// Casting a float outside the range of int is undefined, so such values are pinned to the nearest
// limit and NaN becomes 0. The largest int rounds up to 2147483648 as a float, so the test must be
// >= to catch that value before the cast.
int Truncated(float second) {
  if (std::isnan(second)) return 0;
  constexpr float kLowest = static_cast<float>(std::numeric_limits<int>::min());
  constexpr float kHighest = static_cast<float>(std::numeric_limits<int>::max());
  if (second <= kLowest) return std::numeric_limits<int>::min();
  if (second >= kHighest) return std::numeric_limits<int>::max();
  return static_cast<int>(second);
}

// 64 bits, so that the added second cannot overflow.
std::int64_t Total(int second, bool countDown) { return std::int64_t{second} + (countDown ? 1 : 0); }

// Hours are not wrapped at a day: a total of 90061 splits into 25, 1 and 1.
std::string HourForm(std::int64_t total) {
  return engine::TwoDigits(total / kSecondsPerHour) + ":" +
         engine::TwoDigits(total % kSecondsPerHour / kSecondsPerMinute) + ":" +
         engine::TwoDigits(total % kSecondsPerMinute);
}

std::string MinuteForm(std::int64_t total) {
  return engine::TwoDigits(total % kSecondsPerHour / kSecondsPerMinute) + ":" +
         engine::TwoDigits(total % kSecondsPerMinute);
}

// An hour or more, counting the added second: 3599 seconds left in a countdown is a full hour.
bool NeedsHours(int second, bool countDown) {
  return second >= kSecondsPerHour || Total(second, countDown) >= kSecondsPerHour;
}

}  // namespace

int TimeToString::GetHourNum(int second, bool countDown) {
  return static_cast<int>(Total(second, countDown) / kSecondsPerHour);
}
int TimeToString::GetHourNum(float second, bool countDown) {
  return GetHourNum(Truncated(second), countDown);
}

// The remainder drops the full hours first: 3725 with the countdown second is 3726, which leaves
// 126 and so 2 minutes.
int TimeToString::GetMinuteNum(int second, bool countDown) {
  return static_cast<int>(Total(second, countDown) % kSecondsPerHour / kSecondsPerMinute);
}
int TimeToString::GetMinuteNum(float second, bool countDown) {
  return GetMinuteNum(Truncated(second), countDown);
}

// 59 with the countdown second gives 0 here, while GetMinuteNum gives 1 for it.
int TimeToString::GetSecondNum(int second, bool countDown) {
  return static_cast<int>(Total(second, countDown) % kSecondsPerMinute);
}
int TimeToString::GetSecondNum(float second, bool countDown) {
  return GetSecondNum(Truncated(second), countDown);
}

// This method and GetMinutesString hand over to each other on the same NeedsHours test, which ends
// the calls after one hop; differing tests could make them call each other without end. 3599 with
// the countdown second reaches HourForm as 3600.
std::string TimeToString::GetTimeString(int second, bool countDown) {
  if (!NeedsHours(second, countDown)) return GetMinutesString(second, countDown);
  return HourForm(Total(second, countDown));
}
std::string TimeToString::GetTimeString(float second, bool countDown) {
  return GetTimeString(Truncated(second), countDown);
}

std::string TimeToString::GetMinutesString(int second, bool countDown) {
  if (NeedsHours(second, countDown)) return GetTimeString(second, countDown);
  return MinuteForm(Total(second, countDown));
}
std::string TimeToString::GetMinutesString(float checkTime, bool countDown) {
  return GetMinutesString(Truncated(checkTime), countDown);
}

std::string TimeToString::GetMinutesOnlyString(int second, bool countDown) {
  return engine::TwoDigits(Total(second, countDown) % kSecondsPerHour / kSecondsPerMinute);
}
std::string TimeToString::GetMinutesOnlyString(float second, bool countDown) {
  return GetMinutesOnlyString(Truncated(second), countDown);
}

// The tests run from the largest unit down, and the integer division drops the rest: 7300 gives
// the hours text with 2. Anything under 60, negative differences included, keeps the just-now key.
std::string TimeToString::GetDifferenceTime(int second) {
  std::string_view key = kJustNowKey;
  std::int64_t unit = kSecondsPerMinute;
  if (second >= kSecondsPerDay) {
    key = kDaysAgoKey;
    unit = kSecondsPerDay;
  } else if (second >= kSecondsPerHour) {
    key = kHoursAgoKey;
    unit = kSecondsPerHour;
  } else if (second >= kSecondsPerMinute) {
    key = kMinutesAgoKey;
  }
  return engine::Format(Localization::GetText(key), {std::int64_t{second} / unit});
}
std::string TimeToString::GetDifferenceTime(float second) { return GetDifferenceTime(Truncated(second)); }

std::string TimeToString::GetDifferenceTime(std::chrono::system_clock::time_point checkTime,
                                            std::chrono::system_clock::time_point nowTime) {
  // The difference is positive when checkTime lies in the past. It is clamped before the cast to
  // int, since narrowing first could turn a long span into an unrelated number.
  auto seconds = std::chrono::duration_cast<std::chrono::seconds>(nowTime - checkTime).count();
  constexpr auto kLowest = std::int64_t{std::numeric_limits<int>::min()};
  constexpr auto kHighest = std::int64_t{std::numeric_limits<int>::max()};
  return GetDifferenceTime(static_cast<int>(std::clamp<std::int64_t>(seconds, kLowest, kHighest)));
}
