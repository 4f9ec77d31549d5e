#include "shop/purchase/goods_report.h"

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
  engine::Detach(UserController(Url::Main()).Save(UserData::GenerateId(), UserData::GetSaveData()));
}

}  // namespace goods_report
