// Dates and times in the device culture's text, written from UTC fields and read back.
#include "platform/culture_time.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace std::chrono;

// The other two variables are cleared because they come before LANG and would otherwise hide the
// locale set here.
void SetDeviceLanguage(const char* locale) {
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", locale, 1);
}

TEST(CultureTime, BothCulturesFromUtcFieldsAndBack) {
  struct Case {
    system_clock::time_point utc;
    const char* japanese;
    const char* english;
  };
  // Hour 0 is written 12 AM and hour 12 is 12 PM in English, while the Japanese text has 0:00 and
  // 12:05. The case before 1970 lies a tenth of a second before midnight and must round down to
  // 23:59:59, not up towards zero.
  const Case cases[] = {
      {sys_days{1970y / January / 2} + 5s, "1970/01/02 0:00:05", "1/2/1970 12:00:05 AM"},
      {sys_days{2026y / May / 1} + 12h + 5min, "2026/05/01 12:05:00", "5/1/2026 12:05:00 PM"},
      {sys_days{2026y / December / 31} + 23h + 59min + 59s, "2026/12/31 23:59:59", "12/31/2026 11:59:59 PM"},
      {sys_seconds{-1s} + 900ms, "1969/12/31 23:59:59", "12/31/1969 11:59:59 PM"},        // before 1970
      {system_clock::time_point::max(), "2262/04/11 23:47:16", "4/11/2262 11:47:16 PM"},  // the clock's last
  };
  for (const Case& c : cases) {
    platform::LocalDateTime fields = platform::UtcDateTime(c.utc);
    SetDeviceLanguage("ja_JP.UTF-8");
    EXPECT_EQ(platform::CultureDateTimeText(fields), c.japanese);
    SetDeviceLanguage("en_US.UTF-8");
    EXPECT_EQ(platform::CultureDateTimeText(fields), c.english);
    // Both texts are read while the device is set to English, so the reader must know either form
    // whatever the current culture is.
    for (const char* text : {c.japanese, c.english}) {
      std::optional<platform::LocalDateTime> read = platform::ParseCultureDateTimeText(text);
      ASSERT_TRUE(read) << text;
      // Fractions of a second are left out of the comparison, as the text has none.
      EXPECT_EQ(std::tie(read->year, read->month, read->day, read->hour, read->minute, read->second),
                std::tie(fields.year, fields.month, fields.day, fields.hour, fields.minute, fields.second))
          << text;
    }
  }
}

TEST(CultureTime, ReadsNothingElse) {
  // Each text breaks one rule: a missing time, text after the end, a month 13, an hour outside 1
  // to 12 beside AM or PM, an hour 24, a minute 60, a year of five digits. None may be read in
  // part or carried over into the next unit.
  for (const char* text : {"", "2026/05/01", "2026/05/01 9:05:00 trailing", "13/40/2026 1:00:00 AM",
                           "5/1/2026 0:05:00 AM", "5/1/2026 13:05:00 PM", "2026/13/01 9:05:00",
                           "2026/05/01 24:00:00", "2026/05/01 9:60:00", "10000/01/01 0:00:00"})
    EXPECT_EQ(platform::ParseCultureDateTimeText(text), std::nullopt) << text;
}

}  // namespace
