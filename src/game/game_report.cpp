// How a play ends towards the server and the ads: the stage report with the coins it spent, and the
// interstitial between a result and its window.
#include <cmath>
#include <exception>

#include "ads/ad_interstitial.h"
#include "data/shared/shared_enums.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "frame/loading_effect.h"
#include "game/game_manager.h"
#include "platform/device.h"
#include "puzzle/board/puzzle_manager.h"
#include "server/controllers/puzzle_controller.h"
#include "server/controllers/user_controller.h"
#include "server/general/server_config.h"
#include "server/network/url.h"

namespace {

// A report that fails is dropped: nobody waits for it and nothing is shown or retried.
engine::Task<> Quietly(engine::Task<> report) {
  try {
    co_await report;
  } catch (const std::exception& e) {
    engine::log::Info("GameManager : a report was dropped: {}", e.what());
  }
}

}  // namespace

void GameManager::SendHistory(int result) {
  if (!puzzleManager) return;
  Orbelle::Game::HistoryData history = puzzleManager->HistoryData();
  int totalUseCoin = puzzleManager->TotalUseCoin();
  std::string generateId = UserData::GenerateId();
  std::string appVersion = platform::device::AppVersion();
  double seconds = UtcTime::Now().SecondsSince(history.startDateTime);
  int time = static_cast<int>(std::trunc(seconds));
  try {
    std::string address = Url::Main();
    engine::Detach(Quietly(Orbelle::Controllers::PuzzleController(address).FinishStage(
        generateId, stageId, result, time, history.continueNum, history.bombUse, history.shuffleUse,
        history.releaseBarrierNum, history.breakBlockNum, UserData::GetSaveData(), appVersion)));
    if (totalUseCoin != 0) {
      std::string coinHistory = Orbelle::Controllers::UserController::CoinHistory(
          Orbelle::Api::ServerShared::Data::CoinType::ItemUse, -totalUseCoin, UserData::Coin());
      engine::Detach(Quietly(Orbelle::Controllers::UserController(address).InsertHistory(
          generateId, coinHistory, "", appVersion)));
    }
  } catch (const std::exception& e) {
    // No server address: there is nobody to tell.
    engine::log::Info("GameManager.SendHistory : {}", e.what());
  }
}

void GameManager::ShowInterstitial(std::function<void()> finishAction, InterstitialType type) {
  if (stageId >= Orbelle::ServerConfig::FirstAdShowStageId() && !UserData::IsPurchased()) {
    LoadingEffect::LoadingShow();
    AdInterstitial::Show(
        [finishAction = std::move(finishAction)] {
          if (finishAction) finishAction();
          LoadingEffect::LoadingClose();
        },
        static_cast<int>(type));
    return;
  }
  if (finishAction) finishAction();
}
