// The player's key-value store: ints, floats and texts under text keys. Values live in memory and
// reach the file only when flushed, so a run killed between two flushes loses only what was unflushed.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore {
 public:
  // Opens or creates the store at path. A file that is not a sound store is moved aside (never
  // deleted), which is logged, and the store starts empty. When no file can be used at all (or the
  // path is empty) the store keeps its values in memory and every flush fails.
  explicit PreferenceStore(std::string path);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  bool HasKey(std::string_view key) const;
  // A key that is absent or holds another kind of value reads as the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);

  // Writes every value that differs from the file in one commit; nothing changed costs nothing.
  // False when the write failed: that is logged, the values stay in memory and the next flush
  // tries again. Inside a Scope the write waits for the end of the outermost scope.
  bool Save();

  // Successful commits since the store was opened.
  std::int64_t Commits() const;
  // Whether the values have a file behind them.
  bool HasFile() const;
  const std::string& Path() const;

  // Turns every flush made while it lives into one commit at its end, so values that belong
  // together (a payment and its goods) are stored together or not at all. Scopes nest.
  class Scope {
   public:
    Scope();  // on the run's store
    explicit Scope(PreferenceStore& store);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    PreferenceStore& store_;
  };

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// The run's store: "prefs.sqlite" in the data folder. OpenPrefs is called once at start; a first use
// before that opens it in device::DataFolder(). False when it has no file behind it.
PreferenceStore& Prefs();
bool OpenPrefs(const std::string& folder);
inline constexpr std::string_view kPrefsFileName = "prefs.sqlite";

}  // namespace platform
