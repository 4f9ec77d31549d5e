/*
 * Runs one play from building the board to its end. StartSequence prepares the board, shows the
 * banner, marks the board ready and settles the life; the board's callbacks and the pause menu
 * then lead into StageClear, Continue or QuitGame. ended_, set through TakeRoad, lets the first
 * ending win. Callbacks that use the manager later hold a Ref and test it first.
 */
#include "game/game_manager.h"

#include <exception>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/draw/image.h"
#include "frame/scene_names.h"
#include "frame/scene_transition.h"
#include "frame/sound_manager.h"
#include "game/clear_dialog.h"
#include "game/continue_dialog.h"
#include "game/failed_dialog.h"
#include "game/pause_dialog.h"
#include "game/start_effect_dialog.h"
#include "game/tutorial_dialog.h"
#include "game/tutorial_manager.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/views/mission_node.h"

using Orbelle::Game::MissionNode;
using Orbelle::Game::StartEffectDialog;

void GameManager::Start() {
  // The quit is wired before anything else, so that the pause menu always has it.
  if (pauseDialog)
    pauseDialog->endAction = [self = engine::Ref<GameManager>(this)] {
      if (self) self->QuitGame();
    };
  StartRoutine(StartSequence());
}

engine::Task<> GameManager::StartSequence() {
  const MstStage* stage = MstData::GetStage(stageId);
  if (!stage || !puzzleManager) {
    engine::log::Error("GameManager.Start : stage {} has no record; back to Home", stageId);
    ReturnHome();
    co_return;
  }
  engine::Ref<GameManager> self(this);
  std::optional<std::vector<MissionNode*>> missions;
  // A throw leaves missions empty, so it joins the path below that goes home with no life taken
  // and no report sent.
  try {
    missions = co_await puzzleManager->Initialize(
        stageId, stage->Data,
        [self](int id) {
          if (self) self->StageClear(id);
        },
        [self](bool canShuffle, int price) {
          if (self) self->Continue(canShuffle, price);
        },
        false);
  } catch (const std::exception& e) {
    engine::log::Error("GameManager.Start : Failed PuzzleManager.Initialize(): {}", e.what());
  }
  if (!missions) {
    // Nothing is taken from a play that never began.
    engine::log::Error("GameManager.Start : stage {} cannot be played; back to Home", stageId);
    ReturnHome();
    co_return;
  }

  if (startEffectDialog) co_await startEffectDialog->Initialize();
  co_await SceneTransition::FadeOut();
  SoundManager::PlayBgm("bgm_2");
  if (startEffectDialog) {
    std::vector<StartEffectDialog::Goal> goals;
    for (MissionNode* mission : *missions) {
      // The icons land on the counters' own icons.
      engine::Node* counter = mission->conditionImage ? &mission->conditionImage->node() : &mission->node();
      goals.push_back({mission->clearCondition(), counter});
    }
    co_await startEffectDialog->Show(std::move(goals));
  }
  puzzleManager->SetReady();

  Orbelle::Game::PuzzleManager* board = puzzleManager;
  if (tutorialManager)
    isTutorial_ = tutorialManager->Initialize(
        stageId, [board](const Orbelle::Game::TutorialPhase* phase, bool useHighlight) {
          board->SetTutorialPhase(phase, useHighlight);
        });
  if (tutorialDialog) tutorialDialog->Open(stageId);
  // isTutorial_ must be settled by now, because a tutorial play costs no life. Debug play needs no
  // test of its own here: StartDebug turns useLife off.
  if (!isTutorial_ && useLife) UserData::AddLife(-1, true);
  started_ = true;
}

void GameManager::ReturnHome() { SceneTransition::Change(kHomeScene); }

// Tests and marks in one step: the first caller gets true, later ones get false and must stop,
// which keeps a second report and result window from following the first.
bool GameManager::TakeRoad() {
  if (ended_) return false;
  ended_ = true;
  return true;
}

void GameManager::StageClear(int clearedStageId) {
  if (!TakeRoad()) return;
  if (!isDebug) {
    // A cleared tutorial raises the category by one and sets the id back to 1. The life branch is
    // an else because a tutorial took no life at the start, so handing one back would be a gain.
    if (isTutorial_) {
      UserData::SetTutorialCategory(UserData::TutorialCategory() + 1);
      UserData::SetTutorialId(1);
    } else if (useLife) {
      UserData::AddLife(1, false);
    }
  }
  SendHistory(Cleared);
  engine::Ref<GameManager> self(this);
  // The window opens inside the finish action, so when an ad applies it waits for the ad's
  // callback.
  ShowInterstitial(
      [self, clearedStageId] {
        if (!self) return;
        SoundManager::PlaySe("clear");
        if (self->clearDialog)
          self->clearDialog->Open(clearedStageId, isDebug, [self] {
            if (self) self->ReturnHome();
          });
      },
      InterstitialType::ResultClear);
}

void GameManager::Continue(bool canShuffle, int continuePrice) {
  if (ended_) return;
  engine::Ref<GameManager> self(this);
  auto home = [self] {
    if (self) self->ReturnHome();
  };
  if (!canShuffle) {
    // The result can be dropped here, as ended_ was tested above.
    TakeRoad();
    SendHistory(Failed);
    ShowInterstitial(
        [self, home] {
          if (self && self->failedDialog) self->failedDialog->OpenImpossible(home);
        },
        InterstitialType::ResultFailure);
    return;
  }
  if (!continueDialog) return;
  Orbelle::Game::PuzzleManager* board = puzzleManager;
  // Offering a shuffle takes no road yet, since the play goes on if it is bought. The road is
  // taken when the countdown runs out, and TakeRoad is asked then because a quit may have ended
  // the play in the meantime.
  continueDialog->Open(
      true, UserData::Shuffle(), continuePrice, [board]() { return board->ClickShuffle(true); },
      [self, home] {
        if (!self || !self->TakeRoad()) return;
        self->SendHistory(Failed);
        self->ShowInterstitial(
            [self, home] {
              if (self && self->failedDialog) self->failedDialog->OpenFailed(home);
            },
            InterstitialType::ResultFailure);
      });
}

// A quit goes straight home, without interstitial or result window, and the life taken at the
// start is not handed back.
void GameManager::QuitGame() {
  if (!TakeRoad()) return;
  SendHistory(Quit);
  ReturnHome();
}
