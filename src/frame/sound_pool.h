// The sound table: which clips are music and which are effects, in the table's order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SoundPool {
  // Below the assets folder: a header "list\tclip", then one clip a line, "bgm" or "se" and its name.
  static constexpr std::string_view kTablePath = "data/sound_pool.tsv";

  std::vector<std::string> Bgm;
  std::vector<std::string> Se;

  // A missing table is an error in the log and leaves the game silent; a row of another list is
  // skipped with a warning.
  static SoundPool Load(const std::string& path);
  static SoundPool Parse(std::string_view table);
};
