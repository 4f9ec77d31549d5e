// What the game tells the server without waiting for it: saves, coin and reward history, and the
// report of a finished stage. Every screen sends them through here, so one rule holds for all:
// - each report is a task of the run, so leaving a scene never loses one;
// - saves go out one at a time, each with the player's state as it is when it leaves (once the
//   frame's changes are in), so the server always ends with the newest save;
// - a history that is not delivered, a missing server address included, waits in the history's
//   retry queue and goes out in front of the next one;
// - a stage report that fails is dropped, as nobody waits for it.
#pragma once

#include <string>

#include "data/shared/shared_enums.h"

namespace server_reports {

// "4_1200_1450": why the coins changed, the signed change and the balance now (UserData.Coin()).
std::string CoinHistory(Orbelle::Api::ServerShared::Data::CoinType type, int change);
std::string RewardHistory(Orbelle::Api::ServerShared::Data::RewardType type);

// Coin and reward history with the app's version; either text may be empty.
void SendHistory(const std::string& coinHst, const std::string& rewardHst);
// The history still waiting, sent once under the id of an account that is leaving this device, and
// dropped if that fails: the account that comes in is never credited with it.
void HandOverHistory(const std::string& leavingGenerateId);
// The save data: after any save in flight, with the state as it then is.
void SendSave();

// One finished play, with the save data as it is now. result: 0 cleared, 1 failed, 2 quit; time in
// whole seconds.
struct StageReport {
  int stage_id = 0;
  int result = 0;
  int time = 0;
  int continue_num = 0;
  int bomb = 0;
  int shuffle = 0;
  int release_barrier = 0;
  int break_block = 0;
};
void SendStageReport(const StageReport& report);

}  // namespace server_reports
