// Keeps a second game away from a data folder: whoever holds the lock owns the folder until it ends.
#pragma once

#include <optional>
#include <string>

namespace platform {

class DataFolderLock {
 public:
  // Makes the folder when it is missing and takes its lock. Without success it gives nothing and
  // sets error to one line that says why (the folder can't be written, or another game holds it).
  static std::optional<DataFolderLock> Take(const std::string& folder, std::string& error);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&& other) noexcept;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int fd) : fd_(fd) {}
  int fd_ = -1;
};

inline constexpr const char* kLockFileName = "orbelle.lock";

}  // namespace platform
