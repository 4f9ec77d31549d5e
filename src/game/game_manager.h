// The controller of the "Game" scene, where one stage is played: it reads the stage that the caller
// chose, builds the board, runs the start banner, the tutorial and the help pages, takes the life,
// and ends the play on exactly one of three roads (cleared, failed, quit), each with one report,
// the interstitial gate where it applies, and its result window.
#pragma once

#include <functional>

#include "engine/core/component.h"

namespace Orbelle::Game {
class PuzzleManager;
class StartEffectDialog;
class TutorialDialog;
class TutorialManager;
}  // namespace Orbelle::Game
class ClearDialog;
class ContinueDialog;
class FailedDialog;
class PauseDialog;

class GameManager : public engine::Component {
 public:
  // How a play ended, as the report tells it.
  enum Result { Cleared = 0, Failed = 1, Quit = 2 };
  // The ad spots of the interstitial after a result.
  enum class InterstitialType { ResultClear = 1, ResultFailure = 3 };

  // The scene parameters: set just before "Game" loads and read when it starts. As they stand at
  // start-up, a new player plays stage 1 and uses a life.
  static inline int stageId = 1;
  static inline bool useLife = true;
  // Developer play: lives, tutorial state and progress are left alone.
  static inline bool isDebug = false;

  // Set by scene data.
  Orbelle::Game::PuzzleManager* puzzleManager = nullptr;
  Orbelle::Game::StartEffectDialog* startEffectDialog = nullptr;
  ClearDialog* clearDialog = nullptr;
  ContinueDialog* continueDialog = nullptr;
  FailedDialog* failedDialog = nullptr;
  PauseDialog* pauseDialog = nullptr;
  Orbelle::Game::TutorialManager* tutorialManager = nullptr;
  Orbelle::Game::TutorialDialog* tutorialDialog = nullptr;

  // The entries: each sets the parameters and changes to "Game".
  static void StartGame(int stageId, bool useLife);
  static void StartDebug(int stageId);
  // The same stage with the same parameters.
  static void StartRetry();

  void Start() override;

  void ReturnHome();
  // The board's callbacks: the stage is cleared; no free pair is left.
  void StageClear(int stageId);
  void Continue(bool canShuffle, int continuePrice);
  // The report of the play and the coins it spent.
  void SendHistory(int result);
  // Runs finishAction after the interstitial for the spot, or at once when none applies.
  void ShowInterstitial(std::function<void()> finishAction, InterstitialType type);

  bool IsTutorial() const { return isTutorial_; }
  // The start sequence has run to its end: the life is taken and play has begun.
  bool IsStarted() const { return started_; }
  // A road has been taken; whatever comes later is ignored.
  bool IsEnded() const { return ended_; }

 private:
  engine::Task<> StartSequence();
  // True for the first road taken; a play ends on one road only.
  bool TakeRoad();
  void QuitGame();

  bool isTutorial_ = false;
  bool started_ = false;
  bool ended_ = false;
};
