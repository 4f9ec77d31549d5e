// Facts about the device the game runs on: language, versions, screen, and where its files live.
#pragma once

#include <string>

#include "engine/math.h"

namespace platform::device {

enum class SystemLanguage { Japanese, English };

// From LC_ALL, LC_MESSAGES or LANG, the first that is set: Japanese when it starts with "ja".
SystemLanguage Language();
// The language's English name, "Japanese" or "English", as the server expects it.
std::string LanguageName();

// The game's version, dot-separated numbers.
std::string AppVersion();
std::string Model();
std::string OperatingSystem();

// The screen in pixels (720 x 1280 until the app sets it) and its safe area, in pixels from the
// bottom left. On a desktop the safe area is the whole screen, which SetScreen restores.
struct ScreenSize {
  int width = 0, height = 0;
  bool operator==(const ScreenSize&) const = default;
};
ScreenSize Screen();
void SetScreen(ScreenSize size);
engine::Rect SafeArea();
void SetSafeArea(engine::Rect area);

// The folder of the player's state and the log. Until the app sets it: ORBELLE_DATA_DIR, else
// $XDG_DATA_HOME/orbelle, else ~/.local/share/orbelle.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
// Where the text-file helpers keep their files: the data folder on a desktop.
const std::string& ExternalStorageFolder();

}  // namespace platform::device
