// The run's one random source. A test or the driver seeds it, so the same seed gives the same run.
#pragma once

#include <cstdint>

namespace engine::random {

void Seed(std::uint64_t seed);

// Next 64 random bits.
std::uint64_t Bits();

// An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);

// A float in [0, 1).
float Value();

}  // namespace engine::random
