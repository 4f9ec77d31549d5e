/*
 * Writes log lines to a size-bounded file, optionally to stderr, and to listeners. All of it
 * shares one state behind one mutex, which is released before listeners are called. The level
 * helpers and Once end in Write, which cleans the text, formats the line and rotates the file when
 * needed.
 */
#include "engine/core/log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "engine/text/utf8.h"

namespace engine::log {
namespace {

struct LogState {
  std::mutex mutex;
  int fd = -1;
  std::string path;
  std::size_t maxBytes = 1 << 20;
  std::size_t written = 0;
  bool echo = false;
  LogLevel minimum = LogLevel::Info;
  int nextListener = 1;
  std::vector<std::pair<int, std::function<void(LogLevel, std::string_view)>>> listeners;
  std::set<std::string, std::less<>> seen;
};

// Built on first use, so that code running during static initialisation can log too.
LogState& State() {
  static LogState state;
  return state;
}

const char* LevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info:
      return "info";
    case LogLevel::Warning:
      return "warning";
    case LogLevel::Error:
      return "error";
  }
  return "?";
}

int OpenPrivate(const std::string& path) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  // The mode given to open counts only when the file is created; this also narrows a file that
  // already existed.
  if (fd >= 0) ::fchmod(fd, 0600);
  return fd;
}

// The caller holds the mutex. The rename replaces an earlier ".1", so at most two files remain. If
// reopening fails, fd is negative and later lines skip the file.
void RotateLocked(LogState& s) {
  if (s.fd < 0) return;
  ::close(s.fd);
  std::string old = s.path + ".1";
  std::rename(s.path.c_str(), old.c_str());
  s.fd = OpenPrivate(s.path);
  s.written = 0;
}

}  // namespace

bool OpenFile(const std::string& path, std::size_t maxBytes) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fd >= 0) ::close(s.fd);
  s.path = path;
  s.maxBytes = maxBytes;
  s.fd = OpenPrivate(path);
  if (s.fd < 0) return false;
  struct stat st{};
  // The file is opened for appending, so what it already holds counts towards the limit.
  s.written = ::fstat(s.fd, &st) == 0 ? static_cast<std::size_t>(st.st_size) : 0;
  if (s.written >= s.maxBytes) RotateLocked(s);
  return s.fd >= 0;
}

void CloseFile() {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  if (s.fd >= 0) ::close(s.fd);
  s.fd = -1;
}

void SetEcho(bool toTerminal) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.echo = toTerminal;
}

void SetMinimumLevel(LogLevel level) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  s.minimum = level;
}

int AddListener(std::function<void(LogLevel, std::string_view)> listener) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  int id = s.nextListener++;
  s.listeners.emplace_back(id, std::move(listener));
  return id;
}

void RemoveListener(int id) {
  auto& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.listeners, [id](const auto& entry) { return entry.first == id; });
}

void Write(LogLevel level, std::string_view text) {
  // A line may carry what a server or a file sent: the log and its listeners (the driver's JSON
  // among them) get valid UTF-8.
  const std::string valid = engine::text::ValidUtf8(text);
  const std::string_view message = valid;
  auto& s = State();
  std::vector<std::function<void(LogLevel, std::string_view)>> listeners;
  {
    std::lock_guard lock(s.mutex);
    // Copied so that they can be called after the lock is gone: the mutex is not recursive, and a
    // listener that logs or removes itself would block on it. The minimum level does not apply to
    // listeners.
    for (auto& entry : s.listeners) listeners.push_back(entry.second);
    if (level >= s.minimum) {
      auto now = std::chrono::system_clock::now();
      auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
      // Seconds since 1970 with padded milliseconds: 5007 ms is written as "5.007".
      std::string line = fmt::format("{}.{:03} [{}] {}\n", ms / 1000, ms % 1000, LevelName(level), message);
      if (s.fd >= 0) {
        // Checked before writing, so a line is not split between files; one longer than maxBytes
        // goes whole into a fresh file.
        if (s.written + line.size() > s.maxBytes) RotateLocked(s);
        if (s.fd >= 0 && ::write(s.fd, line.data(), line.size()) > 0) s.written += line.size();
      }
      if (s.echo) std::fwrite(line.data(), 1, line.size(), stderr);
    }
  }
  for (auto& listener : listeners) listener(level, message);
}

void Once(LogLevel level, std::string_view key, std::string_view message) {
  auto& s = State();
  {
    std::lock_guard lock(s.mutex);
    // The key is recorded even if the level is below the minimum. The lock must end before Write,
    // which takes it again.
    if (!s.seen.emplace(key).second) return;
  }
  Write(level, message);
}

std::string Secret(std::string_view secret) {
  if (secret.empty()) return {};
  constexpr std::size_t kShown = 6;
  constexpr std::string_view kCut = "…";
  // At most half the bytes: 4 give 2, 20 give 6, and 1 gives 0, leaving just the ellipsis. The
  // index stays below the size, so reading secret[shown] is in range.
  std::size_t shown = std::min(kShown, secret.size() / 2);
  // Cut between characters, never inside one.
  auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xc0) == 0x80; };
  while (shown > 0 && continuation(secret[shown])) --shown;
  return std::string(secret.substr(0, shown)) + std::string(kCut);
}

}  // namespace engine::log
