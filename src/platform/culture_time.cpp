/*
 * Splits UTC times into calendar fields, writes fields as text in the layout of the device's
 * language, and reads such text back. The parser tries both layouts whatever the current language
 * is, so a stored text stays readable after a language change. The texts carry no weekday or UTC
 * offset, so parsing leaves those two fields at their defaults.
 */
#include "platform/culture_time.h"

#include <array>
#include <cstdio>

#include "platform/device.h"

namespace platform {
namespace {

constexpr int kHoursOnAClock = 12;
constexpr std::size_t kTextSize = 48;

}  // namespace

LocalDateTime UtcDateTime(std::chrono::system_clock::time_point utc) {
  using namespace std::chrono;
  // floor rounds towards the past, so the clock part is never negative: one second before 1970
  // gives 31 December 1969, 23:59:59.
  auto day = floor<days>(utc);
  year_month_day date{day};
  hh_mm_ss clock{floor<seconds>(utc - day)};
  LocalDateTime fields;
  fields.year = static_cast<int>(date.year());
  fields.month = static_cast<int>(static_cast<unsigned>(date.month()));
  fields.day = static_cast<int>(static_cast<unsigned>(date.day()));
  fields.hour = static_cast<int>(clock.hours().count());
  fields.minute = static_cast<int>(clock.minutes().count());
  fields.second = static_cast<int>(clock.seconds().count());
  fields.weekday = static_cast<int>(weekday{day}.c_encoding());
  fields.utcOffset = seconds(0);
  return fields;
}

std::string CultureDateTimeText(const LocalDateTime& time) {
  std::array<char, kTextSize> text{};
  if (device::Language() == device::SystemLanguage::Japanese) {
    std::snprintf(text.data(), text.size(), "%04d/%02d/%02d %d:%02d:%02d", time.year, time.month, time.day,
                  time.hour, time.minute, time.second);
  } else {
    // Hours 0 and 12 both show as 12, told apart by AM and PM; 13 shows as 1 PM.
    int hour = time.hour % kHoursOnAClock == 0 ? kHoursOnAClock : time.hour % kHoursOnAClock;
    std::snprintf(text.data(), text.size(), "%d/%d/%04d %d:%02d:%02d %s", time.month, time.day, time.year,
                  hour, time.minute, time.second, time.hour < kHoursOnAClock ? "AM" : "PM");
  }
  return text.data();
}

std::optional<LocalDateTime> ParseCultureDateTimeText(std::string_view view) {
  std::string text(view);
  LocalDateTime time;
  auto whole = [&](int fields, int wanted, int consumed) {
    return fields == wanted && consumed == static_cast<int>(text.size());
  };
  int consumed = 0;
  int fields = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &time.year, &time.month, &time.day,
                           &time.hour, &time.minute, &time.second, &consumed);
  // %n stores the length only when everything before it matched, so comparing it with the text's
  // size also rejects trailing characters. "1/2/2024 3:04:05 PM" stops after four fields here, its
  // year read as 20 and 24.
  if (!whole(fields, 6, consumed)) {
    std::array<char, 3> half{};
    consumed = 0;
    fields = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2[AP]M%n", &time.month, &time.day,
                         &time.year, &time.hour, &time.minute, &time.second, half.data(), &consumed);
    if (!whole(fields, 7, consumed) || time.hour < 1 || time.hour > kHoursOnAClock) return std::nullopt;
    // 12 AM becomes 0, 12 PM stays 12 and 1 PM becomes 13.
    time.hour = time.hour % kHoursOnAClock + (half[0] == 'P' ? kHoursOnAClock : 0);
  }
  if (time.month < 1 || time.month > 12 || time.day < 1 || time.day > 31 || time.hour > 23 ||
      time.minute > 59 || time.second > 59)
    return std::nullopt;
  return time;
}

}  // namespace platform
