/*
 * Logs an event once if a run falls inside a time window counted from the first measured run.
 * Measure keeps two preferences under SaveKey, the first run's local time as text and a finish
 * flag, and compares the clock with the window they define. Measurements that share a SaveKey
 * share both values, so each needs its own.
 */
#include "analytics/continuous_measurement.h"

#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/analytics_service.h"
#include "platform/culture_time.h"
#include "platform/device.h"
#include "platform/local_time.h"
#include "platform/preference_store.h"

namespace Orbelle::Analytics {
std::string LocalTimeText(std::chrono::system_clock::time_point time) {
  return platform::CultureDateTimeText(platform::LocalTime(time));
}

std::optional<std::chrono::system_clock::time_point> ParseLocalTimeText(const std::string& text) {
  std::optional<platform::LocalDateTime> local = platform::ParseCultureDateTimeText(text);
  if (!local) return std::nullopt;
  return platform::FromLocal(*local);
}

ContinuousMeasurement::ContinuousMeasurement(double nextSeconds, double periodSeconds, std::string eventName,
                                             std::optional<std::string> saveKey)
    : Next(nextSeconds), Period(periodSeconds), EventName(std::move(eventName)) {
  // Falls back to the member and not to the parameter, whose text has already been moved out.
  SaveKey = saveKey ? std::move(*saveKey) : EventName;
}

ContinuousMeasurement ContinuousMeasurement::FromHours(int nextHours, int periodHours, std::string eventName,
                                                       std::optional<std::string> saveKey) {
  // 24 and 48 hours become 86400 and 172800 seconds.
  return ContinuousMeasurement(nextHours * kSecondsPerHour, periodHours * kSecondsPerHour,
                               std::move(eventName), std::move(saveKey));
}

void ContinuousMeasurement::Measure() const {
  auto& prefs = platform::Prefs();
  const std::string firstKey = SaveKey + FirstTimeSaveKey;
  const std::string finishKey = SaveKey + IsFinishSaveKey;
  if (prefs.GetInt(finishKey) == 1) return;
  auto now = engine::clock::Now();
  std::string stored = prefs.GetString(firstKey);
  // On the first run the window is counted from now, so it is already open only when Next is zero
  // or less.
  std::chrono::system_clock::time_point first = now;
  if (stored.empty()) {
    prefs.SetString(firstKey, LocalTimeText(now));
    prefs.Save();
  } else {
    auto parsed = ParseLocalTimeText(stored);
    if (!parsed)
      throw std::runtime_error("Failed DateTime.Parse : string = " + stored +
                               ", Language = " + platform::device::LanguageName());
    first = *parsed;
  }
  // Next is in fractional seconds; the cast turns it into the clock's own ticks, without which the
  // sum would be a time point of another type.
  auto from = first + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(Next));
  auto to = from + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(Period));
  // Both ends count. With 24 and 24 hours and a first run at 9:00 on day 1, the window runs from
  // 9:00 on day 2 to 9:00 on day 3.
  if (from <= now && now <= to) {
    platform::analytics::LogEvent(EventName);
    // Saved as soon as the event is logged, so that later runs stop at the check above.
    prefs.SetInt(finishKey, 1);
    prefs.Save();
  }
}

void ContinuousMeasurement::Delete() const {
  auto& prefs = platform::Prefs();
  // Both values go together: a finish flag left behind would keep the new measurement from ever
  // starting.
  prefs.DeleteKey(SaveKey + FirstTimeSaveKey);
  prefs.DeleteKey(SaveKey + IsFinishSaveKey);
  prefs.Save();
}

}  // namespace Orbelle::Analytics
