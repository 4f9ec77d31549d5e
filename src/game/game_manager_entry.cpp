// The ways into the "Game" scene.
#include "frame/scene_names.h"
#include "frame/scene_transition.h"
#include "game/game_manager.h"

// isDebug is cleared here, since the static flag would otherwise carry over from an earlier debug
// play.
void GameManager::StartGame(int stage, bool life) {
  stageId = stage;
  useLife = life;
  isDebug = false;
  SceneTransition::Change(kGameScene);
}

void GameManager::StartDebug(int stage) {
  stageId = stage;
  useLife = false;
  isDebug = true;
  SceneTransition::Change(kGameScene);
}

// Leaves the statics alone, so retrying a debug play stays a debug play.
void GameManager::StartRetry() { SceneTransition::Change(kGameScene); }
