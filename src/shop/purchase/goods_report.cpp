#include "shop/purchase/goods_report.h"

#include <exception>
#include <utility>

#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "platform/device.h"
#include "server/controllers/user_controller.h"
#include "server/network/url.h"

namespace goods_report {
namespace {

using Orbelle::Controllers::UserController;

std::string Joined(const std::string& waiting, const std::string& entry) {
  if (entry.empty()) return waiting;
  return waiting.empty() ? entry : waiting + "," + entry;
}

// Saves go out one at a time: two in flight may arrive in either order, and the server keeps the
// one that comes last. One asked for meanwhile goes next, with the state as it is by then.
bool saving = false;
bool saveWaiting = false;

engine::Task<> SaveInTurn(std::string saveData) {
  saving = true;
  for (;;) {
    try {
      co_await UserController(Url::Main()).Save(UserData::GenerateId(), saveData);
    } catch (const std::exception& e) {
      engine::log::Error("goods_report.Save : Failed {}", e.what());
    }
    if (!std::exchange(saveWaiting, false)) break;
    saveData = UserData::GetSaveData();
  }
  saving = false;
}

}  // namespace

std::string CoinHistory(Orbelle::Api::ServerShared::Data::CoinType type, int change) {
  return UserController::CoinHistory(type, change, UserData::Coin());
}

std::string RewardHistory(Orbelle::Api::ServerShared::Data::RewardType type) {
  return UserController::RewardHistory(type);
}

void InsertHistory(const std::string& coinHistory, const std::string& rewardHistory) {
  if (!Url::HasMain()) {
    engine::log::Warning("goods_report.InsertHistory : no server address; the history waits");
    UserController::SetFailedCoinHst(Joined(UserController::FailedCoinHst(), coinHistory));
    UserController::SetFailedRewardHst(Joined(UserController::FailedRewardHst(), rewardHistory));
    return;
  }
  engine::Detach(
      UserController(Url::Main())
          .InsertHistory(UserData::GenerateId(), coinHistory, rewardHistory, platform::device::AppVersion()));
}

void Save() {
  if (!Url::HasMain()) {
    engine::log::Warning("goods_report.Save : no server address");
    return;
  }
  if (saving) {
    saveWaiting = true;
    return;
  }
  engine::Detach(SaveInTurn(UserData::GetSaveData()));
}

}  // namespace goods_report
