// A whole play of a stage on the real board, frame by frame as the player sees it: pairs tapped one
// after another with their chains, a bomb and a shuffle, until the stage is cleared; then the board at
// rest, and frames that run the stalemate test's tries on a board where every try plays almost the
// whole board before it fails. Reports the CPU of a frame (median, 99th percentile, most), the most
// draw calls in a frame, and the store's commits while the board rests.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/audio/audio.h"
#include "engine/controls/input.h"
#include "engine/core/random.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "frame/scene_transition.h"
#include "frame/sound_manager.h"
#include "platform/preference_store.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/puzzle_item_button.h"
#include "puzzle/views/tile.h"
#include "scenes/kit/kit.h"
#include "stage_layouts.h"
#include "support/board_play.h"
#include "temp_folder.h"

namespace {

using namespace Orbelle::Game;

constexpr double kFrame = 1.0 / 60;
constexpr int kMeasuredStage = 451;
constexpr double kRestSeconds = 30;

// Runs the stalemate test's tries inside the frame, as the board's test does.
struct StalemateTries : engine::Component {
  std::unique_ptr<StageData> stage;
  std::unique_ptr<ClearableDeal> deal;
  void Update() override {
    if (deal && deal->Step() != DealProgress::Running) deal.reset();
  }
};

struct Recorder {
  std::vector<double> cpu;
  std::size_t batches = 0;
  void Frame() {
    engine::runtime::FrameCost cost = engine::runtime::Frame(kFrame);
    cpu.push_back(cost.cpuMs);
    batches = std::max(batches, cost.batches);
  }
  void Seconds(double s) {
    for (int i = 0; i < static_cast<int>(s / kFrame); ++i) Frame();
  }
  double Percentile(double p) const {
    std::vector<double> sorted = cpu;
    std::sort(sorted.begin(), sorted.end());
    return sorted.empty() ? 0 : sorted[static_cast<std::size_t>(p * static_cast<double>(sorted.size() - 1))];
  }
};

PuzzleManager* board = nullptr;

void Tap(Recorder& rec, engine::Vec2 world) {
  engine::Canvas& canvas = *engine::scenes::Active()->root().Find("Canvas")->Get<engine::Canvas>();
  engine::Vec2 screen = canvas.WorldToScreen(world);
  engine::input::PointerDown(screen);
  rec.Frame();
  engine::input::PointerUp(screen);
  rec.Frame();
}

void TapItem(Recorder& rec, ItemCategory item) {
  for (PuzzleItemButton* button : board->ItemButtons())
    if (button->Category() == item) Tap(rec, button->rect().WorldBounds().Center());
}

void WholePlay(benchmark::State& state) {
  const std::string assets = ORBELLE_ASSETS_DIR;
  frame::SetAssetFolder(assets);
  engine::sprites::LoadFolder(assets + "/atlases", 1);
  engine::audio::LoadFolder(assets + "/sounds");
  engine::random::Seed(451);
  const MstStage* stage = MstData::GetStage(kMeasuredStage);
  std::string layout = stage ? stage->Data : bench::Mound();

  // As the boot scene leaves them: the player's state read and the sound object made.
  UserData::TileDesign();
  SoundManager::Instance();

  for (auto _ : state) {
    bool cleared = false, stalemate = false, canShuffle = false;
    engine::scenes::Register("Bench", [&](engine::Scene& scene) {
      kit::Shell shell = kit::MakeShell(scene);
      board = &testenv::AddPlayScreen(shell.safe);
      shell.safe.AddChild("tries").Add<StalemateTries>();
    });
    engine::scenes::LoadNow("Bench");
    Recorder sceneStart, setUp;
    sceneStart.Seconds(0.1);  // the scene's first frames: components start, labels are laid out
    bool ready = false;
    // Started within a frame, as the scene's controller starts it.
    engine::PostToMain([&] {
      board->StartTask([](std::string text, bool* c, bool* s, bool* can, bool* done) -> engine::Task<> {
        co_await board->Initialize(
            kMeasuredStage, text, [c](int) { *c = true; },
            [s, can](bool shuffle, int) {
              *s = true;
              *can = shuffle;
            },
            false);
        *done = true;
      }(layout, &cleared, &stalemate, &canShuffle, &ready));
    });
    while (!ready) setUp.Frame();
    board->StartTask(SceneTransition::FadeOut());
    setUp.Seconds(0.5);
    board->SetReady();
    UserData::SetCoin(10000);
    UserData::SetBomb(1);
    UserData::SetShuffle(1);

    Recorder play;
    for (int move = 0; !cleared && move < 200; ++move) {
      if (stalemate) {
        stalemate = false;
        if (!canShuffle) break;
        board->StartTask(engine::Discard(board->ClickShuffle(true)));
      }
      if (move == 12) TapItem(play, ItemCategory::Bomb);
      if (move == 24) TapItem(play, ItemCategory::Shuffle);
      while (board->Busy()) play.Frame();
      auto pair = testenv::FreePair(*board->Stage());
      if (!pair) {
        play.Seconds(0.5);
        continue;
      }
      Tap(play, board->TileOf(*pair->first)->tileImage->rect().WorldBounds().Center());
      play.Seconds(0.2);
      Tap(play, board->TileOf(*pair->second)->tileImage->rect().WorldBounds().Center());
      play.Seconds(0.3);
    }
    while (board->Busy()) play.Frame();
    play.Seconds(1);

    Recorder rest;
    std::int64_t commits = platform::Prefs().Commits();
    rest.Seconds(kRestSeconds);
    std::int64_t restCommits = platform::Prefs().Commits() - commits;

    Recorder tries;
    auto& stalemateTries = *engine::scenes::Active()->root().FindDeep("tries")->Get<StalemateTries>();
    stalemateTries.stage = StageData::Create(1, bench::Mound(true));
    stalemateTries.deal = std::make_unique<ClearableDeal>(PuzzleRules::GetTileList(*stalemateTries.stage),
                                                          true, kStalemateDealAttempts);
    while (stalemateTries.deal) tries.Frame();

    state.counters["stage_451"] = stage ? 1 : 0;
    state.counters["cleared"] = cleared;
    state.counters["frames"] = static_cast<double>(play.cpu.size());
    state.counters["cpu_ms_p50"] = play.Percentile(0.5);
    state.counters["cpu_ms_p99"] = play.Percentile(0.99);
    state.counters["cpu_ms_max"] = play.Percentile(1);
    state.counters["draw_calls"] = static_cast<double>(std::max(play.batches, rest.batches));
    state.counters["scene_start_ms"] = sceneStart.Percentile(1);
    state.counters["set_up_ms"] = setUp.Percentile(1);
    state.counters["rest_commits_30s"] = static_cast<double>(restCommits);
    state.counters["stalemate_frame_ms_max"] = tries.Percentile(1);
    engine::scenes::Shutdown();
  }
}

}  // namespace

BENCHMARK(WholePlay)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  ::setenv("SDL_VIDEODRIVER", "dummy", 0);
  ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  bench::TempFolder folder;
  ::setenv("ORBELLE_DATA_DIR", folder.path().c_str(), 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
