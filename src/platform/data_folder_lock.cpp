/*
 * Holds an exclusive flock on a file in the data folder for as long as the object lives. Take
 * opens the file, locks it and wraps the descriptor; moves hand the descriptor on, and closing it
 * in the destructor gives the lock up.
 */
#include "platform/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

namespace platform {

std::optional<DataFolderLock> DataFolderLock::Take(const std::string& folder, std::string& error) {
  std::error_code made;
  std::filesystem::create_directories(folder, made);
  std::string path = folder + "/" + kLockFileName;
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "The data folder " + folder + " can't be written: " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    // Saved before close, which may change errno.
    int why = errno;
    ::close(fd);
    error = why == EWOULDBLOCK ? "Another game is already running on the data folder " + folder
                               : "The data folder " + folder + " can't be locked: " + std::strerror(why);
    return std::nullopt;
  }
  // An existing lock file can open for writing in a folder that takes no new files, so the folder
  // is asked too.
  if (::access(folder.c_str(), W_OK) != 0) {
    int why = errno;
    ::close(fd);
    error = "The data folder " + folder + " can't be written: " + std::strerror(why);
    return std::nullopt;
  }
  return DataFolderLock(fd);
}

// The source keeps -1, so its destructor closes nothing.
DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

DataFolderLock& DataFolderLock::operator=(DataFolderLock&& other) noexcept {
  std::swap(fd_, other.fd_);
  return *this;
}

DataFolderLock::~DataFolderLock() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace platform
