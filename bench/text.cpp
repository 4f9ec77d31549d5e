// Laying out the forty labels of a busy screen: new texts every frame, the same texts again, and
// the same texts once the glyph atlas has been emptied.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/text/glyph_atlas.h"
#include "engine/text/text_layout.h"

namespace {

using namespace engine::text;

constexpr int kLabels = 40;
// At 1.5 pixels to the unit, 1080 x 1920 pixels are 720 x 1280 units.
constexpr float kPixelsPerUnit = 1.5f;  // a 1080 x 1920 screen

struct Label {
  std::string format;
  TextStyle style;
  engine::Vec2 box;
};

// Deals the eight kinds out in turn, so each appears five times among the forty labels. Every
// format must hold a "{}" for Text to fill.
std::vector<Label> Screen() {
  TextStyle body;
  body.size = 28;
  TextStyle title = body;
  title.weight = FontWeight::ExtraBold;
  title.size = 44;
  title.hAlign = HAlign::Center;
  title.outlineWidth = 3;
  TextStyle fit = body;
  fit.bestFit = true;
  fit.minSize = 16;
  fit.maxSize = 32;
  const std::vector<Label> kinds = {
      {"ステージ {}", title, {400, 60}},
      {"{}", body, {160, 40}},
      {"ライフが{}つ回復しました。", body, {500, 80}},
      {"Stage {} cleared! Well done.", fit, {300, 80}},
      {"コインが足りません。ショップで{}コインを購入しますか？", fit, {420, 100}},
      {"あと{}分で回復", body, {300, 40}},
      {"Watch a video to get {} coins for free", body, {360, 120}},
      {"∞ {}", title, {200, 60}},
  };
  std::vector<Label> labels;
  for (int i = 0; i < kLabels; ++i) labels.push_back(kinds[i % kinds.size()]);
  return labels;
}

// Only the first "{}" is replaced. In a format without one, find gives npos and replace throws
// std::out_of_range.
std::string Text(const Label& label, int value) {
  std::string out = label.format;
  out.replace(out.find("{}"), 2, std::to_string(value));
  return out;
}

// The round sets the numbers in the texts: round 0 writes 0 to 39, round 1 writes 40 to 79. A new
// round therefore repeats no earlier text, while the same round again repeats them all.
void LayoutAll(const std::vector<Label>& labels, int round) {
  for (int i = 0; i < kLabels; ++i) {
    const Label& label = labels[i];
    benchmark::DoNotOptimize(
        LayoutText(Text(label, round * kLabels + i), label.style, label.box, kPixelsPerUnit));
  }
}

void Cold(benchmark::State& state) {
  auto labels = Screen();
  int round = 0;
  // Round 0 runs untimed, so first-use costs stay out of the figure; timing starts at round 1.
  LayoutAll(labels, round++);
  for (auto _ : state) LayoutAll(labels, round++);
}
BENCHMARK(Cold)->Unit(benchmark::kMicrosecond);

void Cached(benchmark::State& state) {
  auto labels = Screen();
  // Lays the round 0 texts out once beforehand, so that each timed pass only repeats them.
  LayoutAll(labels, 0);
  for (auto _ : state) LayoutAll(labels, 0);
}
BENCHMARK(Cached)->Unit(benchmark::kMicrosecond);

void AfterAtlasClear(benchmark::State& state) {
  auto labels = Screen();
  LayoutAll(labels, 0);
  for (auto _ : state) {
    // Inside the timed loop, so the figure includes the clearing itself.
    Atlas().Clear();
    LayoutAll(labels, 0);
  }
}
BENCHMARK(AfterAtlasClear)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
