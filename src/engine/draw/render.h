// Turns the scene tree into the frame's draw list, and remembers the drawing order for taps.
#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/draw/draw_list.h"

namespace engine {

class Graphic;
class Canvas;

namespace render {

// One graphic that can take taps, in drawing order.
struct HitEntry {
  Ref<Graphic> graphic;
  Ref<Canvas> canvas;  // the root canvas whose space it lies in
  Rect clip;           // screen pixels, y down; width < 0 when nothing clips it
  bool interactable = true;
};

// One graphic as it was drawn: where on the screen and in which colour.
struct DrawnEntry {
  Ref<Graphic> graphic;
  Rect screen;  // bounding box in screen pixels, y down
  Color color;  // with the groups' alpha
};

// Builds the draw list of the scenes as they stand.
const DrawList& Build();
const DrawList& Last();
// Graphics that take taps, in the order they were drawn last (the last one is on top).
const std::vector<HitEntry>& HitOrder();
// Every graphic drawn or taking taps last frame, in drawing order (kept only while recording).
const std::vector<DrawnEntry>& Drawn();
void SetRecording(bool on);

}  // namespace render
}  // namespace engine
