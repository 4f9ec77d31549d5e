#include "analytics/continuous_measurement.h"

#include <array>
#include <cstdio>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "platform/analytics_service.h"
#include "platform/device.h"
#include "platform/local_time.h"
#include "platform/preference_store.h"

namespace Orbelle::Analytics {
namespace {

constexpr int kHoursOnAClock = 12;
constexpr std::size_t kTextSize = 48;

}  // namespace

std::string LocalTimeText(std::chrono::system_clock::time_point time) {
  platform::LocalDateTime local = platform::LocalTime(time);
  std::array<char, kTextSize> text{};
  if (platform::device::Language() == platform::device::SystemLanguage::Japanese) {
    std::snprintf(text.data(), text.size(), "%04d/%02d/%02d %d:%02d:%02d", local.year, local.month, local.day,
                  local.hour, local.minute, local.second);
  } else {
    int hour = local.hour % kHoursOnAClock == 0 ? kHoursOnAClock : local.hour % kHoursOnAClock;
    std::snprintf(text.data(), text.size(), "%d/%d/%04d %d:%02d:%02d %s", local.month, local.day, local.year,
                  hour, local.minute, local.second, local.hour < kHoursOnAClock ? "AM" : "PM");
  }
  return text.data();
}

std::optional<std::chrono::system_clock::time_point> ParseLocalTimeText(const std::string& text) {
  platform::LocalDateTime local;
  auto whole = [&](int fields, int wanted, int consumed) {
    return fields == wanted && consumed == static_cast<int>(text.size());
  };
  int consumed = 0;
  int fields = std::sscanf(text.c_str(), "%4d/%2d/%2d %2d:%2d:%2d%n", &local.year, &local.month, &local.day,
                           &local.hour, &local.minute, &local.second, &consumed);
  if (!whole(fields, 6, consumed)) {
    std::array<char, 3> half{};
    consumed = 0;
    fields = std::sscanf(text.c_str(), "%2d/%2d/%4d %2d:%2d:%2d %2[AP]M%n", &local.month, &local.day,
                         &local.year, &local.hour, &local.minute, &local.second, half.data(), &consumed);
    if (!whole(fields, 7, consumed) || local.hour < 1 || local.hour > kHoursOnAClock) return std::nullopt;
    local.hour = local.hour % kHoursOnAClock + (half[0] == 'P' ? kHoursOnAClock : 0);
  }
  if (local.month < 1 || local.month > 12 || local.day < 1 || local.day > 31 || local.hour > 23 ||
      local.minute > 59 || local.second > 59)
    return std::nullopt;
  return platform::FromLocal(local);
}

ContinuousMeasurement::ContinuousMeasurement(double nextSeconds, double periodSeconds, std::string eventName,
                                             std::optional<std::string> saveKey)
    : Next(nextSeconds), Period(periodSeconds), EventName(std::move(eventName)) {
  SaveKey = saveKey ? std::move(*saveKey) : EventName;
}

ContinuousMeasurement ContinuousMeasurement::FromHours(int nextHours, int periodHours, std::string eventName,
                                                       std::optional<std::string> saveKey) {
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
  auto from = first + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(Next));
  auto to = from + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                       std::chrono::duration<double>(Period));
  if (from <= now && now <= to) {
    platform::analytics::LogEvent(EventName);
    prefs.SetInt(finishKey, 1);
    prefs.Save();
  }
}

void ContinuousMeasurement::Delete() const {
  auto& prefs = platform::Prefs();
  prefs.DeleteKey(SaveKey + FirstTimeSaveKey);
  prefs.DeleteKey(SaveKey + IsFinishSaveKey);
  prefs.Save();
}

}  // namespace Orbelle::Analytics
