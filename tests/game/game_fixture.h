// What the tests of the puzzle scene's parts share: dialogs built by hand, frames, and the clips
// played.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "frame/asset_folder.h"
#include "frame/dialog.h"
#include "frame/sound_manager.h"
#include "support/test_env.h"

namespace gametest {

inline constexpr double kFrame = 1.0 / 60;

inline void Frames(int count) {
  for (int i = 0; i < count; ++i) engine::runtime::Frame(kFrame);
}

// A popup that opens and closes without animation, its window a child named "window".
inline Dialog& AddDialog(engine::Node& parent, const char* name) {
  engine::Node& root = parent.AddChild(name);
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetEnabled(false);
  engine::Node& window = root.AddChild("window");
  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.window = &window;
  dialog.openAnimType = Dialog::AnimType::None;
  dialog.closeAnimType = Dialog::AnimType::None;
  return dialog;
}

// The clips played since the last call.
inline std::vector<std::string> Played() {
  (void)SoundManager::Instance();
  return engine::audio::TakePlayed();
}
inline int Count(const std::vector<std::string>& clips, const std::string& name) {
  return static_cast<int>(std::count(clips.begin(), clips.end(), name));
}

// A scene of a canvas and whatever build adds to it, loaded at once.
class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
  }
  void TearDown() override { engine::scenes::Shutdown(); }
  template <class Build>
  void Open(Build build) {
    engine::scenes::Register("Test", [build](engine::Scene& scene) {
      engine::Node& canvas = scene.root().AddChild("canvas");
      canvas.Add<engine::Canvas>();
      build(canvas);
    });
    engine::scenes::LoadNow("Test");
    Frames(1);
    Played();
  }
};

}  // namespace gametest
