// The texts of countdown labels (hh:mm:ss, mm:ss, mm), their parts, and how long ago something was.
#pragma once

#include <chrono>
#include <string>

class TimeToString {
 public:
  // With countDown one second is added before the seconds are split, so that a countdown shows the
  // second that has begun (0.4 seconds left reads as 00:01). The float forms drop the fraction first.
  static int GetHourNum(int second, bool countDown = true);
  static int GetHourNum(float second, bool countDown = true);
  static int GetMinuteNum(int second, bool countDown = true);
  static int GetMinuteNum(float second, bool countDown = true);
  static int GetSecondNum(int second, bool countDown = true);
  static int GetSecondNum(float second, bool countDown = true);

  // hh:mm:ss from an hour up, else mm:ss; the two forms give the same text for the same time.
  static std::string GetTimeString(int second, bool countDown = true);
  static std::string GetTimeString(float second, bool countDown = true);
  static std::string GetMinutesString(int second, bool countDown = true);
  static std::string GetMinutesString(float checkTime, bool countDown = true);
  // The minutes part alone.
  static std::string GetMinutesOnlyString(int second, bool countDown = true);
  static std::string GetMinutesOnlyString(float second, bool countDown = true);

  // How long ago, in the current language: whole days, hours or minutes, or "just now" under a minute.
  static std::string GetDifferenceTime(int second);
  static std::string GetDifferenceTime(float second);
  static std::string GetDifferenceTime(std::chrono::system_clock::time_point checkTime,
                                       std::chrono::system_clock::time_point nowTime);
};
