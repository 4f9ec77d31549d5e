#include "server/reports/server_reports.h"

#include <exception>
#include <optional>
#include <utility>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "platform/device.h"
#include "server/controllers/puzzle_controller.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"

namespace server_reports {
namespace {

using Orbelle::Controllers::UserController;

std::optional<std::string> ServerAddress() {
  if (!Url::HasMain()) return std::nullopt;
  return Url::Main();
}

// Two saves in flight may arrive in either order, and the server keeps the one that comes last; so
// one goes at a time, and one asked for meanwhile goes next, with the state as it is by then.
bool saving = false;
bool saveWaiting = false;

engine::Task<> SaveInTurn() {
  saving = true;
  do {
    saveWaiting = false;
    // Read a frame later, so that a change stored in parts (a post and the story step that made it)
    // travels whole.
    co_await engine::NextFrame();
    std::optional<std::string> address = ServerAddress();
    if (!address) {
      engine::log::Warning("UserController.Save : no game server address is set");
      continue;
    }
    try {
      co_await UserController(*address).Save(UserData::GenerateId(), UserData::GetSaveData());
    } catch (const std::exception& e) {
      // The state stays stored here; the next login or save carries it.
      engine::log::Warning("UserController.Save : Failed {}", e.what());
    }
  } while (saveWaiting);
  saving = false;
}

// A stage report that fails is dropped: nobody waits for it, and nothing is logged or retried.
engine::Task<> Quietly(engine::Task<> report) {
  try {
    co_await report;
  } catch (const std::exception&) {
  }
}

}  // namespace

std::string CoinHistory(Orbelle::Api::ServerShared::Data::CoinType type, int change) {
  return UserController::CoinHistory(type, change, UserData::Coin());
}

std::string RewardHistory(Orbelle::Api::ServerShared::Data::RewardType type) {
  return UserController::RewardHistory(type);
}

void SendHistory(const std::string& coinHst, const std::string& rewardHst) {
  std::optional<std::string> address = ServerAddress();
  if (!address) {
    engine::Detach(UserController::KeepHistory(coinHst, rewardHst));
    return;
  }
  engine::Detach(UserController(*address).InsertHistory(UserData::GenerateId(), coinHst, rewardHst,
                                                        platform::device::AppVersion()));
}

void HandOverHistory(const std::string& leavingGenerateId) {
  std::optional<std::string> address = ServerAddress();
  if (!address) return;  // an account only leaves through the server
  engine::Detach(UserController(*address).HandOverHistory(leavingGenerateId, platform::device::AppVersion()));
}

void SendSave() {
  if (saving) {
    saveWaiting = true;
    return;
  }
  engine::Detach(SaveInTurn());
}

void SendStageReport(const StageReport& report) {
  std::optional<std::string> address = ServerAddress();
  if (!address) return;  // nobody to tell
  engine::Detach(Quietly(Orbelle::Controllers::PuzzleController(*address).FinishStage(
      UserData::GenerateId(), report.stage_id, report.result, report.time, report.continue_num, report.bomb,
      report.shuffle, report.release_barrier, report.break_block, UserData::GetSaveData(),
      platform::device::AppVersion())));
}

}  // namespace server_reports
