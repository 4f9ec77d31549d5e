// The programs' command-line options.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

struct Options {
  std::string dataDir;
  std::string server;
  bool offline = false;
  int screenWidth = 720, screenHeight = 1280;
  std::string scene;
  bool debug = false;
  std::uint64_t seed = 0;
  bool seeded = false;
  std::string assetsDir;  // beside the program, unless a test sets it
};

struct ParseResult {
  std::optional<Options> options;
  int exitCode = 0;     // when there are no options: 0 after --help, else non-zero
  std::string message;  // the help text, or one line saying what is wrong
};

// forDriver adds --seed.
ParseResult ParseOptions(int argc, char** argv, bool forDriver);

// The default data folder: $XDG_DATA_HOME/orbelle, or ~/.local/share/orbelle.
std::string DefaultDataDir();
// The assets folder beside the running program.
std::string AssetsBesideProgram();

}  // namespace app
