// The stage tools' own list of layouts, one a line in "StageData.txt" in the developer folder. Entry i
// is the stage with id i + 1. The stage editor writes the file; the stage list reads it.
#pragma once

#include <string>
#include <vector>

namespace Orbelle::Game::Data {

inline constexpr const char* kFileName = "StageData";
inline constexpr const char* kExtension = ".txt";

// The developer folder; the start-up sets it to the player's data folder.
const std::string& FilePath();
void SetFilePath(std::string folder);
// FilePath() + "/StageData.txt".
std::string FileName();

// Reads the file again: its non-empty lines, without carriage returns. A missing file leaves the
// list empty; so does one that exists but can't be read whole, which Unreadable() then tells until
// the next load, so that nobody writes the short list over it.
void Load();
bool Unreadable();
int Num();
const std::vector<std::string>& StageDataList();
// The layout of the stage with this id, or null when the list has no such entry.
const std::string* Layout(int stageId);

}  // namespace Orbelle::Game::Data
