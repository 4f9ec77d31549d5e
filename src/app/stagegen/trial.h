// Plays a layout with the game's own rules: how hard its deal is, whether anything that should be held
// starts free, and how often a player who removes random pairs clears it.
#pragma once

#include <cstdint>
#include <string>

namespace stagegen {

// The most attempts any of `deals` deals needed; -1 when one failed within `limit` attempts.
int WorstDeal(const std::string& layout, int deals, int limit, std::uint64_t seed);

// Bears and baggage that are free before the first move.
int FreeAtStart(const std::string& layout);

// Cleared runs out of `runs`, each on a fresh deal, removing random pairs without items; -1 when a deal
// fails within dealLimit attempts.
int Clears(const std::string& layout, int runs, std::uint64_t seed, int dealLimit);

}  // namespace stagegen
