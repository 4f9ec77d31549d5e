// The "Game" scene's scene data: the screen around the board, its result and pause windows, the
// start banner, the tutorial layer with the shipped tutorials, and the help pages.
#pragma once

#include "frame/scene_names.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine
namespace Orbelle::Game {
class StartEffectDialog;
class TutorialDialog;
class TutorialManager;
struct TutorialStageObject;
}  // namespace Orbelle::Game
class ClearDialog;
class ContinueDialog;
class FailedDialog;
class PauseDialog;

namespace scenes::game {

void BuildGame(engine::Scene& scene);

// Popups, each built into the scene's popup layer.
ClearDialog& AddClearDialog(engine::Node& popups);
ContinueDialog& AddContinueDialog(engine::Node& popups);
FailedDialog& AddFailedDialog(engine::Node& popups);
PauseDialog& AddPauseDialog(engine::Node& popups);
Orbelle::Game::StartEffectDialog& AddStartEffect(engine::Node& popups);
Orbelle::Game::TutorialDialog& AddHelpPages(engine::Node& popups);

// The dimming filter over the screen, the tap catcher and the message window over it.
Orbelle::Game::TutorialManager& AddTutorial(engine::Node& screen, engine::Node& popups);

// The tutorials the game ships with: stages 1 to 5, 21 and 50.
const Orbelle::Game::TutorialStageObject& Tutorials();

}  // namespace scenes::game
