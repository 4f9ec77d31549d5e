// What the toolkit's tests share: a scene with a camera and a canvas, templates, frames and the log.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/input.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/screen.h"

namespace uitest {

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    logId_ = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      lines.push_back({level, std::string(line)});
    });
  }
  void TearDown() override {
    engine::log::RemoveListener(logId_);
    engine::scenes::Shutdown();
    engine::screen::SetSize(720, 1280);
    engine::Time::SetTimeScale(1);
  }

  // Opens a scene holding a camera and a canvas, and fills the canvas.
  engine::Node& OpenCanvas(std::function<void(engine::Node& canvas)> build = {}) {
    engine::scenes::Register("UiTest", [build](engine::Scene& scene) {
      auto& camera = scene.root().AddChild("camera").Add<engine::Camera>();
      engine::Node& canvas = scene.root().AddChild("canvas");
      canvas.Add<engine::Canvas>().SetWorldCamera(&camera);
      if (build) build(canvas);
    });
    engine::scenes::LoadNow("UiTest");
    return *engine::scenes::Active()->root().Find("canvas");
  }

  // A template: the node that fill makes under parent, remembering how it was made.
  static engine::Node& Template(engine::Node& parent, std::string name,
                                std::function<void(engine::Node&)> fill = {}) {
    engine::Node::Builder builder = [name, fill](engine::Node& under) -> engine::Node& {
      engine::Node& made = under.AddChild(name);
      if (fill) fill(made);
      return made;
    };
    engine::Node& made = builder(parent);
    made.SetBuilder(builder);
    return made;
  }

  static void Frame(double seconds = 1.0 / 60) { engine::runtime::Frame(seconds); }
  static void Frames(int count, double seconds = 1.0 / 60) {
    for (int i = 0; i < count; ++i) Frame(seconds);
  }

  // Input at a point of the design space (the canvas's world space at 720 x 1280).
  static engine::Vec2 Screen(engine::Vec2 world) { return {world.x + 360, 640 - world.y}; }
  static void Tap(engine::Vec2 world) {
    engine::input::PointerDown(Screen(world));
    Frame();
    engine::input::PointerUp(Screen(world));
    Frame();
  }
  // Press, move in steps of a frame each, release.
  static void Drag(engine::Vec2 from, engine::Vec2 to, int steps = 6) {
    engine::input::PointerDown(Screen(from));
    Frame();
    for (int i = 1; i <= steps; ++i) {
      float f = static_cast<float>(i) / static_cast<float>(steps);
      engine::input::PointerMove(Screen(from + (to - from) * f));
      Frame();
    }
    engine::input::PointerUp(Screen(to));
    Frame();
  }

  bool Logged(engine::LogLevel level, std::string_view text) const {
    for (const auto& line : lines)
      if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
  }

  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  std::vector<Line> lines;

 private:
  int logId_ = 0;
};

// A component that runs a routine on the test's behalf and says when it has ended.
struct Runner : engine::Component {
  bool done = false;
  void Run(engine::Task<> task) { StartRoutine(Wrap(std::move(task), &done)); }
  static engine::Task<> Wrap(engine::Task<> task, bool* flag) {
    *flag = false;
    co_await task;
    *flag = true;
  }
};

}  // namespace uitest
