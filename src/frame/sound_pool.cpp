/*
 * Turns the tab-separated sound table into two lists of clip names, music and effects. Load reads
 * the file and Parse walks through it line by line, keeping the order of the rows and any
 * duplicates.
 */
#include "frame/sound_pool.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"
#include "platform/files.h"

namespace {

constexpr std::string_view kMusicList = "bgm";
constexpr std::string_view kEffectList = "se";

// Takes off the carriage return of a Windows line ending, which would otherwise become part of the
// clip name.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.back() == '\r' || text.back() == ' ')) text.remove_suffix(1);
  return text;
}

}  // namespace

SoundPool SoundPool::Load(const std::string& path) {
  std::optional<std::string> table = platform::files::ReadText(path);
  if (!table) {
    engine::log::Error("The sound table {} is missing; the game plays no sound", path);
    return {};
  }
  return Parse(*table);
}

SoundPool SoundPool::Parse(std::string_view table) {
  SoundPool pool;
  bool header = true;
  while (!table.empty()) {
    std::size_t end = table.find('\n');
    std::string_view line = Trimmed(table.substr(0, end));
    // A last line without a line break uses up the rest, which ends the loop.
    table.remove_prefix(end == std::string_view::npos ? table.size() : end + 1);
    // The exchange stands first so that the first line counts as the header even when it is blank.
    if (std::exchange(header, false) || line.empty()) continue;
    std::size_t tab = line.find('\t');
    std::string_view list = line.substr(0, tab);
    // "se\tclick" splits into "se" and "click"; a row without a tab gets an empty clip and ends in
    // the warning.
    std::string_view clip = tab == std::string_view::npos ? std::string_view{} : line.substr(tab + 1);
    if (list == kMusicList && !clip.empty()) {
      pool.Bgm.emplace_back(clip);
    } else if (list == kEffectList && !clip.empty()) {
      pool.Se.emplace_back(clip);
    } else {
      engine::log::Warning("The sound table's row \"{}\" names no music or effect clip", line);
    }
  }
  return pool;
}
