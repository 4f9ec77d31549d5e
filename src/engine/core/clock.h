// The wall clock and the frame clock, each with one home so that tests and the driver can move them.
#pragma once

#include <chrono>
#include <cstdint>

namespace engine {

namespace clock {

// UTC now, moved by the offset that the driver or a test sets.
std::chrono::system_clock::time_point Now();
void SetOffset(std::chrono::seconds offset);
void AddOffset(std::chrono::seconds delta);
std::chrono::seconds Offset();
// A clock that moves only when told (the driver's): Now() is the given instant plus the offset.
void SetManual(std::chrono::system_clock::time_point start);
void Advance(std::chrono::nanoseconds delta);
bool Manual();

// The number of 100-nanosecond intervals since 0001-01-01 00:00:00 UTC.
std::int64_t UtcTicks();
std::int64_t ToTicks(std::chrono::system_clock::time_point time);
std::chrono::system_clock::time_point FromTicks(std::int64_t ticks);
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace clock

// Frame time, set by the frame loop once per frame.
struct Time {
  static float DeltaTime();          // scaled, capped at a third of a second
  static float UnscaledDeltaTime();  // capped the same way
  static float TimeScale();
  static void SetTimeScale(float scale);
  static double Realtime();  // seconds since start, unscaled
  static double Scaled();    // sum of the scaled frame times
  static std::int64_t FrameCount();

  // For the frame loop and tests: begins a frame of the given real length.
  static void BeginFrame(double realSeconds);
  static constexpr double kMaxFrameTime = 1.0 / 3.0;
};

}  // namespace engine
