// One frame of a full board in motion: three hundred tile views, each with an animator playing a
// looping clip, and a confetti effect of a few hundred particles, without drawing.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/frame.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/motion/particle_system.h"

namespace {

constexpr int kTiles = 300;
constexpr int kConfetti = 400;
constexpr double kFrame = 1.0 / 60;

void BuildBoard(engine::Scene& scene) {
  // One clip is shared by all 300 animators through the pointer, so a tile adds an animator and
  // its state, not another copy of the keys.
  auto pulse = std::make_shared<engine::AnimationClip>("pulse");
  pulse->SetLoop(true);
  // Both tracks end at 0.8 on the value they start with at 0, so the loop wraps around without a
  // jump.
  pulse->Track("", engine::Prop::Scale).Key(0, 1).Key(0.4f, 1.1f).Key(0.8f, 1);
  pulse->Track("face", engine::Prop::Alpha).Key(0, 1).Key(0.4f, 0.6f).Key(0.8f, 1);
  engine::Node& board = scene.root().AddChild("board");
  for (int i = 0; i < kTiles; ++i) {
    engine::Node& tile = board.AddChild("tile" + std::to_string(i));
    tile.AddChild("face").Add<engine::Image>();
    tile.Add<engine::Animator>().AddState("Idle", pulse);
  }
  auto& confetti = board.AddChild("confetti").Add<engine::ParticleSystem>();
  confetti.Settings().looping = true;
  // With every lifetime fixed at 1, this rate keeps about 400 particles alive once the first
  // second has passed.
  confetti.Settings().rate = kConfetti;
  confetti.Settings().lifetime = {1, 1};
  confetti.Settings().speed = {100, 300};
  confetti.Settings().spread = 120;
  confetti.Settings().gravity = {0, -400};
  confetti.Settings().spin = {-180, 180};
}

void BoardInMotion(benchmark::State& state) {
  engine::scenes::Register("Board", BuildBoard);
  engine::scenes::LoadNow("Board");
  // These 120 frames make two seconds, twice a particle's lifetime, so the confetti has reached
  // its steady count before timing starts.
  for (int i = 0; i < 120; ++i) engine::frame::Run(kFrame);
  for (auto _ : state) engine::frame::Run(kFrame);
  engine::scenes::Shutdown();
}
BENCHMARK(BoardInMotion)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
