// The run's log: three levels, a bounded file in the data folder, and listeners (the driver, tests).
#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

namespace log {

void Write(LogLevel level, std::string_view message);

// Opens (or rotates) the log file; only its owner may read it. Older lines go to "<file>.1" when
// the file passes maxBytes.
bool OpenFile(const std::string& path, std::size_t maxBytes = 1 << 20);
void CloseFile();
void SetEcho(bool toTerminal);
void SetMinimumLevel(LogLevel level);

// Called for every line, on the thread that wrote it. Returns an id for RemoveListener.
int AddListener(std::function<void(LogLevel, std::string_view)> listener);
void RemoveListener(int id);

// Writes the message only the first time this key is seen in the run.
void Once(LogLevel level, std::string_view key, std::string_view message);

// A secret (a private player id) as a line may show it: its first few characters, enough to tell
// two apart, never the whole. "3fa8c1…" for a long one; half of a short one at most.
std::string Secret(std::string_view secret);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace log
}  // namespace engine
