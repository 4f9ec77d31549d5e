/*
 * Checks how TimeToString turns seconds into clock texts, single parts and "ago" texts, for int
 * and float input. Counting down is the default and adds one second before the split, so most
 * cases state the flag or rely on that default on purpose.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/asset_folder.h"
#include "frame/localization.h"
#include "frame/time_to_string.h"
#include "support/test_env.h"

namespace {

struct ClockCase {
  int second;
  bool countDown;
  const char* text;
};

TEST(TimeToString, ClockTextsPickTheHourFormFromAnHourUp) {
  // Counting down turns 1799 into 1800, shown as "30:00", and -1 into 0. Hours appear from 3600
  // seconds up and may take more than two digits: 360000 / 3600 = 100.
  const ClockCase cases[] = {
      {3600, false, "01:00:00"},
      {3599, false, "59:59"},
      {3601, true, "01:00:02"},
      {1799, true, "30:00"},
      {0, true, "00:01"},
      {0, false, "00:00"},
      {360000, false, "100:00:00"},
      // The last second of the hour counts down from a full hour, not from "00:00".
      {3599, true, "01:00:00"},
      {-1, true, "00:00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.second) + (c.countDown ? " counting down" : ""));
    EXPECT_EQ(TimeToString::GetTimeString(c.second, c.countDown), c.text);
    EXPECT_EQ(TimeToString::GetMinutesString(c.second, c.countDown), c.text);
  }
}

TEST(TimeToString, PartsAddTheStartedSecond) {
  // 3599 + 1 = 3600 splits into 1, 0 and 0. Without the added second, 7385 = 2 * 3600 + 3 * 60 +
  // 5.
  EXPECT_EQ(TimeToString::GetHourNum(3599), 1);
  EXPECT_EQ(TimeToString::GetMinuteNum(3599), 0);
  EXPECT_EQ(TimeToString::GetSecondNum(3599), 0);
  EXPECT_EQ(TimeToString::GetHourNum(7385, false), 2);
  EXPECT_EQ(TimeToString::GetMinuteNum(7385, false), 3);
  EXPECT_EQ(TimeToString::GetSecondNum(7385, false), 5);
  EXPECT_EQ(TimeToString::GetMinutesOnlyString(7385, false), "03");
  // 2147483648 % 60 is 8, so the added second must not wrap around.
  EXPECT_EQ(TimeToString::GetSecondNum(2147483647), 8);  // no overflow past the largest int
}

TEST(TimeToString, FloatFormsDropTheFraction) {
  EXPECT_EQ(TimeToString::GetTimeString(59.9f, false), "00:59");
  // The fraction goes before the second is added: 0.4 becomes 0, then 1.
  EXPECT_EQ(TimeToString::GetMinutesString(0.4f), "00:01");
  EXPECT_EQ(TimeToString::GetTimeString(3599.5f), "01:00:00");
  EXPECT_EQ(TimeToString::GetHourNum(-0.5f, false), 0);
  // 2147483647 / 60 = 35791394 whole minutes, and 35791394 % 60 = 14.
  EXPECT_EQ(TimeToString::GetMinutesOnlyString(1e12f, false), "14");  // held at the largest int
}

TEST(TimeToString, ElapsedTimeTakesTheLargestWholeUnitInTheCurrentLanguage) {
  frame::SetAssetFolder(testenv::AssetsDir());
  Localization::Initialize("English");
  struct Case {
    int second;
    const char* text;
  };
  // Pairs on both sides of a limit: 86399 seconds are still 23 whole hours, 86400 make a day.
  // Negative times read as "Just now".
  const Case cases[] = {{86399, "23h ago"}, {86400, "1d ago"}, {59, "Just now"},
                        {60, "1m ago"},     {3600, "1h ago"},  {-5, "Just now"}};
  for (const auto& c : cases) EXPECT_EQ(TimeToString::GetDifferenceTime(c.second), c.text) << c.second;

  auto now = std::chrono::system_clock::now();
  // 7300.9 seconds are 2 hours and a little over a minute; only the hours are shown.
  EXPECT_EQ(TimeToString::GetDifferenceTime(now - std::chrono::milliseconds(7'300'900), now), "2h ago");
  Localization::Initialize("Japanese");
  EXPECT_EQ(TimeToString::GetDifferenceTime(3 * 86400.5f), "3日前");
}

}  // namespace
