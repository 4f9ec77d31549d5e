// orbelle-server as a process of its own, on a free port of the loopback interface.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "support/test_env.h"

namespace testenv {

// Started with its data in dataDir; stopped when it goes, if not before.
class ServerProgram {
 public:
  // The program as the build leaves it, beside the assets.
  static std::string Path() {
    return (std::filesystem::path(AssetsDir()).parent_path() / "orbelle-server").string();
  }

  explicit ServerProgram(const std::string& dataDir) {
    std::string program = Path();
    int out[2];
    if (::pipe(out) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(out[1], STDOUT_FILENO);
      ::close(out[0]);
      ::execl(program.c_str(), program.c_str(), "--port", "0", "--data-dir", dataDir.c_str(), "--listen",
              "127.0.0.1", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(out[1]);
    said_ = ::fdopen(out[0], "r");
    char line[512] = {};
    if (!std::fgets(line, sizeof(line), said_)) return;
    firstLine_ = line;
    auto at = firstLine_.find("http://");
    if (at != std::string::npos) base_ = firstLine_.substr(at, firstLine_.find(',', at) - at);
  }
  ~ServerProgram() { Stop(); }
  ServerProgram(const ServerProgram&) = delete;
  ServerProgram& operator=(const ServerProgram&) = delete;

  // Where it said it listens; empty when it said nothing of the kind.
  const std::string& Base() const { return base_; }
  // The first line it wrote.
  const std::string& FirstLine() const { return firstLine_; }

  // Asks it to stop (SIGTERM) and waits: its wait status, or -1 when it was not running.
  int Stop() {
    int status = -1;
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    if (said_) std::fclose(said_);
    said_ = nullptr;
    return status;
  }

 private:
  pid_t pid_ = -1;
  FILE* said_ = nullptr;
  std::string firstLine_;
  std::string base_;
};

}  // namespace testenv
