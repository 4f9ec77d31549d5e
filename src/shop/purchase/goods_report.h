// What the shop tells the server after goods have changed hands: coin and reward history, and the
// save data. Each call goes out on its own, never awaited, so that leaving the screen loses none.
#pragma once

#include <string>

#include "data/shared/shared_enums.h"

namespace goods_report {

// "4_1200_1450": why, the signed change and the balance now (UserData.Coin()).
std::string CoinHistory(Orbelle::Api::ServerShared::Data::CoinType type, int change);
std::string RewardHistory(Orbelle::Api::ServerShared::Data::RewardType type);

// The history call with the application version. Without a server address the texts wait with
// the undelivered ones, and go out with the next history call that can be made.
void InsertHistory(const std::string& coinHistory, const std::string& rewardHistory);
// The save data as it is now.
void Save();

}  // namespace goods_report
