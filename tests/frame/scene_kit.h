// A few nodes that the frame's tests build their scenes from: a camera with a canvas, a control
// that counts taps, and stepping the frame loop.
#pragma once

#include "engine/controls/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"

namespace frametest {

inline constexpr double kFrame = 1.0 / 60;
inline constexpr engine::Vec2 kScreenCentre{360, 640};

inline void Frames(int count) {
  for (int i = 0; i < count; ++i) engine::runtime::Frame(kFrame);
}

// Runs frames until the condition holds; returns the number run, or -1 past the limit.
template <class F>
int FramesUntil(F done, int limit = 600) {
  for (int i = 0; i <= limit; ++i) {
    if (done()) return i;
    engine::runtime::Frame(kFrame);
  }
  return -1;
}

struct TapCounter : engine::Component, engine::PointerClickHandler {
  int taps = 0;
  void OnPointerClick(engine::PointerEvent&) override { ++taps; }
};

// A root canvas on its own camera.
inline engine::Node& Canvas(engine::Node& parent, const char* name, int sortingOrder = 0) {
  engine::Node& node = parent.AddChild(name);
  auto& canvas = node.Add<engine::Canvas>();
  canvas.SetSortingOrder(sortingOrder);
  return node;
}

// A full-screen control that counts the taps that reach it.
inline TapCounter& Control(engine::Node& canvas) {
  engine::Node& node = canvas.AddChild("control");
  node.rect().Stretch();
  node.Add<engine::Graphic>();
  return node.Add<TapCounter>();
}

// An invisible graphic that takes every tap on its canvas.
inline engine::Graphic& Shield(engine::Node& canvas) {
  engine::Node& node = canvas.AddChild("shield");
  node.rect().Stretch();
  auto& graphic = node.Add<engine::Graphic>();
  graphic.SetColor(engine::Color::Clear());
  return graphic;
}

inline void Tap(engine::Vec2 screen = kScreenCentre) {
  engine::input::PointerDown(screen);
  engine::runtime::Frame(kFrame);
  engine::input::PointerUp(screen);
  engine::runtime::Frame(kFrame);
}

}  // namespace frametest
