/*
 * Hooks input and drawing into the frame loop as systems, then measures each frame by having the
 * draw system stamp a time that Frame compares with its own start.
 */
#include "engine/core/runtime.h"

#include <time.h>

#include "engine/controls/input.h"
#include "engine/core/frame.h"
#include "engine/core/world.h"
#include "engine/draw/render.h"
#include "engine/text/text.h"

namespace engine::runtime {
namespace {

double ThreadCpuMs() {
  timespec ts{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

bool initialised = false;
double frameStart = 0, drawDone = 0;

}  // namespace

void Init() {
  // Frame calls this every time; without the flag the systems would be added again on each frame.
  if (initialised) return;
  initialised = true;
  frame::AddSystem(frame::Phase::Input, [] { input::Process(); });
  frame::AddSystem(frame::Phase::Draw, [] {
    render::Build();
    SyncGlyphPages();
    drawDone = ThreadCpuMs();
  });
}

FrameCost Frame(double realSeconds) {
  Init();
  // Setting both makes the cost 0 if the draw system does not run, not a difference from an older
  // frame.
  frameStart = drawDone = ThreadCpuMs();
  frame::Run(realSeconds);
  return {drawDone - frameStart, render::Last().batches.size()};
}

void Pause(bool paused) { world::BroadcastPause(paused); }
void Quit() { world::BroadcastQuit(); }

}  // namespace engine::runtime
