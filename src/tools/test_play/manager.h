// The test play: one stage of the developer list on the real board, with free items and continues,
// no lives, progress, report or ads, and its play statistics at the end.
#pragma once

#include "engine/core/component.h"
#include "engine/core/task.h"

namespace engine {
class Text;
}
namespace Orbelle::Game {
class PuzzleManager;
}
class Dialog;

namespace Orbelle::Tool::TestPlay {

class ContinuePanel;
class PausePanel;
class ResultPanel;

class Manager : public engine::Component {
 public:
  // The stage's place in the developer list (from 1), also the stage id the board is given.
  static inline int stageId = 1;

  // Set by scene data.
  Game::PuzzleManager* puzzleManager = nullptr;
  ResultPanel* resultPanel = nullptr;
  ContinuePanel* continuePanel = nullptr;
  PausePanel* pausePanel = nullptr;
  // Says why a stage cannot be played; its button goes back to the list.
  Dialog* refusalWindow = nullptr;
  engine::Text* refusalText = nullptr;

  static void StartGame(int id);
  static void StartRetry();
  static void ReturnStageSelect();

  // The board's clear and stalemate actions.
  void StageClear(int id);
  void Continue(bool canShuffle, int continuePrice);

  void Start() override;

 private:
  engine::Task<> StartScene();
};

}  // namespace Orbelle::Tool::TestPlay
