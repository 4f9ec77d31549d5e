// A frame of the stage tools' list while it scrolls: the same cost with a hundred stages as with ten
// thousand, and no node made while it scrolls. Ten stages cost less only because ten buttons are
// drawn in place of a screenful.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "platform/files.h"
#include "puzzle/developer_stage_list.h"
#include "scenes/tools/tool_scenes.h"
#include "temp_folder.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace {

constexpr float kSweep = 1500, kStep = 37;

void BM_StageSelectScrollFrame(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  bench::TempFolder temp;
  const std::string& folder = temp.path();
  std::string line(18 * 20 + 19, '0');
  for (int y = 1; y < 20; ++y) line[static_cast<std::size_t>(y * 19 - 1)] = ',';
  line[0] = 'A';
  line[1] = line[19] = line[20] = '1';
  std::string file;
  for (int i = 0; i < entries; ++i) file += line + "\n";
  platform::files::WriteTextAtomic(folder + "/StageData.txt", file);
  Orbelle::Game::Data::SetFilePath(folder);
  scenes::tools::Register();
  engine::scenes::LoadNow(scenes::tools::kStageSelectScene);
  for (int i = 0; i < 40; ++i) engine::runtime::Frame(1.0 / 60);
  engine::Node* content = engine::scenes::Active()->root().FindDeep("content");
  auto* list = content->Get<RecycleGridLayout>();
  std::size_t nodes = content->ChildCount();
  float offset = 0, direction = 1;
  double cpu = 0;
  for (auto _ : state) {
    offset += kStep * direction;
    // Ten stages fill two rows: their list bounces back at once, as a short list does.
    if (offset > kSweep || offset < 0) direction = -direction;
    content->rect().SetAnchoredPosition({0, offset});
    cpu += engine::runtime::Frame(1.0 / 60).cpuMs;
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
  state.counters["nodes_made"] = static_cast<double>(content->ChildCount() - nodes);
  state.counters["live_nodes"] = static_cast<double>(list->itemList().size());
  engine::scenes::Shutdown();
}
BENCHMARK(BM_StageSelectScrollFrame)->Arg(10)->Arg(100)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
