/*
 * Pins platform::LocalTime and platform::FromLocal to the zone named in TZ: one loop sets the
 * variable, turns a UTC instant into local fields and turns them back.
 */
#include "platform/local_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

using namespace std::chrono;

TEST(LocalTime, FollowsTheDevicesZoneAndItsSummerTime) {
  struct Case {
    const char* zone;
    sys_seconds utc;
    int year, month, day, hour, weekday;
    hours offset;
  };
  // 20:30 UTC on 29 February plus 9 h is 05:30 on 1 March, a Friday, so weekday 5 counts from
  // Sunday as 0.
  for (const Case& c : std::initializer_list<Case>{
           {"JST-9", sys_days{2024y / February / 29} + 20h + 30min, 2024, 3, 1, 5, 5, 9h},
           {"UTC0", sys_days{2024y / February / 29} + 20h + 30min, 2024, 2, 29, 20, 4, 0h},
           {"CET-1CEST,M3.5.0,M10.5.0/3", sys_days{2024y / July / 1} + 23h + 30min, 2024, 7, 2, 1, 2, 2h},
           {"CET-1CEST,M3.5.0,M10.5.0/3", sys_days{2024y / January / 1} + 23h + 30min, 2024, 1, 2, 0, 2, 1h},
       }) {
    ::setenv("TZ", c.zone, 1);
    ::tzset();
    // The 250 ms must be dropped: FromLocal has to return the whole second.
    platform::LocalDateTime local = platform::LocalTime(c.utc + 250ms);
    EXPECT_EQ(local.year, c.year) << c.zone;
    EXPECT_EQ(local.month, c.month) << c.zone;
    EXPECT_EQ(local.day, c.day) << c.zone;
    EXPECT_EQ(local.hour, c.hour) << c.zone;
    EXPECT_EQ(local.minute, 30) << c.zone;
    EXPECT_EQ(local.weekday, c.weekday) << c.zone;
    EXPECT_EQ(local.utcOffset, c.offset) << c.zone;
    EXPECT_EQ(platform::FromLocal(local), c.utc) << c.zone;
  }
}

}  // namespace
