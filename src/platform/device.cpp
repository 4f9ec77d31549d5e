/*
 * Reads the device's facts from environment variables, system files and uname, falling back step
 * by step to a fixed text. The data folder is the one piece of kept state: it is worked out on
 * first use and stays until SetDataFolder replaces it.
 */
#include "platform/device.h"

#include <sys/utsname.h>

#include <cstdlib>
#include <fstream>
#include <string_view>
#include <utility>

#ifndef ORBELLE_VERSION
#error "ORBELLE_VERSION comes from the project version in CMake"
#endif

namespace platform::device {
namespace {

std::string& Folder() {
  static std::string folder;
  return folder;
}

// An empty variable counts as unset, so callers move on to their next choice.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value && *value ? value : nullptr;
}

std::string Trim(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// A file that can't be opened leaves the line empty, which Model takes as no answer.
std::string FirstLine(const char* path) {
  std::ifstream in(path);
  std::string line;
  std::getline(in, line);
  return Trim(line);
}

std::string DefaultDataFolder() {
  if (const char* dir = Env("ORBELLE_DATA_DIR")) return dir;
  if (const char* xdg = Env("XDG_DATA_HOME")) return std::string(xdg) + "/orbelle";
  if (const char* home = Env("HOME")) return std::string(home) + "/.local/share/orbelle";
  return "orbelle-data";
}

}  // namespace

SystemLanguage Language() {
  const char* locale = nullptr;
  // With LC_ALL unset, LC_MESSAGES empty and LANG=ja_JP.UTF-8 the loop ends at LANG; LC_ALL=C ends
  // it at once, whatever LANG says.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Env(name);
    if (locale) break;
  }
  return locale && std::string_view(locale).starts_with("ja") ? SystemLanguage::Japanese
                                                              : SystemLanguage::English;
}

std::string LanguageName() { return Language() == SystemLanguage::Japanese ? "Japanese" : "English"; }

std::string AppVersion() { return ORBELLE_VERSION; }

std::string Model() {
  std::string product = FirstLine("/sys/class/dmi/id/product_name");
  if (!product.empty()) return product;
  utsname name{};
  if (::uname(&name) == 0) return std::string("PC ") + name.machine;
  return "PC";
}

std::string OperatingSystem() {
  std::ifstream in("/etc/os-release");
  std::string line;
  while (std::getline(in, line)) {
    constexpr std::string_view kPretty = "PRETTY_NAME=";
    if (!line.starts_with(kPretty)) continue;
    std::string pretty = line.substr(kPretty.size());
    // The size check keeps a lone quote from counting as both the opening and the closing one.
    if (pretty.size() >= 2 && pretty.front() == '"' && pretty.back() == '"')
      pretty = pretty.substr(1, pretty.size() - 2);
    if (!pretty.empty()) return pretty;
  }
  utsname name{};
  if (::uname(&name) == 0) return std::string(name.sysname) + " " + name.release;
  return "Linux";
}

const std::string& DataFolder() {
  std::string& folder = Folder();
  // Empty means not set, so setting an empty folder brings the default back at the next call.
  if (folder.empty()) folder = DefaultDataFolder();
  return folder;
}

void SetDataFolder(std::string folder) { Folder() = std::move(folder); }

const std::string& ExternalStorageFolder() { return DataFolder(); }

}  // namespace platform::device
