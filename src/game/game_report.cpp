// How a play ends towards the server and the ads: the stage report with the coins it spent, and the
// interstitial between a result and its window.
#include <cmath>

#include "ads/ad_interstitial.h"
#include "data/shared/shared_enums.h"
#include "data/user/user_data.h"
#include "frame/loading_effect.h"
#include "game/game_manager.h"
#include "puzzle/board/puzzle_manager.h"
#include "server/general/server_config.h"
#include "server/reports/server_reports.h"

// The figures come from the board, so without one nothing is sent. The time runs from the
// history's start to now, cut to whole seconds: 83.9 is sent as 83.
void GameManager::SendHistory(int result) {
  if (!puzzleManager) return;
  Orbelle::Game::HistoryData history = puzzleManager->HistoryData();
  double seconds = UtcTime::Now().SecondsSince(history.startDateTime);
  server_reports::SendStageReport({.stage_id = stageId,
                                   .result = result,
                                   .time = static_cast<int>(std::trunc(seconds)),
                                   .continue_num = history.continueNum,
                                   .bomb = history.bombUse,
                                   .shuffle = history.shuffleUse,
                                   .release_barrier = history.releaseBarrierNum,
                                   .break_block = history.breakBlockNum});
  // Coins go out as a loss: 30 spent is sent as -30, and a play without spending sends no coin
  // history.
  if (int totalUseCoin = puzzleManager->TotalUseCoin(); totalUseCoin != 0)
    server_reports::SendHistory(
        server_reports::CoinHistory(Orbelle::Api::ServerShared::Data::CoinType::ItemUse, -totalUseCoin), "");
}

// The ad needs both a stage id at or above the configured first one and a user who is not marked
// as purchased; otherwise the action runs at once.
void GameManager::ShowInterstitial(std::function<void()> finishAction, InterstitialType type) {
  if (stageId >= Orbelle::ServerConfig::FirstAdShowStageId() && !UserData::IsPurchased()) {
    LoadingEffect::LoadingShow();
    AdInterstitial::Show(
        [finishAction = std::move(finishAction)] {
          // The action runs before the loading effect closes, so its window has been opened by the
          // time the effect goes.
          if (finishAction) finishAction();
          LoadingEffect::LoadingClose();
        },
        static_cast<int>(type));
    return;
  }
  if (finishAction) finishAction();
}
