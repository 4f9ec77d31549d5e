// The player state's tests run on a wall clock that moves only when told, from a fixed day.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "engine/core/clock.h"
#include "platform/preference_store.h"

namespace testclock {

// 2024-05-01 00:00:00 UTC.
inline constexpr std::int64_t kStartTicks = 638'501'184'000'000'000;
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

inline void Start() {
  engine::clock::SetOffset(std::chrono::seconds(0));
  engine::clock::SetManual(engine::clock::FromTicks(kStartTicks));
}
inline void Move(double seconds) {
  engine::clock::Advance(std::chrono::nanoseconds(static_cast<std::int64_t>(seconds * 1e9)));
}
inline std::int64_t Now() { return engine::clock::UtcTicks(); }
inline std::int64_t Ago(double seconds) {
  return Now() - static_cast<std::int64_t>(seconds * kTicksPerSecond);
}

// Values that an earlier run left, written before the player state first looks.
inline void Stored(std::string_view key, int value) {
  platform::Prefs().SetInt(key, value);
  platform::Prefs().Save();
}
inline void Stored(std::string_view key, std::string_view text) {
  platform::Prefs().SetString(key, text);
  platform::Prefs().Save();
}

}  // namespace testclock
