/*
 * Drives a particle system frame by frame and compares its live count, or the corners of its mesh,
 * with values worked out by hand. Make hangs a system under the fixture's actor, Frames advances
 * time in steps of 1/8 s, and Corners reads the mesh back with four corners for a particle.
 * Settings go in before the first frame, because a burst at time 0 comes with that frame.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/random.h"
#include "engine/draw/render.h"
#include "engine/motion/particle_system.h"
#include "motion_fixture.h"

namespace {

using engine::ParticleSettings;
using engine::ParticleSystem;

class Particles : public motiontest::MotionTest {
 protected:
  // The node owns the system, so the reference is good until that node is destroyed, at the latest
  // when TearDown shuts the scenes down.
  ParticleSystem& Make(ParticleSettings settings) {
    auto& node = Actor().AddChild("sparkle");
    auto& system = node.Add<ParticleSystem>();
    system.SetSettings(std::move(settings));
    system.SetSprite("flower");
    return system;
  }
  std::vector<engine::Vec2> Corners(ParticleSystem& system) {
    std::vector<engine::Vec2> out;
    for (const auto& v : system.CurrentMesh().vertices) out.push_back(v.position);
    return out;
  }
};

TEST_F(Particles, BurstAndRateOverALifetime) {
  ParticleSettings settings;
  settings.duration = 1;
  settings.rate = 20;
  settings.bursts = {{0, 10}};
  settings.lifetime = {0.5f, 0.5f};
  auto& system = Make(settings);

  // Frame by frame: the burst and the rate's share of each 1/8 s, less those older than 0.5 s.
  std::vector<std::size_t> alive = {12, 15, 17, 20, 10, 10, 10, 10, 8, 5, 3, 0};
  // The rate gives 2.5 a frame and the fraction carries over: 2, 5, 7, 10 in all after four
  // frames, on top of the burst's 10. Emission ends with frame 8 at 20 from the rate, so frame 9
  // holds 20 - 12 = 8.
  for (std::size_t frame = 0; frame < alive.size(); ++frame) {
    Frames(1);
    EXPECT_EQ(system.ParticleCount(), alive[frame]) << "frame " << frame + 1;
  }
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_FALSE(system.IsPlaying());
}

TEST_F(Particles, LoopingCyclesRepeatTheirBurstsUntilStopped) {
  ParticleSettings settings;
  settings.duration = 0.5f;
  settings.looping = true;
  settings.bursts = {{0, 5}};
  settings.lifetime = {10, 10};
  settings.maxParticles = 12;
  auto& system = Make(settings);
  Frames(5);  // cycles start at 0, 0.5
  EXPECT_EQ(system.ParticleCount(), 10u);
  // By 1.125 s a third cycle has begun, which would make 15 without the cap.
  Frames(4);
  EXPECT_EQ(system.ParticleCount(), 12u) << "held to the cap";

  system.Stop();
  system.Clear();
  Frames(8);
  EXPECT_EQ(system.ParticleCount(), 0u);
  system.Play();
  system.Emit(2);
  EXPECT_EQ(system.ParticleCount(), 2u);
  // Play began a new cycle at time 0, and its burst comes with this frame: 2 + 5 = 7.
  Frames(1);
  EXPECT_EQ(system.ParticleCount(), 7u);

  system.node().SetActive(false);
  EXPECT_EQ(system.ParticleCount(), 0u) << "a hidden effect drops its particles";
}

TEST_F(Particles, TheSameSeedGivesTheSameFlight) {
  ParticleSettings settings;
  settings.bursts = {{0, 8}};
  settings.speed = {50, 200};
  settings.spread = 360;
  settings.size = {10, 30};
  settings.spin = {-90, 90};
  settings.gravity = {0, -300};
  auto flight = [&](std::uint64_t seed) {
    // Seeded before the system exists, so that its draws start from this seed.
    engine::random::Seed(seed);
    auto& system = Make(settings);
    Frames(4);
    auto corners = Corners(system);
    engine::Node::DestroyImmediate(system.node());
    return corners;
  };
  auto first = flight(7);
  EXPECT_EQ(first.size(), 32u);
  EXPECT_EQ(flight(7), first);
  EXPECT_NE(flight(8), first);
}

TEST_F(Particles, ParticlesLeaveWithinTheConeAndABurstIsOneDrawCall) {
  ParticleSettings settings;
  settings.bursts = {{0, 40}};
  settings.speed = {100, 100};
  settings.direction = 90;
  settings.spread = 60;
  settings.size = {4, 4};
  Icon().SetActive(false);
  auto& system = Make(settings);
  Frames(2);
  auto corners = Corners(system);
  ASSERT_EQ(corners.size(), 160u);
  for (std::size_t i = 0; i < corners.size(); i += 4) {
    engine::Vec2 centre = (corners[i] + corners[i + 2]) * 0.5f;
    float degrees = std::atan2(centre.y, centre.x) * 180 / 3.14159265f;
    // Born in the first frame, the particles move in the second: 100 * 0.125 = 12.5. The spread
    // lies half on each side of the direction, 90 - 30 to 90 + 30.
    EXPECT_NEAR(centre.Length(), 12.5f, 1e-3f);
    EXPECT_GE(degrees, 60 - 1e-3f);
    EXPECT_LE(degrees, 120 + 1e-3f);
  }
  const engine::DrawList& list = engine::render::Build();
  ASSERT_EQ(list.batches.size(), 1u);
  EXPECT_EQ(list.batches[0].indexCount, 240u);
}

TEST_F(Particles, OneSystemCanSendSparksFromAnyPointOfItsSpace) {
  ParticleSettings settings;
  settings.playOnAwake = false;
  settings.size = {4, 4};
  Icon().SetActive(false);
  auto& system = Make(settings);
  system.Emit(3, {120, -40});
  system.Emit(2, {-60, 10});
  Frames(1);
  auto corners = Corners(system);
  ASSERT_EQ(corners.size(), 20u);
  for (std::size_t i = 0; i < corners.size(); i += 4) {
    engine::Vec2 centre = (corners[i] + corners[i + 2]) * 0.5f;
    // The mesh keeps the order of emission: the first three particles own corners 0 to 11.
    engine::Vec2 from = i < 12 ? engine::Vec2{120, -40} : engine::Vec2{-60, 10};
    EXPECT_NEAR(centre.x, from.x, 1e-3f);
    EXPECT_NEAR(centre.y, from.y, 1e-3f);
  }
}

}  // namespace
