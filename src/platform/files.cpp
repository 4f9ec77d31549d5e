/*
 * Reads and writes whole files and reports failure through the return value. Both writers make the
 * parent folders first and send their bytes through WriteAll; the atomic one works on a file with
 * ".tmp" added to the name until the content is complete.
 */
#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>

namespace platform::files {

std::optional<std::string> ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // Read by hand: copying the buffer into a stream takes a read error (a folder in the file's
  // place, a failing disk) for the end of the file and hands back what came before it.
  std::string text;
  std::array<char, 1 << 16> chunk{};
  // The last read comes up short and fails, yet its bytes count: 70000 bytes arrive as 65536 and
  // then 4464.
  while (in.read(chunk.data(), chunk.size()) || in.gcount() > 0)
    text.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
  if (in.bad()) return std::nullopt;
  return text;
}

bool MakeFolders(const std::string& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  // Asked separately, because create_directories also returns false for a folder that already
  // exists.
  return std::filesystem::is_directory(path, error);
}

namespace {

bool WriteAll(int fd, std::string_view content) {
  const char* data = content.data();
  std::size_t left = content.size();
  while (left > 0) {
    // write may take only part of the data, so the loop goes on from where it stopped.
    ssize_t n = ::write(fd, data, left);
    if (n <= 0) return false;
    data += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

bool MakeParent(const std::string& path) {
  std::filesystem::path target(path);
  return !target.has_parent_path() || MakeFolders(target.parent_path().string());
}

}  // namespace

bool Exists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

bool AppendText(const std::string& path, std::string_view content) {
  if (!MakeParent(path)) return false;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  bool ok = WriteAll(fd, content);
  // close stands first so that it runs after a failed write too.
  return ::close(fd) == 0 && ok;
}

bool WriteTextAtomic(const std::string& path, std::string_view content) {
  if (!MakeParent(path)) return false;
  std::string temp = path + ".tmp";
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // Synced before the rename, so the target's name never moves to content still waiting to reach
  // the disk.
  bool ok = WriteAll(fd, content) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
    ::unlink(temp.c_str());
    return false;
  }
  return true;
}

}  // namespace platform::files
