// What the stage tools' tests share: the developer file written from a few pieces, the tools'
// scenes opened as the game opens them, and the pointer moved, pressed and dragged over them in
// screen pixels, through the same hit-testing as a mouse.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/controls/input.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/render.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/asset_folder.h"
#include "frame/dialog.h"
#include "platform/files.h"
#include "puzzle/developer_stage_list.h"
#include "scenes/tools/tool_scenes.h"
#include "support/test_env.h"

namespace tooltest {

using engine::Node;
using engine::Vec2;
using testenv::SavePicture;

// One piece of a layout: its letter and its top-left half-cell.
struct Piece {
  char kind;
  int x, y, z = 0;
};

// The layout text of 18 x 20 layers holding the pieces, with "1" on the cells they cover.
inline std::string Layout(const std::vector<Piece>& pieces, int layers = 1) {
  constexpr int kWidth = 18, kHeight = 20;
  std::vector<std::string> grids(static_cast<std::size_t>(layers), std::string(kWidth * kHeight, '0'));
  for (const Piece& p : pieces) {
    int w = p.kind == 'I' ? 4 : p.kind == 'D' ? 6 : 2;
    int h = p.kind == 'I' || p.kind == 'D' ? 4 : 2;
    std::string& g = grids[static_cast<std::size_t>(p.z)];
    for (int dy = 0; dy < h; ++dy)
      for (int dx = 0; dx < w; ++dx) g[(p.y + dy) * kWidth + p.x + dx] = '1';
    g[p.y * kWidth + p.x] = p.kind;
  }
  std::string text;
  for (int z = 0; z < layers; ++z) {
    if (z) text += '&';
    for (int y = 0; y < kHeight; ++y)
      text += (y ? "," : "") + grids[static_cast<std::size_t>(z)].substr(y * kWidth, kWidth);
  }
  return text;
}

// A row of n plain tiles side by side from x, one tile (two half-cells) apart.
inline std::vector<Piece> Row(int n, int x, int y, int z = 0, char kind = 'A') {
  std::vector<Piece> row;
  for (int i = 0; i < n; ++i) row.push_back({kind, x + 2 * i, y, z});
  return row;
}

inline std::vector<Piece> operator+(std::vector<Piece> a, const std::vector<Piece>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class ToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    Orbelle::Game::Data::SetFilePath(testenv::DataDir());
    scenes::tools::Register();
    engine::random::Seed(11);
  }
  void TearDown() override { engine::scenes::Shutdown(); }

 public:
  static std::string StageFile() { return testenv::DataDir() + "/StageData.txt"; }
  static void WriteStages(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    ASSERT_TRUE(platform::files::WriteTextAtomic(StageFile(), text));
  }
  static std::string ReadStages() { return platform::files::ReadText(StageFile()).value_or(""); }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime::Frame(1.0 / 60);
  }
  // Frames until done; false after the limit.
  static bool FramesUntil(const std::function<bool()>& done, int limit = 1200) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  // Loads a scene and waits until its overlay has faded.
  static void Open(const char* scene) {
    engine::scenes::LoadNow(scene);
    Frames(40);
  }
  // Waits for a scene change that a tap started, and for the new scene to show.
  static bool Arrives(const std::string& scene) {
    bool arrived = FramesUntil([&] { return engine::scenes::ActiveName() == scene; });
    Frames(40);
    return arrived;
  }

  static Node* Find(std::string_view name) {
    engine::Scene* scene = engine::scenes::Active();
    return scene ? scene->root().FindDeep(name) : nullptr;
  }
  template <class T>
  static T& Get(std::string_view name) {
    Node* node = Find(name);
    EXPECT_NE(node, nullptr) << name;
    T* component = node ? node->Get<T>() : nullptr;
    EXPECT_NE(component, nullptr) << name;
    return *component;
  }
  static std::string TextOf(std::string_view name) { return Get<engine::Text>(name).GetText(); }

  // Where a point of a node's own space lies on the screen.
  static Vec2 ScreenPoint(Node& node, Vec2 local) {
    auto* canvas = node.GetInParent<engine::Canvas>();
    return canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint(local));
  }
  static Vec2 Centre(Node& node) { return ScreenPoint(node, node.rect().LocalRect().Center()); }

  static void Move(Vec2 p) {
    engine::input::PointerMove(p);
    Frames(1);
  }
  static void Press(Vec2 p, int button = 0) {
    engine::input::PointerMove(p);
    engine::input::PointerDown(p, button);
    Frames(1);
    engine::input::PointerUp(p, button);
    Frames(1);
  }
  static void Right(Vec2 p) { Press(p, 1); }
  // Presses at from, moves to to in steps, and lets go.
  static void Drag(Vec2 from, Vec2 to, int steps = 12) {
    engine::input::PointerMove(from);
    engine::input::PointerDown(from);
    Frames(1);
    for (int i = 1; i <= steps; ++i) {
      engine::input::PointerMove(Vec2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(steps)));
      Frames(1);
    }
    engine::input::PointerUp(to);
    Frames(1);
  }
  // Taps a node by name: it must be reachable, as a finger would find it.
  static void Tap(std::string_view name) {
    Node* node = Find(name);
    ASSERT_NE(node, nullptr) << name;
    Vec2 at = Centre(*node);
    engine::input::Hit hit = engine::input::Raycast(at);
    ASSERT_TRUE(engine::input::Reaches(at, *node))
        << name << " is covered by " << (hit.graphic ? hit.graphic->node().Path() : "nothing");
    Press(at);
  }
  // Waits while a dialog opens or closes.
  static void Settle(const Dialog& dialog) {
    FramesUntil([&] { return !dialog.IsAnimated(); });
    Frames(2);
  }
  static void Settle() { Frames(45); }
};

}  // namespace tooltest
