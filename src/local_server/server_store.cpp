/*
 * Keeps the players and their presents, results and histories in one SQLite database. The
 * constructor opens the file and creates missing tables; after that each method prepares a
 * Statement, binds its values in order, runs it and lets it go. A write commits by itself unless
 * the caller holds a Transaction, which groups several calls and undoes them if it is dropped
 * without Commit. SQLite errors are thrown as std::runtime_error. All calls share one connection
 * without a lock of its own, so callers must take turns, as LocalServer's mutex makes them do.
 */
#include "local_server/server_store.h"

#include <sqlite3.h>

#include <stdexcept>

namespace local_server {

namespace {
constexpr int kBusyMilliseconds = 5000;  // a second server on the same folder waits this long for a write

// Runs at every start. IF NOT EXISTS leaves a table that is already there untouched, so a column
// added here does not reach an existing store. The columns without NOT NULL carry meaning by being
// empty: a present whose get_ticks is NULL is still waiting, and a player without a takeover_id
// has set up no transfer. UNIQUE allows any number of such NULLs.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS players (
  id INTEGER PRIMARY KEY,
  generate_id TEXT NOT NULL UNIQUE,
  public_id TEXT NOT NULL UNIQUE,
  language TEXT NOT NULL,
  app_ver TEXT NOT NULL,
  model TEXT NOT NULL,
  save_data TEXT,
  restore_pending INTEGER NOT NULL DEFAULT 0,
  tutorial_category INTEGER NOT NULL DEFAULT 0,
  tutorial_id INTEGER NOT NULL DEFAULT 0,
  bonus_days INTEGER NOT NULL DEFAULT 0,
  bonus_day INTEGER NOT NULL DEFAULT 0,
  bonus_ticks INTEGER NOT NULL DEFAULT 0,
  takeover_id TEXT UNIQUE,
  password_hash TEXT,
  created_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS presents (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  description TEXT NOT NULL,
  item_data TEXT NOT NULL,
  insert_ticks INTEGER NOT NULL,
  get_ticks INTEGER
);
CREATE TABLE IF NOT EXISTS stage_results (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  stage_id INTEGER NOT NULL, result INTEGER NOT NULL, time INTEGER NOT NULL, continue_num INTEGER NOT NULL,
  bomb INTEGER NOT NULL, shuffle INTEGER NOT NULL, release_barrier INTEGER NOT NULL, break_block INTEGER NOT NULL,
  app_ver TEXT NOT NULL,
  at_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS coin_history (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  coin_type INTEGER NOT NULL, change INTEGER NOT NULL, balance INTEGER NOT NULL,
  at_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS reward_history (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  reward_type INTEGER NOT NULL,
  at_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS error_logs (
  id INTEGER PRIMARY KEY,
  player INTEGER NOT NULL REFERENCES players(id),
  description TEXT NOT NULL, app_ver TEXT NOT NULL,
  at_ticks INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS referrers (
  player INTEGER PRIMARY KEY REFERENCES players(id),
  referrer TEXT NOT NULL, click_datetime TEXT NOT NULL, install_begin_datetime TEXT NOT NULL,
  at_ticks INTEGER NOT NULL
);
)";
}  // namespace

// One prepared statement; its parameters are bound in order from 1.
class ServerStore::Statement {
 public:
  // The connection is kept as well because the error texts are read from it. SQLite takes its own
  // copy of the SQL, so the caller's string may be a temporary.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &statement_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("the server store cannot prepare a query: ") + sqlite3_errmsg(db));
  }
  ~Statement() { sqlite3_finalize(statement_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call. A view
  // with a null data pointer binds NULL, not an empty text.
  Statement& Bind(std::string_view text) {
    Check(
        sqlite3_bind_text(statement_, ++next_, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
    return *this;
  }
  Statement& Bind(std::int64_t number) {
    Check(sqlite3_bind_int64(statement_, ++next_, number));
    return *this;
  }
  Statement& Bind(int number) { return Bind(static_cast<std::int64_t>(number)); }

  // True while a row is there to read.
  bool Step() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("the server store failed: ") + sqlite3_errmsg(db_));
  }
  // Steps to the end, since a statement takes full effect only once it reports that it is done.
  void Run() {
    while (Step()) {
    }
  }

  std::int64_t Int(int column) const { return sqlite3_column_int64(statement_, column); }
  std::optional<std::string> Text(int column) const {
    if (sqlite3_column_type(statement_, column) == SQLITE_NULL) return std::nullopt;
    // The text is fetched before its byte count, so that the count belongs to the UTF-8 form.
    // Building the string from the count keeps any zero bytes inside it.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
    return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)));
  }
  // A column the schema never leaves empty; a store that holds an empty one anyway is broken.
  std::string RequiredText(int column) const {
    std::optional<std::string> text = Text(column);
    if (!text) throw std::runtime_error("the server store holds an empty column where a text belongs");
    return *text;
  }

 private:
  // Binding more values than the SQL has placeholders ends up here; binding fewer does not, and
  // leaves the rest NULL.
  void Check(int rc) {
    if (rc != SQLITE_OK)
      throw std::runtime_error(std::string("the server store failed: ") + sqlite3_errmsg(db_));
  }
  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
  // Raised before each use, so the first value goes to parameter 1.
  int next_ = 0;
};

ServerStore::ServerStore(const std::string& path) {
  // NOMUTEX turns off SQLite's own locking of the connection, which is why two threads must never
  // use one store at the same moment.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                      nullptr) != SQLITE_OK) {
    // A failed open usually still leaves a handle, which holds the reason and has to be closed;
    // closing a null one does nothing.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    throw std::runtime_error("the server store " + path + " cannot be opened: " + why);
  }
  // Set before the first statement, because switching the journal and creating tables may already
  // have to wait for another process.
  sqlite3_busy_timeout(db_, kBusyMilliseconds);
  try {
    Execute("PRAGMA journal_mode=WAL");
    Execute("PRAGMA synchronous=NORMAL");
    // SQLite keeps this setting per connection, so it must be switched on at each open for the
    // REFERENCES clauses to be enforced.
    Execute("PRAGMA foreign_keys=ON");
    Execute(kSchema);
  } catch (...) {
    // The destructor does not run for an object whose constructor throws, so the connection is
    // closed here.
    sqlite3_close(db_);
    throw;
  }
}

ServerStore::~ServerStore() { sqlite3_close(db_); }

void ServerStore::Execute(const char* sql) {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    // The message belongs to SQLite: it is copied first and then freed, before the throw.
    std::string why = error ? error : "unknown";
    sqlite3_free(error);
    throw std::runtime_error("the server store failed: " + why);
  }
}

// IMMEDIATE takes the write lock at the start, so a caller that reads and then writes cannot find
// another writer in between. SQLite does not nest BEGIN, so a second Transaction on the same store
// throws while one is open.
ServerStore::Transaction::Transaction(ServerStore& store) : store_(store) {
  store_.Execute("BEGIN IMMEDIATE");
}
ServerStore::Transaction::~Transaction() {
  // Calls SQLite directly and ignores the result, since Execute could throw out of a destructor.
  if (!done_) sqlite3_exec(store_.db_, "ROLLBACK", nullptr, nullptr, nullptr);
}
void ServerStore::Transaction::Commit() {
  store_.Execute("COMMIT");
  // Set only after COMMIT went through; if that throws, the destructor still rolls back.
  done_ = true;
}

namespace {
// FindPlayer reads these columns by position, so a change in their order must be made there too.
// The caller adds the condition after WHERE.
constexpr const char* kPlayerColumns =
    "SELECT id, generate_id, public_id, save_data, restore_pending, bonus_days, bonus_day, bonus_ticks, "
    "takeover_id, password_hash FROM players WHERE ";
}  // namespace

std::optional<PlayerRow> ServerStore::FindPlayer(std::string_view generateId) {
  Statement query(db_, (std::string(kPlayerColumns) + "generate_id = ?").c_str());
  query.Bind(generateId);
  if (!query.Step()) return std::nullopt;
  // The values fill PlayerRow by position. Save data, transfer id and password hash may be empty
  // and stay optional, while an empty id throws.
  return PlayerRow{query.Int(0),
                   query.RequiredText(1),
                   query.RequiredText(2),
                   query.Text(3),
                   query.Int(4) != 0,
                   static_cast<int>(query.Int(5)),
                   static_cast<int>(query.Int(6)),
                   query.Int(7),
                   query.Text(8),
                   query.Text(9)};
}

// Finds only the private id and leaves the rest to FindPlayer, so that a row is unpacked in one
// place. The comparison is exact, so a typed id has to go through NormalTakeoverId first.
std::optional<PlayerRow> ServerStore::FindPlayerByTakeoverId(std::string_view takeoverId) {
  Statement query(db_, "SELECT generate_id FROM players WHERE takeover_id = ?");
  query.Bind(takeoverId);
  if (!query.Step()) return std::nullopt;
  return FindPlayer(query.RequiredText(0));
}

bool ServerStore::PublicIdTaken(std::string_view publicId) {
  Statement query(db_, "SELECT 1 FROM players WHERE public_id = ?");
  query.Bind(publicId);
  return query.Step();
}

bool ServerStore::TakeoverIdTaken(std::string_view takeoverId) {
  Statement query(db_, "SELECT 1 FROM players WHERE takeover_id = ?");
  query.Bind(takeoverId);
  return query.Step();
}

// The columns not named start at their defaults: counters at 0, save data and transfer id empty. A
// generate_id or public_id that is already taken breaks UNIQUE and throws.
std::int64_t ServerStore::AddPlayer(std::string_view generateId, std::string_view publicId,
                                    std::string_view language, std::string_view appVer,
                                    std::string_view model, std::int64_t ticks) {
  Statement insert(db_,
                   "INSERT INTO players (generate_id, public_id, language, app_ver, model, created_ticks) "
                   "VALUES (?, ?, ?, ?, ?, ?)");
  insert.Bind(generateId).Bind(publicId).Bind(language).Bind(appVer).Bind(model).Bind(ticks).Run();
  // The row id is players.id itself, because that column is the INTEGER PRIMARY KEY.
  return sqlite3_last_insert_rowid(db_);
}

// Like the other setters here, this changes nothing and reports nothing when no player has the id.
void ServerStore::SetDevice(std::int64_t player, std::string_view appVer, std::string_view model) {
  Statement(db_, "UPDATE players SET app_ver = ?, model = ? WHERE id = ?")
      .Bind(appVer)
      .Bind(model)
      .Bind(player)
      .Run();
}

void ServerStore::SetSaveData(std::int64_t player, std::string_view saveData) {
  Statement(db_, "UPDATE players SET save_data = ? WHERE id = ?").Bind(saveData).Bind(player).Run();
}

void ServerStore::SetRestorePending(std::int64_t player, bool pending) {
  Statement(db_, "UPDATE players SET restore_pending = ? WHERE id = ?")
      .Bind(pending ? 1 : 0)
      .Bind(player)
      .Run();
}

void ServerStore::SetTutorial(std::int64_t player, int category, int id) {
  Statement(db_, "UPDATE players SET tutorial_category = ?, tutorial_id = ? WHERE id = ?")
      .Bind(category)
      .Bind(id)
      .Bind(player)
      .Run();
}

// True when this call granted the bonus. With bonus_days 2 and bonus_day 4, day 5 makes them 3 and
// 5; a second call for day 5 matches no row and returns false. A new player has bonus_day 0, so
// any day but 0 grants the first bonus.
bool ServerStore::GrantLoginBonus(std::int64_t player, int day, std::int64_t ticks) {
  // The day's test and the grant are one statement, so that racing requests grant once.
  Statement(db_,
            "UPDATE players SET bonus_days = bonus_days + 1, bonus_day = ?, bonus_ticks = ? "
            "WHERE id = ? AND bonus_day <> ?")
      .Bind(day)
      .Bind(ticks)
      .Bind(player)
      .Bind(day)
      .Run();
  // Counts the rows of the connection's latest write, so no other write may come between it and
  // the update.
  return sqlite3_changes(db_) == 1;
}

// Replaces the player's earlier transfer id and hash together. An id that another player holds
// breaks UNIQUE and throws.
void ServerStore::SetTakeover(std::int64_t player, std::string_view takeoverId,
                              std::string_view passwordHash) {
  Statement(db_, "UPDATE players SET takeover_id = ?, password_hash = ? WHERE id = ?")
      .Bind(takeoverId)
      .Bind(passwordHash)
      .Bind(player)
      .Run();
}

void ServerStore::AddPresent(std::int64_t player, std::string_view description, std::string_view itemData,
                             std::int64_t ticks) {
  Statement(db_, "INSERT INTO presents (player, description, item_data, insert_ticks) VALUES (?, ?, ?, ?)")
      .Bind(player)
      .Bind(description)
      .Bind(itemData)
      .Bind(ticks)
      .Run();
}

std::vector<PresentRow> ServerStore::Presents(std::int64_t player) {
  Statement query(db_,
                  "SELECT id, description, item_data, insert_ticks FROM presents "
                  "WHERE player = ? AND get_ticks IS NULL ORDER BY id");
  query.Bind(player);
  std::vector<PresentRow> presents;
  while (query.Step())
    presents.push_back(
        {static_cast<int>(query.Int(0)), query.RequiredText(1), query.RequiredText(2), query.Int(3)});
  return presents;
}

// The condition lets a present be taken once and by its owner only: a repeated call, an unknown id
// or another player's present changes no row and gives false. The row stays in the table, but
// Presents no longer lists it.
bool ServerStore::HandOver(std::int64_t player, int presentId, std::int64_t ticks) {
  Statement(db_, "UPDATE presents SET get_ticks = ? WHERE id = ? AND player = ? AND get_ticks IS NULL")
      .Bind(ticks)
      .Bind(presentId)
      .Bind(player)
      .Run();
  return sqlite3_changes(db_) == 1;
}

// Eleven values go in the order of the column list; two swapped numbers would be stored without an
// error.
void ServerStore::AddStageResult(std::int64_t player, const StageResultRow& row, std::int64_t ticks) {
  Statement(db_,
            "INSERT INTO stage_results (player, stage_id, result, time, continue_num, bomb, shuffle, "
            "release_barrier, break_block, app_ver, at_ticks) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")
      .Bind(player)
      .Bind(row.stageId)
      .Bind(row.result)
      .Bind(row.time)
      .Bind(row.continueNum)
      .Bind(row.bomb)
      .Bind(row.shuffle)
      .Bind(row.releaseBarrier)
      .Bind(row.breakBlock)
      .Bind(row.appVer)
      .Bind(ticks)
      .Run();
}

std::vector<StageResultRow> ServerStore::StageResults(std::int64_t player) {
  Statement query(db_,
                  "SELECT stage_id, result, time, continue_num, bomb, shuffle, release_barrier, break_block, "
                  "app_ver FROM stage_results WHERE player = ? ORDER BY id");
  query.Bind(player);
  std::vector<StageResultRow> rows;
  while (query.Step()) {
    auto number = [&](int column) { return static_cast<int>(query.Int(column)); };
    // The SELECT order must match the member order of StageResultRow, as the values are placed by
    // position.
    rows.push_back({number(0), number(1), number(2), number(3), number(4), number(5), number(6), number(7),
                    query.RequiredText(8)});
  }
  return rows;
}

void ServerStore::AddCoinHistory(std::int64_t player, int coinType, int change, int balance,
                                 std::int64_t ticks) {
  Statement(db_,
            "INSERT INTO coin_history (player, coin_type, change, balance, at_ticks) VALUES (?, ?, ?, ?, ?)")
      .Bind(player)
      .Bind(coinType)
      .Bind(change)
      .Bind(balance)
      .Bind(ticks)
      .Run();
}

void ServerStore::AddRewardHistory(std::int64_t player, int rewardType, std::int64_t ticks) {
  Statement(db_, "INSERT INTO reward_history (player, reward_type, at_ticks) VALUES (?, ?, ?)")
      .Bind(player)
      .Bind(rewardType)
      .Bind(ticks)
      .Run();
}

// Oldest first, each as type, change and balance joined by underscores: type 1, change -50 and
// balance 200 give "1_-50_200".
std::vector<std::string> ServerStore::CoinHistory(std::int64_t player) {
  Statement query(db_, "SELECT coin_type, change, balance FROM coin_history WHERE player = ? ORDER BY id");
  query.Bind(player);
  std::vector<std::string> entries;
  while (query.Step())
    entries.push_back(std::to_string(query.Int(0)) + "_" + std::to_string(query.Int(1)) + "_" +
                      std::to_string(query.Int(2)));
  return entries;
}

std::vector<int> ServerStore::RewardHistory(std::int64_t player) {
  Statement query(db_, "SELECT reward_type FROM reward_history WHERE player = ? ORDER BY id");
  query.Bind(player);
  std::vector<int> entries;
  while (query.Step()) entries.push_back(static_cast<int>(query.Int(0)));
  return entries;
}

void ServerStore::AddErrorLog(std::int64_t player, std::string_view description, std::string_view appVer,
                              std::int64_t ticks) {
  Statement(db_, "INSERT INTO error_logs (player, description, app_ver, at_ticks) VALUES (?, ?, ?, ?)")
      .Bind(player)
      .Bind(description)
      .Bind(appVer)
      .Bind(ticks)
      .Run();
}

std::vector<std::string> ServerStore::ErrorLogs(std::int64_t player) {
  Statement query(db_, "SELECT description FROM error_logs WHERE player = ? ORDER BY id");
  query.Bind(player);
  std::vector<std::string> entries;
  while (query.Step()) entries.push_back(query.Text(0).value_or(""));
  return entries;
}

// The player is the table's primary key, so a second report replaces the first and each player has
// at most one row.
void ServerStore::SetReferrer(std::int64_t player, std::string_view referrer, std::string_view click,
                              std::string_view installBegin, std::int64_t ticks) {
  Statement(
      db_,
      "INSERT OR REPLACE INTO referrers (player, referrer, click_datetime, install_begin_datetime, at_ticks) "
      "VALUES (?, ?, ?, ?, ?)")
      .Bind(player)
      .Bind(referrer)
      .Bind(click)
      .Bind(installBegin)
      .Bind(ticks)
      .Run();
}

// Empty when the player has never reported a referrer; a reported empty text comes back as an
// empty string instead.
std::optional<std::string> ServerStore::Referrer(std::int64_t player) {
  Statement query(db_, "SELECT referrer FROM referrers WHERE player = ?");
  query.Bind(player);
  if (!query.Step()) return std::nullopt;
  return query.Text(0);
}

}  // namespace local_server
