// A scene for the motion tests: one node with a child "icon" that has an image, frames of 1/8 s.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/frame.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"

namespace motiontest {

// A power of two, so that play times add up exactly.
inline constexpr double kFrame = 0.125;

class MotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    listener_ = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level != engine::LogLevel::Info) logged.emplace_back(line);
    });
    auto& atlas = engine::sprites::AddAtlas("motion");
    for (const char* name : {"bud", "flower"})
      atlas.sprites().push_back({name, engine::kWhiteTexture, {0, 0, 1, 1}, {40, 20}});
    engine::scenes::Register("Motion", [](engine::Scene& scene) {
      engine::Node& root = scene.root().AddChild("root");
      root.Add<engine::Canvas>();
      engine::Node& actor = root.AddChild("actor");
      actor.Add<engine::CanvasGroup>();
      actor.AddChild("icon").Add<engine::Image>();
    });
    engine::scenes::LoadNow("Motion");
  }
  void TearDown() override {
    engine::scenes::Shutdown();
    engine::log::RemoveListener(listener_);
  }
  static engine::Node& Actor() { return *engine::scenes::Active()->root().Find("root/actor"); }
  static engine::Node& Icon() { return *Actor().Find("icon"); }
  static void Frames(int count) {
    for (int i = 0; i < count; ++i) engine::frame::Run(kFrame);
  }

  std::vector<std::string> logged;  // warnings and errors

 private:
  int listener_ = 0;
};

}  // namespace motiontest
