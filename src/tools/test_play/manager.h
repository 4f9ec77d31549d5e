// The test play: one stage of the developer list on the real board, with free items and continues,
// no lives, progress, report or ads, and its play statistics at the end.
#pragma once

#include "engine/component.h"

namespace Orbelle::Tool::TestPlay {

class Manager : public engine::Component {
 public:
  // The stage's place in the developer list (from 1), also the stage id the board is given.
  static inline int stageId = 1;

  static void StartGame(int id);
  static void StartRetry();
  static void ReturnStageSelect();
};

}  // namespace Orbelle::Tool::TestPlay
