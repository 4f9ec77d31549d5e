/*
 * Turns the command line into an Options value, or into a message and exit code for the caller to
 * print and return. Parsing fills the simple fields directly, while the screen and scene go
 * through local strings that are checked before they are copied in. The data folder falls back to
 * the environment, and the assets folder is worked out from the running program's own path.
 */
#include "app/options.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <regex>

namespace app {

std::string DefaultDataDir() {
  // A variable that is set but empty counts as unset. With XDG_DATA_HOME=/data the result is
  // /data/orbelle.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/orbelle";
  if (const char* home = std::getenv("HOME"); home && *home)
    return std::string(home) + "/.local/share/orbelle";
  return ".orbelle";
}

std::string AssetsBesideProgram() {
  char path[PATH_MAX] = {};
  // readlink adds no terminator, so the string is built from the returned length. A program at
  // /opt/game/orbelle gives /opt/game/assets.
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (n <= 0) return "assets";
  return (std::filesystem::path(std::string(path, static_cast<std::size_t>(n))).parent_path() / "assets")
      .string();
}

ParseResult ParseOptions(int argc, char** argv, bool forDriver) {
  CLI::App cli{forDriver
                   ? "orbelle-drive: the game without a window, driven one command a line from standard input"
                   : "orbelle: a tile-matching garden puzzle"};
  cli.set_version_flag("--version", "1.0.0");
  Options options;
  std::string screen;
  std::string scene;
  // default_str only sets what the help shows; dataDir itself stays empty until the fallback near
  // the end.
  cli.add_option("--data-dir", options.dataDir, "the player's state, the log and the developer files")
      ->default_str(DefaultDataDir());
  cli.add_option("--server", options.server,
                 "the game server's address (default: the settings, else the local server)");
  cli.add_flag("--offline", options.offline, "the device reports no network");
  cli.add_option("--screen", screen, "the device's screen in pixels, WIDTHxHEIGHT (default 720x1280)");
  cli.add_option("--scene", scene, "after start-up, open this scene in place of the game (StageSelect)");
  cli.add_flag("--debug", options.debug,
               "show the developer buttons and the save-data console, and log to the terminal");
  if (forDriver) cli.add_option("--seed", options.seed, "the random seed, so that runs repeat");

  // Help and version requests are thrown as subclasses of ParseError, so they must be caught
  // before it or they would end with code 2.
  try {
    cli.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    return {std::nullopt, 0, cli.help()};
  } catch (const CLI::CallForVersion&) {
    return {std::nullopt, 0, "1.0.0"};
  } catch (const CLI::ParseError& e) {
    return {std::nullopt, 2,
            std::string(argv[0] ? std::filesystem::path(argv[0]).filename().string() : "orbelle") + ": " +
                e.what() + " (see --help)"};
  }
  // Tells an explicit --seed 0 from no seed at all, since both leave seed at 0.
  if (forDriver) options.seeded = cli.count("--seed") > 0;
  if (!screen.empty()) {
    std::smatch m;
    // Two to five digits a side keep std::stoi from overflowing. 99x500 matches here but fails the
    // range check below.
    static const std::regex kScreen(R"(^([1-9][0-9]{1,4})x([1-9][0-9]{1,4})$)");
    if (!std::regex_match(screen, m, kScreen))
      return {std::nullopt, 2,
              "orbelle: --screen wants WIDTHxHEIGHT in pixels, like 1080x2340, not '" + screen + "'"};
    options.screenWidth = std::stoi(m[1]);
    options.screenHeight = std::stoi(m[2]);
    if (options.screenWidth < 100 || options.screenHeight < 100 || options.screenWidth > 8192 ||
        options.screenHeight > 8192)
      return {std::nullopt, 2,
              "orbelle: --screen must lie between 100x100 and 8192x8192, not '" + screen + "'"};
  }
  if (!scene.empty()) {
    if (scene != "StageSelect")
      return {std::nullopt, 2, "orbelle: --scene knows only StageSelect, not '" + scene + "'"};
    options.scene = scene;
  }
  if (options.dataDir.empty()) options.dataDir = DefaultDataDir();
  options.assetsDir = AssetsBesideProgram();
  return {options, 0, {}};
}

}  // namespace app
