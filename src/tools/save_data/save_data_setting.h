// The save-data console's list of stored values: which preference-store entries it shows, under what
// label, as what kind of value and whether they may be changed. The console knows no key of its own.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Develop::Tools::SaveData {

enum class DataType { Int = 0, Float = 1, String = 2 };

struct SaveDataSetting {
  std::string name;
  DataType dataType = DataType::Int;
  std::string key;
  bool isReadOnly = false;
  // The value as text, as the console last read or wrote it.
  std::string data;
  // For a value that the game also holds in memory, which would write its own copy over the store:
  // hands the stored value to the game. False when the stored text is no value of its kind.
  std::function<bool()> takeUp = nullptr;

  // data = the stored value: the text, or the number as decimal text (0 when absent).
  void LoadPrefs();
  // Stores data unless read-only; a number that does not parse stores 0. Not flushed: the value
  // reaches storage with the store's next flush.
  void SavePrefs() const;
};

struct SaveDataSettingObject {
  std::string defaultDirectory;
  std::string defaultPath;
  std::vector<SaveDataSetting> settings;
};

}  // namespace Develop::Tools::SaveData
