// One step of a stage's tutorial, as the tutorial data holds it: what ends the step, the message,
// and what the board marks while it lasts. The board reads the marks; the tutorial the rest.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace Orbelle::Game {

// What the player must do to end a step.
enum class ProgressFactor : std::int32_t {
  Tap = 0,
  PairingTile = 1,
  UseBomb = 2,
  UseShuffle = 3,
  UseReleaseBarrier = 4,
  UseBreakBlock = 5,
  FinishItem = 6,
};

// The pieces a step marks on the board. Any other value marks none.
enum class HighlightTile : std::int32_t {
  None = 0,
  Pairable = 1,  // one matching pair of free pieces
  WrappedTile = 2,
  LockedTile = 3,
  Bear = 4,  // bears and large bears
  Gold = 5,
  Suitcase = 6,  // the suitcase and its baggage
  Stone = 7,
};

// The item button a step lifts above the filter and makes free. Any other value lifts none.
enum class HighlightItem : std::int32_t {
  None = 0,
  Bomb = 1,
  Shuffle = 2,
  ReleaseBarrier = 3,
  BreakBlock = 4,
};

struct TutorialPhase {
  int phaseId = 0;
  std::string messageKey;  // empty: no message window in this step
  engine::Vec2 dialogPos{0, 400};
  ProgressFactor progressFactor = ProgressFactor::Tap;
  bool showFilter = true;
  bool showFinger = false;
  HighlightTile highlightTile = HighlightTile::None;
  HighlightItem highlightItem = HighlightItem::None;
};

}  // namespace Orbelle::Game
