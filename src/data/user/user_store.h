// What the parts of UserData share: the values kept in memory and typed access to the run's store.
// Every access sets the player state up first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/user/post_data.h"
#include "data/user/utc_time.h"

namespace user_store {

struct Memory {
  bool initialized = false;
  UtcTime lifeDateTime;  // tick 0: not read yet
  // Seconds; a double, so that a frame's time still counts against a countdown of many days.
  double unlimitedLifeTimeLeft = 0;
  std::optional<std::vector<PostData>> postDatas;
  std::optional<std::vector<PostData>> pastPostDatas;
};

Memory& State();
// Runs the set-up once, before anything else touches the player state.
void EnsureSetUp();

bool Has(std::string_view key);
int ReadInt(std::string_view key, int fallback);
void WriteInt(std::string_view key, int value);
std::string ReadText(std::string_view key);
void WriteText(std::string_view key, std::string_view value);
// True only for a stored 1.
bool ReadFlag(std::string_view key, bool fallback);
void WriteFlag(std::string_view key, bool value);
// None for an absent key, and for a text that is no number or no possible date.
std::optional<UtcTime> ReadTime(std::string_view key);
void WriteTime(std::string_view key, UtcTime value);
void Delete(std::string_view key);

}  // namespace user_store
