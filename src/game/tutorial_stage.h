// The in-stage tutorials the game ships with: for each tutorial stage its steps, in order.
#pragma once

#include <vector>

#include "puzzle/board/tutorial_phase.h"

namespace Orbelle::Game {

struct TutorialStage {
  // A stage is a tutorial stage exactly when an entry with its id exists.
  int stageId = 0;
  // Handed to the board with every step: whether it marks pieces and gives the idle hint.
  bool useHilight = false;
  std::vector<TutorialPhase> phases;

  const TutorialPhase* Phase(int phaseId) const {
    for (const TutorialPhase& phase : phases)
      if (phase.phaseId == phaseId) return &phase;
    return nullptr;
  }
};

struct TutorialStageObject {
  std::vector<TutorialStage> tutorialStages;

  const TutorialStage* Find(int stageId) const {
    for (const TutorialStage& stage : tutorialStages)
      if (stage.stageId == stageId) return &stage;
    return nullptr;
  }
};

}  // namespace Orbelle::Game
