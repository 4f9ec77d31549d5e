/*
 * Keeps one generator for the whole program and derives integers and floats from its 64-bit
 * stream, so a call to any drawing function shifts what the others return next. Its state starts
 * from the steady clock on first use and is replaced when Seed is called.
 */
#include "engine/core/random.h"

#include <chrono>

namespace engine::random {
namespace {

// xoshiro256** seeded through splitmix64: fast, small and good enough for games.
struct Generator {
  std::uint64_t s[4];
  explicit Generator(std::uint64_t seed) { Reseed(seed); }
  void Reseed(std::uint64_t seed) {
    for (auto& word : s) {
      seed += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      word = z ^ (z >> 31);
    }
  }
  static std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t Next() {
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
  }
};

Generator& Source() {
  static Generator generator(
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  return generator;
}

}  // namespace

void Seed(std::uint64_t seed) { Source().Reseed(seed); }

std::uint64_t Bits() { return Source().Next(); }

int Range(int minInclusive, int maxExclusive) {
  // Returns without drawing, so an empty range leaves the sequence where it was.
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the span can exceed an int. Range(3, 7) has span 4; bits of 10 leave 2
  // and give 5.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(Bits() % span));
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds up to
// 1.
float Value() { return static_cast<float>(Bits() >> 40) / static_cast<float>(1ULL << 24); }

}  // namespace engine::random
