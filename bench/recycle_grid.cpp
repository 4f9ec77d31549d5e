// A frame of a scrolling list of stages: the same cost with 100 entries as with 100,000, and no
// node made while it scrolls.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/controls/scroll_rect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/layout/content_size_fitter.h"
#include "engine/text/text.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace {

constexpr float kRowHeight = 120, kGap = 10, kViewHeight = 1100, kSweep = 2000, kStep = 37;
constexpr int kColumns = 3;

// Build sets both pointers anew on each scene load, and the benchmark reads them only before it
// shuts the scenes down.
RecycleGridLayout* list = nullptr;
engine::Node* content = nullptr;

void Build(engine::Scene& scene, int entries) {
  auto& camera = scene.root().AddChild("camera").Add<engine::Camera>();
  engine::Node& canvas = scene.root().AddChild("canvas");
  canvas.Add<engine::Canvas>().SetWorldCamera(&camera);
  engine::Node& view = canvas.AddChild("stageList");
  view.rect().SetSizeDelta({660, kViewHeight});
  auto& scroll = view.Add<engine::ScrollRect>();
  view.Add<engine::Image>().SetColor(engine::Color::Hex(0xfff4e0));
  engine::Node& viewport = view.AddChild("viewport");
  viewport.rect().Stretch();
  viewport.Add<engine::RectMask2D>();
  scroll.SetViewport(&viewport);
  content = &viewport.AddChild("content");
  list = &content->Add<RecycleGridLayout>();
  content->Add<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::Fit::PreferredSize);
  list->layout = RecycleGridLayout::Layout::Grid;
  list->direction = RecycleGridLayout::Direction::Vertical;
  list->columnNum = kColumns;
  list->size = {200, kRowHeight};
  list->spacing = {10, kGap};
  // The same function makes the base node and serves as its builder, so rows made later have the
  // same parts. The handler below looks the child up as "label" without a null check, so the two
  // names must stay equal.
  engine::Node::Builder row = [](engine::Node& parent) -> engine::Node& {
    engine::Node& node = parent.AddChild("stage");
    node.Add<engine::Image>().SetColor(engine::Color::Hex(0xf08080));
    auto& label = node.AddChild("label").Add<engine::Text>();
    label.rect().Stretch();
    label.SetFontSize(36);
    return node;
  };
  list->baseNode = &row(*content);
  list->baseNode->SetBuilder(row);
  list->dispNodeNum = entries;
  // The count is captured by value because the handler runs after Build has returned. Nodes are
  // reused, so SetActive is called both ways: a node hidden for an index outside the list must
  // show again for a valid one. With 100 entries, 34 rows of 3 have 102 cells, and indexes 100 and
  // 101 would be hidden.
  list->onDispNode.Add([entries](int index, engine::Node* node) {
    bool valid = index >= 0 && index < entries;
    node->SetActive(valid);
    if (valid) node->Find("label")->Get<engine::Text>()->SetText("Stage " + std::to_string(index + 1));
  });
  // Runs last, once the sizes, base node, entry count and handler are all set.
  list->Initialize();
}

void BM_StageListScrollFrame(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  engine::scenes::Register("List", [entries](engine::Scene& scene) { Build(scene, entries); });
  engine::scenes::LoadNow("List");
  engine::runtime::Frame(1.0 / 60);
  // Toward the middle of the list and never past its end, so that every frame shows full rows.
  const float rows = std::ceil(static_cast<float>(entries) / kColumns);
  // For 100 entries there are 34 rows of 130: halfway is 2210, but leaving room for the view and
  // the sweep gives 4420 - 3100 = 1320, which wins. For 100,000 entries, halfway, 2166710, is the
  // smaller.
  const float middle =
      std::min(rows / 2 * (kRowHeight + kGap), rows * (kRowHeight + kGap) - kViewHeight - kSweep);
  float offset = 0, direction = 1;
  // Counted before the warm-up, so a node added to the content there shows in nodes_made too.
  std::size_t nodes = content->ChildCount();
  for (int i = 0; i < 200; ++i) {  // warm the text caches over one sweep
    offset += kStep * direction;
    if (offset > kSweep || offset < 0) direction = -direction;
    content->rect().SetAnchoredPosition({0, middle + offset});
    engine::runtime::Frame(1.0 / 60);
  }
  double cpu = 0;
  for (auto _ : state) {
    // Offset and direction carry on from the warm-up, so the measured frames continue the same
    // back-and-forth motion without a jump.
    offset += kStep * direction;
    if (offset > kSweep || offset < 0) direction = -direction;
    content->rect().SetAnchoredPosition({0, middle + offset});
    cpu += engine::runtime::Frame(1.0 / 60).cpuMs;
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
  // Zero means that scrolling added no child to the content and existing nodes were reused.
  state.counters["nodes_made"] = static_cast<double>(content->ChildCount() - nodes);
  state.counters["live_nodes"] = static_cast<double>(list->itemList().size());
  engine::scenes::Shutdown();
}
BENCHMARK(BM_StageListScrollFrame)->Arg(100)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
