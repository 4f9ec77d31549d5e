// The client of the server area User: registration, login, saves, the login bonus, the tutorial
// state, and the coin and reward history with its retry queue.
//
// History calls go out one at a time, in the order they were made: each one sends, in front of its
// own entries, whatever earlier calls could not deliver, so overlapping calls neither drop nor
// repeat an entry. Undelivered texts wait in the preference store, also across runs.
#pragma once

#include <string>

#include "data/shared/shared_enums.h"
#include "server/controllers/controller_base.h"
#include "server/records/login_bonus_mpo.h"
#include "server/records/server_contracts.h"
#include "server/records/user_mpo.h"

namespace Orbelle::Controllers {

class UserController : public ControllerBase, public Api::ServerShared::User::IUserController {
 public:
  static constexpr const char* FailedCoinHstKey = "kEwrsu6X4vEs3NJlICLBlzmPaJzRwDxC";
  static constexpr const char* FailedRewardHstKey = "xvq1qiAkVmS0JPfybCfKlxDw63bSBIAt";

  explicit UserController(std::string url) : ControllerBase(std::move(url), "UserController") {}

  // language is the device language's English name ("Japanese", "English"). Register and Login fail
  // on an answer that names no player (nil, or without generate_id): there are no ids to store.
  engine::Task<std::optional<Api::ServerShared::User::UserMpo>> Register(
      const std::string& language, const std::string& app_ver, const std::string& model) const override;
  // The answer carries save data while the server holds state that this device must take over.
  engine::Task<std::optional<Api::ServerShared::User::UserMpo>> Login(
      const std::string& generate_id, const std::string& app_ver, const std::string& model,
      const std::string& save_data) const override;
  engine::Task<> Save(const std::string& generate_id, const std::string& save_data) const override;
  // The device has taken over the saved state the login or transfer handed out.
  engine::Task<> FinishRestore(const std::string& generate_id) const override;
  engine::Task<> ErrorLogHistory(const std::string& generate_id, const std::string& error_des,
                                 const std::string& app_ver) const override;
  engine::Task<std::optional<Api::ServerShared::User::LoginBonusMpo>> CheckLoginBonus(
      const std::string& generate_id) const;
  // video is 1 when the bonus is taken with a video, else 0.
  engine::Task<std::optional<Api::ServerShared::User::LoginBonusMpo>> GetLoginBonus(
      const std::string& generate_id, int video, const std::string& app_ver) const;
  engine::Task<> UpdateTutorialState(const std::string& generate_id, int tutorial_category,
                                     int tutorial_id) const;

  // Never fails: a failure is logged and its texts wait for the next history call. Either text may
  // be empty; with both empty the call still goes out, carrying whatever waits.
  engine::Task<> InsertHistory(const std::string& generate_id, const std::string& coin_hst,
                               const std::string& reward_hst, const std::string& app_ver) const;

  // For an account that leaves this device (a transfer load): what waits goes out once, in turn, under
  // that account's id, and leaves the queue at once, so that none of it is sent later under the id of
  // the account that comes in. A failure is logged and the texts are dropped.
  engine::Task<> HandOverHistory(const std::string& generate_id, const std::string& app_ver) const;

  // For when there is no server to send to: the texts join the waiting ones as a failed call's would,
  // in turn with the history calls in flight, and the reason is logged.
  static engine::Task<> KeepHistory(const std::string& coin_hst, const std::string& reward_hst);

  // One coin-history entry, "6_-30_70": why, the signed change, the balance after it. Entries are
  // joined with ",".
  static std::string CoinHistory(Api::ServerShared::Data::CoinType type, int change, int balance);
  // One reward-history entry: the reward's code.
  static std::string RewardHistory(Api::ServerShared::Data::RewardType type);

  // The texts of the last failed history call, which hold everything still undelivered.
  static std::string FailedCoinHst();
  static void SetFailedCoinHst(const std::string& value);
  static std::string FailedRewardHst();
  static void SetFailedRewardHst(const std::string& value);

 private:
  enum class Undelivered { Wait, Drop };
  // Without an address (empty) nothing is sent: the texts wait as a failed call's would.
  static engine::Task<> SendHistoryInTurn(std::string address, std::string generate_id, std::string coin_hst,
                                          std::string reward_hst, std::string app_ver,
                                          Undelivered undelivered = Undelivered::Wait);
};

}  // namespace Orbelle::Controllers
