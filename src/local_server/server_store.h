// The local server's state in SQLite: players, their saves and transfer, login bonus days, presents,
// stage results, histories and install referrers. Every value goes in as a bound parameter. Not
// thread-safe: the server calls it under one lock.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace local_server {

struct PlayerRow {
  std::int64_t id = 0;
  std::string generateId;
  std::string publicId;
  std::optional<std::string> saveData;  // the last save-data text
  bool restorePending = false;          // handed out by a transfer, not yet taken over
  int bonusDays = 0;
  int bonusDay = 0;  // local date of the last bonus as yyyymmdd; 0 before the first
  std::int64_t bonusTicks = 0;
  std::optional<std::string> takeoverId;
  std::optional<std::string> passwordHash;
};

struct PresentRow {
  int id = 0;
  std::string description;
  std::string itemData;
  std::int64_t insertTicks = 0;
};

struct StageResultRow {
  int stageId = 0, result = 0, time = 0, continueNum = 0, bomb = 0, shuffle = 0, releaseBarrier = 0,
      breakBlock = 0;
  std::string appVer;
};

class ServerStore {
 public:
  // Opens or creates the file. Throws std::runtime_error.
  explicit ServerStore(const std::string& path);
  ~ServerStore();
  ServerStore(const ServerStore&) = delete;
  ServerStore& operator=(const ServerStore&) = delete;

  // Everything done while it lives is kept together, or dropped when it ends without Commit.
  class Transaction {
   public:
    explicit Transaction(ServerStore& store);
    ~Transaction();
    void Commit();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

   private:
    ServerStore& store_;
    bool done_ = false;
  };

  std::optional<PlayerRow> FindPlayer(std::string_view generateId);
  std::optional<PlayerRow> FindPlayerByTakeoverId(std::string_view takeoverId);
  bool PublicIdTaken(std::string_view publicId);
  bool TakeoverIdTaken(std::string_view takeoverId);

  std::int64_t AddPlayer(std::string_view generateId, std::string_view publicId, std::string_view language,
                         std::string_view appVer, std::string_view model, std::int64_t ticks);
  void SetDevice(std::int64_t player, std::string_view appVer, std::string_view model);
  void SetSaveData(std::int64_t player, std::string_view saveData);
  void SetRestorePending(std::int64_t player, bool pending);
  void SetTutorial(std::int64_t player, int category, int id);
  // False when the player already had the day's bonus.
  bool GrantLoginBonus(std::int64_t player, int day, std::int64_t ticks);
  void SetTakeover(std::int64_t player, std::string_view takeoverId, std::string_view passwordHash);

  void AddPresent(std::int64_t player, std::string_view description, std::string_view itemData,
                  std::int64_t ticks);
  // The presents not yet handed over, oldest first.
  std::vector<PresentRow> Presents(std::int64_t player);
  // False when the player's box holds no such present (any more).
  bool HandOver(std::int64_t player, int presentId, std::int64_t ticks);

  void AddStageResult(std::int64_t player, const StageResultRow& row, std::int64_t ticks);
  std::vector<StageResultRow> StageResults(std::int64_t player);
  void AddCoinHistory(std::int64_t player, int coinType, int change, int balance, std::int64_t ticks);
  void AddRewardHistory(std::int64_t player, int rewardType, std::int64_t ticks);
  // "type_change_balance" and reward codes, in arrival order.
  std::vector<std::string> CoinHistory(std::int64_t player);
  std::vector<int> RewardHistory(std::int64_t player);
  // The error reports of a player's device, in arrival order.
  void AddErrorLog(std::int64_t player, std::string_view description, std::string_view appVer,
                   std::int64_t ticks);
  std::vector<std::string> ErrorLogs(std::int64_t player);
  void SetReferrer(std::int64_t player, std::string_view referrer, std::string_view click,
                   std::string_view installBegin, std::int64_t ticks);
  std::optional<std::string> Referrer(std::int64_t player);

 private:
  class Statement;
  void Execute(const char* sql);
  sqlite3* db_ = nullptr;
};

}  // namespace local_server
