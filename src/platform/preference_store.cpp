/*
 * Keeps the values in a map and carries changes to an SQLite table only at a commit. Each entry
 * holds the value the game sees beside the value on file, and the dirty set names the keys where
 * the two differ. A commit writes those keys in one transaction and then makes both sides equal,
 * while reads touch the map alone. Opening loads the whole table; a damaged file is renamed and
 * opening is tried once more.
 */
#include "platform/preference_store.h"

#include <sqlite3.h>

#include <bit>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <variant>

#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace platform {
namespace {

using Value = std::variant<int, float, std::string>;

// Bitwise for floats, so that -0 and NaN are kept exactly as written.
bool Same(const std::optional<Value>& a, const std::optional<Value>& b) {
  if (a.has_value() != b.has_value()) return false;
  if (!a) return true;
  // The kind counts too: int 1 and float 1.0 differ, so a change of kind alone still reaches the
  // file.
  if (a->index() != b->index()) return false;
  if (const float* f = std::get_if<float>(&*a))
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(*b));
  return *a == *b;
}

// An empty optional means no value. Current empty with stored set is a deletion waiting for a
// flush; the reverse is a key the file does not have yet.
struct Entry {
  std::optional<Value> current;  // what the game sees
  std::optional<Value> stored;   // what the file holds
};

// Owns one prepared statement. When preparing fails the pointer stays null, which operator bool
// shows, and finalizing null does nothing.
class Statement {
 public:
  Statement() = default;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr); }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(Statement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}
  Statement& operator=(Statement&& other) noexcept {
    // The old statement goes to the temporary, so assigning {} finalizes it by the end of that
    // line.
    std::swap(stmt_, other.stmt_);
    return *this;
  }
  sqlite3_stmt* get() const { return stmt_; }
  explicit operator bool() const { return stmt_ != nullptr; }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

// The value column has no declared type, so SQLite keeps integers, reals and texts as they were
// bound. Loading relies on that to tell an int from a float.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";

}  // namespace

struct PreferenceStore::Impl {
  std::string path;
  sqlite3* db = nullptr;
  Statement upsert, erase;
  std::map<std::string, Entry, std::less<>> entries;
  // Keys whose current and stored values differ. Each has an entry in the map, which Commit looks
  // up without a check.
  std::set<std::string, std::less<>> dirty;
  std::int64_t commits = 0;
  int scopeDepth = 0;
  // A Save was asked for inside a scope and is still owed.
  bool flushWaiting = false;

  ~Impl() { Close(); }

  // Both statements must be finalized before the database, because sqlite3_close refuses with
  // SQLITE_BUSY while one is left. A second call finds nothing to release.
  void Close() {
    upsert = {};
    erase = {};
    if (db) sqlite3_close(db);
    db = nullptr;
  }

  std::string Error() const { return db ? sqlite3_errmsg(db) : "no database"; }

  bool Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

  struct Opened {
    bool damaged = false;  // the file is not a sound store: it must be moved aside
    std::string why;       // empty on success
  };

  // Copies the message now, as Close would take it away with the connection.
  Opened Fail(bool damaged) const { return {damaged, Error()}; }

  static bool IsDamage(int code) {
    // The low byte is the primary code; extended codes add detail above it. SQLITE_CORRUPT_VTAB,
    // 267, becomes 11, which is SQLITE_CORRUPT.
    code &= 0xff;
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT;
  }

  // Opens the file and reads every value. A file that cannot be opened (no right to write it, no
  // room) is left alone; only one whose content is unusable counts as damaged.
  Opened TryOpen() {
    // SQLite usually hands back a connection even when opening fails. It supplies the message
    // here, and Open closes it afterwards.
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
      return Fail(false);
    // A sound file gives the single row "ok"; otherwise the first row describes a problem and
    // serves as the reason.
    Statement check(db, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return Fail(IsDamage(sqlite3_errcode(db)));
    std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
    if (verdict != "ok") return {true, verdict};
    // Ends the check, which was stepped only once and is still reading. SQLite will not switch to
    // WAL while another statement is active.
    check = {};
    for (const char* sql : {"PRAGMA journal_mode=WAL", "PRAGMA synchronous=NORMAL", kSchema})
      if (!Exec(sql)) return Fail(IsDamage(sqlite3_errcode(db)));
    Statement all(db, "SELECT key, value FROM prefs");
    if (!all) return Fail(true);  // a table of another shape
    int rc;
    while ((rc = sqlite3_step(all.get())) == SQLITE_ROW) {
      std::string key = reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 0));
      std::optional<Value> value;
      switch (sqlite3_column_type(all.get(), 1)) {
        case SQLITE_INTEGER:
          value = static_cast<int>(sqlite3_column_int64(all.get(), 1));
          break;
        case SQLITE_FLOAT:
          value = static_cast<float>(sqlite3_column_double(all.get(), 1));
          break;
        case SQLITE_TEXT:
          // The length comes from SQLite, so a text with zero bytes inside is read whole.
          value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(all.get(), 1)),
                              static_cast<std::size_t>(sqlite3_column_bytes(all.get(), 1)));
          break;
        default:
          return {true, "a value of unknown kind under " + key};
      }
      // Both sides start equal, so loading leaves no key dirty.
      entries[key] = {value, value};
    }
    if (rc != SQLITE_DONE) return Fail(IsDamage(rc));
    upsert = Statement(db, "INSERT OR REPLACE INTO prefs (key, value) VALUES (?, ?)");
    erase = Statement(db, "DELETE FROM prefs WHERE key = ?");
    if (!upsert || !erase) return Fail(false);
    return {};
  }

  // Runs after Close, so no connection holds the file. The -wal and -shm files take the same new
  // stem: they belong to the old content and must not lie beside a new database of the old name.
  void MoveAside(const std::string& why) {
    std::string aside = path + ".damaged-" + std::to_string(engine::clock::UtcTicks());
    bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code ignored;
      if (std::filesystem::exists(path + suffix, ignored))
        std::rename((path + suffix).c_str(), (aside + suffix).c_str());
    }
    if (moved)
      engine::log::Error(
          "The preference store {} was damaged ({}); it was moved to {} and the game starts afresh", path,
          why, aside);
    else
      engine::log::Error("The preference store {} was damaged ({}) and could not be moved aside", path, why);
  }

  void Open() {
    if (path.empty()) return;
    Opened opened = TryOpen();
    if (opened.why.empty()) return;
    // TryOpen may have stopped halfway with a connection open and some rows read; both are dropped
    // so that neither a retry nor the memory-only store begins with partial data.
    Close();
    entries.clear();
    if (opened.damaged) {
      MoveAside(opened.why);
      // Only one retry. If it fails as well, db stays null and the store works from memory.
      opened = TryOpen();
      if (opened.why.empty()) return;
      Close();
      entries.clear();
    }
    engine::log::Error("The preference store {} cannot be opened ({}); values are kept in memory only", path,
                       opened.why);
  }

  // Upserts a value, or deletes the row when value is empty. Needs an open database, as both
  // statements are prepared by TryOpen.
  bool Write(const std::string& key, const std::optional<Value>& value) {
    sqlite3_stmt* stmt = value ? upsert.get() : erase.get();
    // SQLite rejects new bindings on a statement that has been stepped and not reset.
    sqlite3_reset(stmt);
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (value) {
      if (const int* i = std::get_if<int>(&*value))
        sqlite3_bind_int64(stmt, 2, *i);
      else if (const float* f = std::get_if<float>(&*value))
        sqlite3_bind_double(stmt, 2, *f);
      else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
      }
    }
    bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    // Leaves the statement idle before the COMMIT or ROLLBACK that follows.
    sqlite3_reset(stmt);
    return ok;
  }

  bool Commit() {
    if (dirty.empty()) return true;
    if (!db) {
      engine::log::Error("The preference store has no file; {} changed values stay in memory", dirty.size());
      return false;
    }
    // IMMEDIATE takes the write lock at the start, so another writer makes this line fail before
    // any row is written.
    bool ok = Exec("BEGIN IMMEDIATE");
    for (auto it = dirty.begin(); ok && it != dirty.end(); ++it)
      ok = Write(*it, entries.find(*it)->second.current);
    ok = ok && Exec("COMMIT");
    if (!ok) {
      // Taken before the rollback, which would replace the connection's last message.
      std::string why = Error();
      // SQLite rolls some failures back by itself. Autocommit off means the transaction is still
      // open and must be ended, or the next BEGIN would fail.
      if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
      engine::log::Error(
          "Writing the preference store failed ({}); {} values stay in memory for the next flush", why,
          dirty.size());
      return false;
    }
    // Reached only after COMMIT succeeded. On failure stored and dirty stay untouched, which is
    // what lets the next flush write the same keys again. Entries of deleted keys can go now that
    // their rows are gone.
    for (const std::string& key : dirty) {
      auto it = entries.find(key);
      it->second.stored = it->second.current;
      if (!it->second.current) entries.erase(it);
    }
    dirty.clear();
    ++commits;
    return true;
  }

  // The pointer leads into the map, so it holds only until that entry is changed or erased. An
  // entry awaiting deletion reads as absent.
  const Value* Find(std::string_view key) const {
    auto it = entries.find(key);
    if (it == entries.end()) return nullptr;
    const std::optional<Value>& current = it->second.current;
    return current ? &*current : nullptr;
  }

  // Compares with the file, not with the previous value. With 5 on file, setting 7 marks the key
  // dirty and setting 5 again clears it, so nothing is written. Deleting keeps the entry until
  // Commit has removed the row.
  void Set(std::string_view key, std::optional<Value> value) {
    auto it = entries.find(key);
    if (it == entries.end()) {
      if (!value) return;
      it = entries.emplace(std::string(key), Entry{}).first;
    }
    it->second.current = std::move(value);
    if (Same(it->second.current, it->second.stored))
      dirty.erase(it->first);
    else
      dirty.insert(it->first);
  }
};

PreferenceStore::PreferenceStore(std::string path) : impl_(std::make_unique<Impl>()) {
  impl_->path = std::move(path);
  impl_->Open();
}

// Defined here, where Impl is complete, as unique_ptr needs. Closing does not flush: changes not
// yet saved are lost.
PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::HasKey(std::string_view key) const { return impl_->Find(key) != nullptr; }

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
  const Value* v = impl_->Find(key);
  const int* i = v ? std::get_if<int>(v) : nullptr;
  return i ? *i : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
  const Value* v = impl_->Find(key);
  const float* f = v ? std::get_if<float>(v) : nullptr;
  return f ? *f : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
  const Value* v = impl_->Find(key);
  const std::string* s = v ? std::get_if<std::string>(v) : nullptr;
  return s ? *s : std::string(fallback);
}

void PreferenceStore::SetInt(std::string_view key, int value) { impl_->Set(key, Value(value)); }
void PreferenceStore::SetFloat(std::string_view key, float value) { impl_->Set(key, Value(value)); }
void PreferenceStore::SetString(std::string_view key, std::string_view value) {
  impl_->Set(key, Value(std::string(value)));
}
void PreferenceStore::DeleteKey(std::string_view key) { impl_->Set(key, std::nullopt); }

// Inside a scope, true means only that the write is postponed; its outcome then shows in the log,
// not in a return value.
bool PreferenceStore::Save() {
  if (impl_->scopeDepth > 0) {
    impl_->flushWaiting = true;
    return true;
  }
  return impl_->Commit();
}

std::int64_t PreferenceStore::Commits() const { return impl_->commits; }
bool PreferenceStore::HasFile() const { return impl_->db != nullptr; }
const std::string& PreferenceStore::Path() const { return impl_->path; }

PreferenceStore::Scope::Scope() : Scope(Prefs()) {}

// The store must outlive the scope, which keeps a reference to it.
PreferenceStore::Scope::Scope(PreferenceStore& store) : store_(store) { ++store_.impl_->scopeDepth; }

PreferenceStore::Scope::~Scope() {
  Impl& impl = *store_.impl_;
  // The depth drops first. An inner scope going from 2 to 1 returns with the flag still set, so
  // the outermost one commits. Without a Save in between, no commit happens.
  if (--impl.scopeDepth > 0 || !std::exchange(impl.flushWaiting, false)) return;
  impl.Commit();
}

}  // namespace platform
