/*
 * Posts the player's account calls and delivers the history of coins and rewards. The plain calls
 * build a form and post it; Register and Login also pass through NamingAPlayer. The history calls
 * all run through SendHistoryInTurn, which lets one at a time read the stored undelivered text,
 * add the new entries, send the whole and update the store. That turn-taking matters because the
 * store is shared: two calls at once could send the same entries twice or overwrite each other's.
 */
#include "server/controllers/user_controller.h"

#include <deque>
#include <memory>

#include "engine/core/log.h"
#include "platform/preference_store.h"
#include "server/controllers/player_answer.h"

namespace Orbelle::Controllers {

using Api::ServerShared::User::LoginBonusMpo;
using Api::ServerShared::User::UserMpo;
using Trevik::Network::FormFields;

// There is no generate_id to send yet; it comes with the answer, and an answer without one ends in
// a RequestError.
engine::Task<std::optional<UserMpo>> UserController::Register(const std::string& language,
                                                              const std::string& app_ver,
                                                              const std::string& model) const {
  FormFields form{{"language", language}, {"app_ver", app_ver}, {"model", model}};
  return NamingAPlayer(PostAsync<UserMpo>("Register", &form), FunctionAddress("Register"),
                       Trevik::Network::WebRequest::ToString(&form));
}

// The answer must name the player even though the caller already sent generate_id.
engine::Task<std::optional<UserMpo>> UserController::Login(const std::string& generate_id,
                                                           const std::string& app_ver,
                                                           const std::string& model,
                                                           const std::string& save_data) const {
  FormFields form{
      {"generate_id", generate_id}, {"app_ver", app_ver}, {"model", model}, {"save_data", save_data}};
  return NamingAPlayer(PostAsync<UserMpo>("Login", &form), FunctionAddress("Login"),
                       Trevik::Network::WebRequest::ToString(&form));
}

engine::Task<> UserController::Save(const std::string& generate_id, const std::string& save_data) const {
  FormFields form{{"generate_id", generate_id}, {"save_data", save_data}};
  // Discard drops the answer, so the caller can wait for the end of the call but gets no value
  // from it.
  return engine::Discard(PostAsync("Save", &form));
}

engine::Task<> UserController::FinishRestore(const std::string& generate_id) const {
  FormFields form{{"generate_id", generate_id}};
  return engine::Discard(PostAsync("FinishRestore", &form));
}

engine::Task<> UserController::ErrorLogHistory(const std::string& generate_id, const std::string& error_des,
                                               const std::string& app_ver) const {
  FormFields form{{"generate_id", generate_id}, {"error_des", error_des}, {"app_ver", app_ver}};
  return engine::Discard(PostAsync("ErrorLogHistory", &form));
}

engine::Task<std::optional<LoginBonusMpo>> UserController::CheckLoginBonus(
    const std::string& generate_id) const {
  FormFields form{{"generate_id", generate_id}};
  return PostAsync<LoginBonusMpo>("CheckLoginBonus", &form);
}

engine::Task<std::optional<LoginBonusMpo>> UserController::GetLoginBonus(const std::string& generate_id,
                                                                         int video,
                                                                         const std::string& app_ver) const {
  FormFields form{{"generate_id", generate_id}, {"video", std::to_string(video)}, {"app_ver", app_ver}};
  return PostAsync<LoginBonusMpo>("GetLoginBonus", &form);
}

engine::Task<> UserController::UpdateTutorialState(const std::string& generate_id, int tutorial_category,
                                                   int tutorial_id) const {
  FormFields form{{"generate_id", generate_id},
                  {"tutorial_category", std::to_string(tutorial_category)},
                  {"tutorial_id", std::to_string(tutorial_id)}};
  return engine::Discard(PostAsync("UpdateTutorialState", &form));
}

// Makes one history entry: type value 2, a change of -50 and a balance of 300 give "2_-50_300". No
// part may contain a comma, since Joined puts commas between entries.
std::string UserController::CoinHistory(Api::ServerShared::Data::CoinType type, int change, int balance) {
  return std::to_string(static_cast<int>(type)) + "_" + std::to_string(change) + "_" +
         std::to_string(balance);
}

std::string UserController::RewardHistory(Api::ServerShared::Data::RewardType type) {
  return std::to_string(static_cast<int>(type));
}

std::string UserController::FailedCoinHst() { return platform::Prefs().GetString(FailedCoinHstKey); }
void UserController::SetFailedCoinHst(const std::string& value) {
  platform::Prefs().SetString(FailedCoinHstKey, value);
}
std::string UserController::FailedRewardHst() { return platform::Prefs().GetString(FailedRewardHstKey); }
void UserController::SetFailedRewardHst(const std::string& value) {
  platform::Prefs().SetString(FailedRewardHstKey, value);
}

// Entries left from earlier failures go out ahead of these; if the call fails, old and new are
// stored together.
engine::Task<> UserController::InsertHistory(const std::string& generate_id, const std::string& coin_hst,
                                             const std::string& reward_hst,
                                             const std::string& app_ver) const {
  return SendHistoryInTurn(FunctionAddress("InsertHistory"), generate_id, coin_hst, reward_hst, app_ver);
}

// Adds nothing new: it sends what is stored and forgets it, whether or not the call succeeds.
engine::Task<> UserController::HandOverHistory(const std::string& generate_id,
                                               const std::string& app_ver) const {
  return SendHistoryInTurn(FunctionAddress("InsertHistory"), generate_id, "", "", app_ver, Undelivered::Drop);
}

// The empty address makes SendHistoryInTurn fail before any request, and its failure path then
// stores the entries. Going that way keeps them in turn with calls still being sent.
engine::Task<> UserController::KeepHistory(const std::string& coin_hst, const std::string& reward_hst) {
  return SendHistoryInTurn("", "", coin_hst, reward_hst, "");
}

namespace {

// The history calls of the run, first come first served. A call leaves the line when it ends or is
// dropped, so a call whose owner went away never holds up the ones behind it.
struct HistoryTurn {
  // Set once, when the owner goes; the entry itself may stay in the line until those ahead of it
  // have left.
  bool left = false;
};

// Kept to the end of the process: calls still waiting when the run ends leave the line after the
// statics have gone.
std::deque<std::shared_ptr<HistoryTurn>>& HistoryLine() {
  static auto* line = new std::deque<std::shared_ptr<HistoryTurn>>();
  return *line;
}

// Holds a place in the line for as long as it lives. It can't be copied, as a copy's end would
// give up the place while the first owner still needs it.
class PlaceInLine {
 public:
  PlaceInLine() : turn_(std::make_shared<HistoryTurn>()) { HistoryLine().push_back(turn_); }
  ~PlaceInLine() {
    turn_->left = true;
    // Only the front is cleared. With A, B and C in line, B going first is just marked; when A
    // goes, both are removed and C is next.
    auto& line = HistoryLine();
    while (!line.empty() && line.front()->left) line.pop_front();
  }
  PlaceInLine(const PlaceInLine&) = delete;
  PlaceInLine& operator=(const PlaceInLine&) = delete;

  std::shared_ptr<HistoryTurn> Turn() const { return turn_; }

 private:
  std::shared_ptr<HistoryTurn> turn_;
};

// Older entries come first, and an empty side adds no comma: "1_10_110" and "1_-5_105" give
// "1_10_110,1_-5_105".
std::string Joined(const std::string& waiting, const std::string& fresh) {
  if (waiting.empty()) return fresh;
  if (fresh.empty()) return waiting;
  return waiting + "," + fresh;
}

}  // namespace

// The strings are taken by value because the call may wait long after the caller's own are gone.
engine::Task<> UserController::SendHistoryInTurn(std::string address, std::string generate_id,
                                                 std::string coin_hst, std::string reward_hst,
                                                 std::string app_ver, Undelivered undelivered) {
  PlaceInLine place;
  // The condition holds the turn weakly, so it does not keep the turn alive. Once the turn is gone
  // it answers false without touching the line, which may then be empty.
  std::weak_ptr<HistoryTurn> turn = place.Turn();
  co_await engine::Until([turn] {
    auto mine = turn.lock();
    return mine && HistoryLine().front() == mine;
  });

  // Read only after the wait, so that whatever the call ahead stored or cleared is seen.
  std::string coinText = Joined(FailedCoinHst(), coin_hst);
  std::string rewardText = Joined(FailedRewardHst(), reward_hst);
  if (undelivered == Undelivered::Drop) {
    // Only the dropping call stops when there is nothing to send; the others post even empty
    // texts.
    if (coinText.empty() && rewardText.empty()) co_return;
    // Cleared before sending, so the entries are not stored again however the call ends.
    SetFailedCoinHst("");
    SetFailedRewardHst("");
  }
  FormFields form{
      {"generate_id", generate_id}, {"coin_hst", coinText}, {"reward_hst", rewardText}, {"app_ver", app_ver}};
  try {
    if (address.empty()) throw Trevik::Network::RequestError("No game server address is set");
    co_await Trevik::Network::WebRequest::PostAsync(address, &form);
    // Everything stored was part of the text just sent, so nothing is lost by clearing it.
    SetFailedCoinHst("");
    SetFailedRewardHst("");
  } catch (const std::exception& e) {
    engine::log::Write(engine::LogLevel::Error, e.what());
    if (undelivered == Undelivered::Drop) co_return;
    // The joined text replaces the stored one, as it already contains it; appending would double
    // the older entries.
    SetFailedCoinHst(coinText);
    SetFailedRewardHst(rewardText);
  }
}

}  // namespace Orbelle::Controllers
