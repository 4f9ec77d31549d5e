// Sprite particles: bursts and a steady rate of quads that fly, fall, turn, grow and fade, drawn as
// one mesh so that a whole effect is one draw call. Confetti, sparkles and coin bursts are made of it.
#pragma once

#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/draw/graphic.h"
#include "engine/motion/animation_curve.h"

namespace engine {

struct Sprite;

struct ParticleSettings {
  struct Range {
    float min = 0, max = 0;
  };
  struct Burst {
    float time = 0;  // into the emission cycle
    int count = 0;
  };

  float duration = 1;  // seconds of one emission cycle
  bool looping = false;
  bool playOnAwake = true;  // plays whenever the node becomes active
  bool unscaledTime = false;
  int maxParticles = 500;

  float rate = 0;  // particles a second while emitting
  std::vector<Burst> bursts = {};

  Vec2 area{};  // particles start anywhere in this rectangle around the node's origin
  Range lifetime{1, 1};
  Range speed{0, 0};     // units a second
  float direction = 90;  // degrees from the x axis
  float spread = 0;      // the cone's whole angle, in degrees, around the direction
  Vec2 gravity{};        // units a second, each second
  Range size{32, 32};    // width in units; the height follows the sprite's shape
  Range rotation{0, 0};  // degrees
  Range spin{0, 0};      // degrees a second

  // A start colour picked at random for each particle, tinted over its life from startTint to endTint.
  std::vector<Color> colors{Color::White()};
  Color startTint = Color::White();
  Color endTint = Color::White();
  // A factor on the size over the life, 0..1; none keeps the start size.
  AnimationCurve sizeOverLifetime = {};
};

class ParticleSystem : public Graphic {
 public:
  ParticleSystem();
  ~ParticleSystem() override;

  ParticleSettings& Settings() { return settings_; }
  const ParticleSettings& Settings() const { return settings_; }
  void SetSettings(ParticleSettings settings) { settings_ = std::move(settings); }
  const Sprite* GetSprite() const { return sprite_; }
  void SetSprite(const Sprite* sprite);
  // Any atlas's sprite; a missing one is logged once and the particles are plain squares.
  void SetSprite(std::string_view name);

  // Starts an emission cycle, unless one is running.
  void Play();
  // Ends the emission; the particles in flight live on.
  void Stop();
  // Removes the particles in flight.
  void Clear();
  // Sends out this many particles at once, from the node's origin or from a point in its space (one
  // system can then serve sparks all over a board).
  void Emit(int count);
  void Emit(int count, Vec2 at);
  bool IsEmitting() const { return emitting_; }
  // Emitting, or particles still in flight.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  std::size_t ParticleCount() const { return particles_.size(); }

  // Advances the effect; the frame loop calls it.
  void Simulate(float seconds);

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void PopulateMesh(Mesh& mesh) override;

 private:
  struct Particle {
    Vec2 position, velocity;
    float age = 0, lifetime = 1;
    float size = 0, rotation = 0, spin = 0;
    Color color;
  };
  friend struct ParticleList;

  void Spawn(int count, Vec2 at = {});
  void Emission(float from, float to);

  ParticleSettings settings_;
  const Sprite* sprite_ = nullptr;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float rateDebt_ = 0;  // part of a particle owed by the rate
  int listSlot_ = -1;
};

}  // namespace engine
