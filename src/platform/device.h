// Facts about the device the game runs on: language, versions, and where its files live. The
// screen and its safe area live in engine/screen.h.
#pragma once

#include <string>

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

// The folder of the player's state and the log. Until the app sets it: ORBELLE_DATA_DIR, else
// $XDG_DATA_HOME/orbelle, else ~/.local/share/orbelle.
const std::string& DataFolder();
void SetDataFolder(std::string folder);
// Where the text-file helpers keep their files: the data folder on a desktop.
const std::string& ExternalStorageFolder();

}  // namespace platform::device
