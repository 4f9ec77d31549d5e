#include "tools/test_play/manager.h"

#include "frame/scene_transition.h"

namespace Orbelle::Tool::TestPlay {

void Manager::StartGame(int id) {
  stageId = id;
  SceneTransition::Change("TestPlay");
}

void Manager::StartRetry() { SceneTransition::Change("TestPlay"); }

void Manager::ReturnStageSelect() { SceneTransition::Change("StageSelect"); }

}  // namespace Orbelle::Tool::TestPlay
