// Collects the log lines written while it lives.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace testenv {

class LogLines {
 public:
  struct Line {
    engine::LogLevel level;
    std::string text;
  };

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
  bool Mentions(std::string_view part) const {
    for (const Line& line : All())
      if (line.text.find(part) != std::string::npos) return true;
    return false;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int id_;
};

}  // namespace testenv
