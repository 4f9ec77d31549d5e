/*
 * Provides a wall clock and a frame clock that share no state. The wall clock reads the system
 * time or a hand-moved instant, then adds an offset; UtcTicks passes that result through the tick
 * conversion. Its state is atomic, while the frame clock is plain data that BeginFrame advances
 * and the Time getters read without a lock.
 */
#include "engine/core/clock.h"

#include <algorithm>
#include <atomic>
#include <limits>

namespace engine {
namespace clock {
namespace {
std::atomic<std::int64_t> offsetSeconds{0};
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kEpochTicks = 621'355'968'000'000'000LL;
}  // namespace

static std::atomic<bool> manual{false};
static std::atomic<std::int64_t> manualNanos{0};

std::chrono::system_clock::time_point Now() {
  auto base = manual ? std::chrono::system_clock::time_point(
                           std::chrono::duration_cast<std::chrono::system_clock::duration>(
                               std::chrono::nanoseconds(manualNanos.load())))
                     : std::chrono::system_clock::now();
  return base + std::chrono::seconds(offsetSeconds.load());
}
void SetManual(std::chrono::system_clock::time_point start) {
  manualNanos = std::chrono::duration_cast<std::chrono::nanoseconds>(start.time_since_epoch()).count();
  // Set after the instant, so that a thread that sees the flag also sees the new start. Nothing
  // here clears it again.
  manual = true;
}
// Moves the stored instant even while the system clock is in use; a later SetManual overwrites it.
void Advance(std::chrono::nanoseconds delta) { manualNanos += delta.count(); }
bool Manual() { return manual; }
void SetOffset(std::chrono::seconds offset) { offsetSeconds = offset.count(); }
void AddOffset(std::chrono::seconds delta) { offsetSeconds += delta.count(); }
std::chrono::seconds Offset() { return std::chrono::seconds(offsetSeconds.load()); }

std::int64_t ToTicks(std::chrono::system_clock::time_point time) {
  auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(time.time_since_epoch()).count();
  // The division truncates toward zero: 250 ns after 1970 adds 2 ticks, 250 ns before it takes 2
  // away.
  return kEpochTicks + ns / 100;
}
std::chrono::system_clock::time_point FromTicks(std::int64_t ticks) {
  // The clock counts nanoseconds, which reach only some 292 years either side of 1970: a stored time
  // further out (year 1, or a damaged value) is held at the nearest instant the clock can name.
  constexpr std::int64_t kReach = std::numeric_limits<std::int64_t>::max() / 100;
  // Subtracting the epoch from a very low count would overflow, so that case goes straight to the
  // lower bound.
  std::int64_t since =
      ticks < std::numeric_limits<std::int64_t>::min() + kEpochTicks ? -kReach : ticks - kEpochTicks;
  auto ns = std::chrono::nanoseconds(std::clamp(since, -kReach, kReach) * 100);
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(ns));
}
std::int64_t UtcTicks() { return ToTicks(Now()); }

}  // namespace clock

namespace {
struct FrameClock {
  float delta = 0, unscaled = 0, scale = 1;
  double realtime = 0, scaled = 0;
  std::int64_t frames = 0;
};
FrameClock frame;
}  // namespace

float Time::DeltaTime() { return frame.delta; }
float Time::UnscaledDeltaTime() { return frame.unscaled; }
float Time::TimeScale() { return frame.scale; }
// A negative scale becomes 0, which holds scaled time still. DeltaTime shows the change from the
// next BeginFrame.
void Time::SetTimeScale(float scale) { frame.scale = std::max(0.0f, scale); }
double Time::Realtime() { return frame.realtime; }
double Time::Scaled() { return frame.scaled; }
std::int64_t Time::FrameCount() { return frame.frames; }

// The cap comes before the scale: a 0.5 s frame at scale 2 gives unscaled 1/3 and delta 2/3, while
// realtime grows by the full 0.5.
void Time::BeginFrame(double realSeconds) {
  double capped = std::clamp(realSeconds, 0.0, kMaxFrameTime);
  frame.unscaled = static_cast<float>(capped);
  frame.delta = static_cast<float>(capped * frame.scale);
  frame.realtime += realSeconds;
  frame.scaled += frame.delta;
  ++frame.frames;
}

}  // namespace engine
