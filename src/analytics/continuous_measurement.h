// A one-shot retention event: the first measured run stores its time, and the event is logged once,
// on the first later run that starts inside the window [first + next, first + next + period]. A run
// after the window logs nothing, ever.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace Orbelle::Analytics {

class ContinuousMeasurement {
 public:
  static constexpr const char* FirstTimeSaveKey = ".FirstTime";
  static constexpr const char* IsFinishSaveKey = ".IsFinish";
  static constexpr double kSecondsPerHour = 3600.0;

  // Without a save key the event's name is the prefix of the two stored values.
  ContinuousMeasurement(double nextSeconds, double periodSeconds, std::string eventName,
                        std::optional<std::string> saveKey);
  static ContinuousMeasurement FromHours(int nextHours, int periodHours, std::string eventName,
                                         std::optional<std::string> saveKey);

  // Throws when the stored first time can't be read back.
  void Measure() const;
  // Forgets the measurement: the next Measure starts it again.
  void Delete() const;

  double Next;
  double Period;
  std::string EventName;
  std::string SaveKey;
};

// A local time as the device's language writes it ("2026/05/01 9:05:00", "5/1/2026 9:05:00 AM"), and
// back; either form reads in either language.
std::string LocalTimeText(std::chrono::system_clock::time_point time);
std::optional<std::chrono::system_clock::time_point> ParseLocalTimeText(const std::string& text);

}  // namespace Orbelle::Analytics
