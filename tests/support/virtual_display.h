// An X server of its own (Xvfb) for the tests that open real windows: started on a free display
// number, named in DISPLAY while it runs, and stopped when it goes.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace testenv {

class VirtualDisplay {
 public:
  // A screen of the given size in pixels, 24 bits deep.
  VirtualDisplay(int width, int height) {
    int said[2];
    if (::pipe(said) != 0) return;
    std::string fd = std::to_string(said[1]),
                screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(said[0]);
      // Its own complaints (fonts, keymaps) are no part of a test's output.
      std::FILE* quiet = std::freopen("/dev/null", "w", stderr);
      (void)quiet;
      ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(said[1]);
    // It writes its display number once it takes connections.
    std::FILE* in = ::fdopen(said[0], "r");
    int number = -1;
    if (in && std::fscanf(in, "%d", &number) == 1) name_ = ":" + std::to_string(number);
    if (in) std::fclose(in);
    if (!name_.empty()) ::setenv("DISPLAY", name_.c_str(), 1);
  }
  ~VirtualDisplay() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  // ":N" once it runs; empty when it could not start.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace testenv
