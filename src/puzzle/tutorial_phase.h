// One step of a stage's in-stage tutorial as the board reads it: what the step waits for, what it
// marks on the board and which item button it lifts above the tutorial filter.
#pragma once

#include <cstdint>
#include <string>

#include "engine/math.h"

namespace Orbelle::Game {

// What ends a step.
enum class ProgressFactor : std::int32_t {
  Tap = 0,  // a tap anywhere
  PairingTile = 1,
  UseBomb = 2,
  UseShuffle = 3,
  UseReleaseBarrier = 4,
  UseBreakBlock = 5,
  FinishItem = 6,  // an item's effect has played out
};

// Which pieces the board marks.
enum class HighlightTile : std::int32_t {
  None = 0,
  Pairable = 1,  // one matching pair of free pieces
  WrappedTile = 2,
  LockedTile = 3,
  Bear = 4,
  Gold = 5,
  Suitcase = 6,  // the suitcase and its baggage
  Stone = 7,
};

// Which item button the board makes free and lifts.
enum class HighlightItem : std::int32_t {
  None = 0,
  Bomb = 1,
  Shuffle = 2,
  ReleaseBarrier = 3,
  BreakBlock = 4,
};

struct TutorialPhase {
  static constexpr engine::Vec2 kDefaultDialogPos{0, 400};

  // Steps run 1, 2, 3, ...; the tutorial ends at the first number without a step.
  int phaseId = 0;
  // The message's localisation key; empty: no message in this step.
  std::string messageKey;
  engine::Vec2 dialogPos = kDefaultDialogPos;
  ProgressFactor progressFactor = ProgressFactor::Tap;
  bool showFilter = true;
  bool showFinger = false;
  HighlightTile highlightTile = HighlightTile::None;
  HighlightItem highlightItem = HighlightItem::None;
};

}  // namespace Orbelle::Game
