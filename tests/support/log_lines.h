// Collects the log lines written while it lives, from whichever thread wrote them.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testenv {

// Registers a listener with the engine's log when constructed, stores a copy of each line with its
// level, and removes the listener when destroyed. Lines can arrive from other threads, so the
// listener and All take the same mutex. The queries work on the copy that All returns, so matching
// runs without the lock and sees one fixed moment. Copying is deleted because the listener holds
// this object's address.
class LogLines {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };
  using Level = std::optional<engine::LogLevel>;  // none: any level

  LogLines()
      : id_(engine::log::AddListener([this](engine::LogLevel level, std::string_view text) {
          std::lock_guard lock(mutex_);
          lines_.push_back({level, std::string(text)});
        })) {}
  ~LogLines() { engine::log::RemoveListener(id_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  std::vector<Line> All() const {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  std::vector<std::string> At(engine::LogLevel level) const {
    std::vector<std::string> texts;
    for (const Line& line : All())
      if (line.level == level) texts.push_back(line.text);
    return texts;
  }
  // Lines that read text.
  int Count(std::string_view text, Level level = std::nullopt) const {
    return CountIf([&](const Line& line) { return line.text == text; }, level);
  }
  bool Has(std::string_view text, Level level = std::nullopt) const { return Count(text, level) > 0; }
  // Lines that begin with prefix.
  int Starting(std::string_view prefix, Level level = std::nullopt) const {
    return CountIf([&](const Line& line) { return line.text.starts_with(prefix); }, level);
  }
  // Lines with part anywhere in them.
  int Mentioning(std::string_view part) const {
    return CountIf([&](const Line& line) { return line.text.find(part) != std::string::npos; });
  }
  bool Mentions(std::string_view part) const { return Mentioning(part) > 0; }

 private:
  template <class Match>
  int CountIf(const Match& match, Level level = std::nullopt) const {
    int n = 0;
    for (const Line& line : All())
      if ((!level || line.level == *level) && match(line)) ++n;
    return n;
  }

  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  // Declared last, so the mutex and the list already exist when its initialiser registers the
  // listener, which may be called from then on.
  int id_;
};

}  // namespace testenv
