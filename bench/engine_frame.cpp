// A frame of a busy screen: 2,000 nodes, 400 sprites from two atlases and 40 labels.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "engine/text/text_layout.h"

namespace {

constexpr int kNodes = 2000, kSprites = 400, kTexts = 40;

// Adds an atlas whose sprites are named by the atlas name plus a number, the names Build looks up.
// Every texture byte is the same, so sprites differ in their texture and uv, not in their look.
void MakeAtlas(const std::string& name, int count) {
  engine::TextureId texture =
      engine::textures::Create(256, 256, std::vector<std::uint8_t>(256 * 256 * 4, 200));
  auto& atlas = engine::sprites::AddAtlas(name);
  for (int i = 0; i < count; ++i) {
    engine::Sprite sprite;
    sprite.name = name + std::to_string(i);
    sprite.texture = texture;
    // The 256 px texture is an 8 x 8 grid of 32 px cells, each 0.125 wide in uv. Sprite 10 is
    // column 2, row 1, at (0.25, 0.125); 64 sprites fill the grid.
    sprite.uv = {static_cast<float>(i % 8) / 8, static_cast<float>(i / 8 % 8) / 8, 0.125f, 0.125f};
    sprite.size = {32, 32};
    atlas.sprites().push_back(sprite);
  }
}

void Build(engine::Scene& scene) {
  auto& camera = scene.root().AddChild("camera").Add<engine::Camera>();
  engine::Node& canvas = scene.root().AddChild("canvas");
  canvas.Add<engine::Canvas>().SetWorldCamera(&camera);
  // Counts the nodes so far, starting with the camera and the canvas, so that the filler loop
  // knows where to stop.
  int made = 2;
  // Sprites of one atlas stand together, then the labels.
  for (int a = 0; a < 2; ++a) {
    engine::Node& group = canvas.AddChild("atlas" + std::to_string(a));
    ++made;
    for (int i = 0; i < kSprites / 2; ++i, ++made) {
      engine::Node& n = group.AddChild("s" + std::to_string(i));
      // The 64 must match the count given to MakeAtlas: sprite 70 of the first group reuses "a6".
      n.Add<engine::Image>().SetSprite(engine::sprites::Find((a ? "b" : "a") + std::to_string(i % 64)));
      // Twenty to a row at a 34 px pitch leaves 2 px gaps. Ten rows span less than the 400 px
      // between the groups, so the two atlases do not overlap.
      n.rect().SetAnchoredPosition(
          {static_cast<float>(i % 20) * 34 - 340, static_cast<float>(i / 20) * 34 - 600 + a * 400});
      n.rect().SetSize({32, 32});
    }
  }
  engine::Node& labels = canvas.AddChild("labels");
  ++made;
  for (int i = 0; i < kTexts; ++i, ++made) {
    engine::Node& n = labels.AddChild("t" + std::to_string(i));
    auto& text = n.Add<engine::Text>();
    text.SetText("Level " + std::to_string(i + 1) + " クリア");
    text.SetFontSize(28);
    n.rect().SetSize({300, 40});
    n.rect().SetAnchoredPosition({0, static_cast<float>(i) * 30 - 600});
  }
  engine::Node& plain = canvas.AddChild("plain");
  // By now made is 2 + 2 + 400 + 1 + 40 = 445, so 1,555 nodes without a drawing component follow.
  for (; made < kNodes; ++made) plain.AddChild("n" + std::to_string(made));
}

void BM_BusyScreenFrame(benchmark::State& state) {
  MakeAtlas("a", 64);
  MakeAtlas("b", 64);
  engine::scenes::Register("Busy", Build);
  engine::scenes::LoadNow("Busy");
  // One frame runs before the counter is read, so the work of a first frame stays out of the timed
  // figures.
  engine::runtime::Frame(1.0 / 60);
  auto before = engine::text::Counters();
  double cpu = 0;
  std::size_t batches = 0;
  for (auto _ : state) {
    auto cost = engine::runtime::Frame(1.0 / 60);
    cpu += cost.cpuMs;
    batches = cost.batches;
  }
  auto after = engine::text::Counters();
  // The CPU time is a mean over the timed frames, while draw_calls is the last frame's count and
  // texts_laid_out the total over all of them.
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
  state.counters["draw_calls"] = static_cast<double>(batches);
  state.counters["texts_laid_out"] = static_cast<double>(after.laidOut - before.laidOut);
  engine::scenes::Shutdown();
}
BENCHMARK(BM_BusyScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
