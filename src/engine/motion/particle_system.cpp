/*
 * Simulates particles on the CPU and draws each as a rotated quad. While enabled, a system is
 * simulated once a frame: live particles move and expire, then the emission cycle spawns new ones
 * through Spawn. Simulate and Emit mark the vertices dirty, and PopulateMesh builds the quads from
 * the particles' current state. Stopping ends only the emission; particles already out live on
 * until they expire or Clear drops them.
 */
#include "engine/motion/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/random.h"
#include "engine/draw/sprite.h"
#include "engine/motion/live_list.h"

namespace engine {

namespace {
constexpr float kDegrees = 3.14159265358979f / 180.0f;
// A cycle this short still sends out its bursts, once per step at most.
constexpr float kShortestCycle = 1e-3f;
constexpr float kShortestLife = 1e-3f;
// Frame time still left after this many cycles is dropped, not owed to the next step.
constexpr int kMaxCyclesPerStep = 64;

float Pick(ParticleSettings::Range range) { return range.min + (range.max - range.min) * random::Value(); }
}  // namespace

struct ParticleList {
  detail::LiveList<ParticleSystem> list;
  bool wired = false;

  static ParticleList& Get() {
    // Never destroyed: components that outlive the statics at exit still leave the list.
    static auto* systems = new ParticleList;
    return *systems;
  }
  void Add(ParticleSystem& system) {
    if (!wired) {
      wired = true;
      frame::AddSystem(frame::Phase::Animation, [] {
        Get().list.ForEach(
            [](ParticleSystem& p) -> int& { return p.listSlot_; },
            [](ParticleSystem& p) {
              if (p.node().IsDestroying()) return;
              p.Simulate(p.settings_.unscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
            });
      });
    }
    list.Add(system, system.listSlot_);
  }
};

ParticleSystem::ParticleSystem() { SetRaycastTarget(false); }

ParticleSystem::~ParticleSystem() { ParticleList::Get().list.Remove(listSlot_); }

void ParticleSystem::SetSprite(const Sprite* sprite) {
  sprite_ = sprite;
  SetVerticesDirty();
}

void ParticleSystem::SetSprite(std::string_view name) { SetSprite(sprites::Find(name)); }

void ParticleSystem::OnEnable() {
  ParticleList::Get().Add(*this);
  if (settings_.playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  ParticleList::Get().list.Remove(listSlot_);
  // Without this, Play on the next enable would return early and the cycle would go on from where
  // it was.
  Stop();
  Clear();
}

// Does nothing while already emitting; restarting the cycle takes a Stop first.
void ParticleSystem::Play() {
  if (emitting_) return;
  emitting_ = true;
  cycleTime_ = 0;
  rateDebt_ = 0;
}

void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
  particles_.clear();
  SetVerticesDirty();
}

void ParticleSystem::Emit(int count) { Emit(count, {}); }

void ParticleSystem::Emit(int count, Vec2 at) {
  Spawn(count, at);
  SetVerticesDirty();
}

// Leaves marking the vertices dirty to its callers. Particles beyond maxParticles are dropped
// rather than queued, and a negative maximum counts as zero.
void ParticleSystem::Spawn(int count, Vec2 at) {
  const ParticleSettings& s = settings_;
  for (int i = 0; i < count && particles_.size() < static_cast<std::size_t>(std::max(0, s.maxParticles));
       ++i) {
    Particle p;
    p.position = at + Vec2{(random::Value() - 0.5f) * s.area.x, (random::Value() - 0.5f) * s.area.y};
    // The spread is the full angle, half of it on either side of the direction.
    float angle = (s.direction + (random::Value() - 0.5f) * s.spread) * kDegrees;
    float speed = Pick(s.speed);
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // Kept above zero because PopulateMesh divides the age by it.
    p.lifetime = std::max(kShortestLife, Pick(s.lifetime));
    p.size = Pick(s.size);
    p.rotation = Pick(s.rotation);
    p.spin = Pick(s.spin);
    int colours = static_cast<int>(s.colors.size());
    p.color = colours > 0 ? s.colors[static_cast<std::size_t>(random::Range(0, colours))] : Color::White();
    particles_.push_back(p);
  }
}

void ParticleSystem::Emission(float from, float to) {
  // Closed at from and open at to, so a burst at 0 fires as the cycle starts and one on a step
  // border fires once. A burst timed at the cycle's end or later doesn't fire.
  for (const auto& burst : settings_.bursts)
    if (burst.time >= from && burst.time < to) Spawn(burst.count);
  // Carries fractions between steps: at a rate of 10 and steps of 0.016 s the debt grows by 0.16,
  // reaches 1.12 on the seventh step, spawns one particle and keeps 0.12.
  rateDebt_ += std::max(0.0f, settings_.rate) * (to - from);
  int due = static_cast<int>(std::floor(rateDebt_));
  rateDebt_ -= static_cast<float>(due);
  Spawn(due);
}

void ParticleSystem::Simulate(float seconds) {
  const bool hadParticles = !particles_.empty();
  for (auto& p : particles_) {
    p.age += seconds;
    p.velocity += settings_.gravity * seconds;
    p.position += p.velocity * seconds;
    p.rotation += p.spin * seconds;
  }
  // Expired particles go before the emission, which frees their room under maxParticles. Particles
  // spawned below first move in the next step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  float left = seconds;
  // Splits the step at cycle ends: with a duration of 1, a cycle time of 0.9 and 0.3 s to spend,
  // it emits for 0.9 to 1 and, when looping, for 0 to 0.2.
  for (int cycle = 0; emitting_ && left > 0 && cycle < kMaxCyclesPerStep; ++cycle) {
    const float duration = std::max(kShortestCycle, settings_.duration);
    const float end = std::min(duration, cycleTime_ + left);
    Emission(cycleTime_, end);
    left -= end - cycleTime_;
    cycleTime_ = end;
    if (cycleTime_ >= duration) {
      if (settings_.looping)
        cycleTime_ = 0;
      else
        emitting_ = false;
    }
  }
  // The earlier count matters when the last particle has just expired: the mesh must be rebuilt
  // once more to become empty.
  if (hadParticles || !particles_.empty()) SetVerticesDirty();
}

void ParticleSystem::PopulateMesh(Mesh& mesh) {
  Rect uv{0, 0, 1, 1};
  float aspect = 1;
  if (sprite_) {
    mesh.texture = sprite_->texture;
    uv = sprite_->uv;
    // Height over width, so particle size sets the width: a 64 by 32 sprite at size 10 is drawn 10
    // by 5.
    if (sprite_->size.x > 0) aspect = sprite_->size.y / sprite_->size.x;
  }
  mesh.vertices.reserve(particles_.size() * 4);
  mesh.indices.reserve(particles_.size() * 6);
  for (const auto& p : particles_) {
    // Stays below 1, since Simulate removes particles that reach their lifetime.
    float life = p.age / p.lifetime;
    float width =
        p.size * (settings_.sizeOverLifetime.Empty() ? 1 : settings_.sizeOverLifetime.Evaluate(life));
    Vec2 half{width / 2, width * aspect / 2};
    float cs = std::cos(p.rotation * kDegrees), sn = std::sin(p.rotation * kDegrees);
    auto corner = [&](float x, float y) {
      return Vec2{p.position.x + x * cs - y * sn, p.position.y + x * sn + y * cs};
    };
    Color color = p.color * Color::Lerp(settings_.startTint, settings_.endTint, life);
    // Taken before the four corners are added, so the indices hold whatever the mesh already
    // contains. The two triangles share the diagonal from corner 0 to corner 2.
    auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    // uv y runs downwards: the bottom corners take the uv rectangle's far edge.
    mesh.vertices.push_back({corner(-half.x, -half.y), {uv.x, uv.YMax()}, color});
    mesh.vertices.push_back({corner(-half.x, half.y), {uv.x, uv.y}, color});
    mesh.vertices.push_back({corner(half.x, half.y), {uv.XMax(), uv.y}, color});
    mesh.vertices.push_back({corner(half.x, -half.y), {uv.XMax(), uv.YMax()}, color});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
  }
}

}  // namespace engine
