// The player's saved state as the server hands it back: 26 values, the format version first, in the
// order of the save-data text. On the wire an array whose element i is the field listed i-th.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

namespace Orbelle::Api::ServerShared::Data {

struct SaveDataMpo {
  int data_ver = 0;
  int tutorial_category = 0;
  int tutorial_id = 0;
  int life = 0;
  std::int64_t life_datetime = 0;  // ticks
  int unlimited_life_time_left = 0;
  std::int64_t unlimited_life_datetime = 0;  // ticks
  int coin = 0;
  int deposit = 0;
  int free_coin_count = 0;
  int puzzle_progress = 0;
  int story_progress = 0;
  int follower_count = 0;
  int like_count = 0;
  int bomb = 0;
  int shuffle = 0;
  int release_barrier = 0;
  int break_block = 0;
  std::optional<std::string> post;  // post list texts; nil on the wire when absent
  std::optional<std::string> past_post;
  int language = 0;
  int collect_treasure = 0;
  int tile_design = 0;
  int notice = 0;  // 1 on, 0 off
  int last_stage_id = 0;
  int is_purchased = 0;  // 1 once a purchase was delivered

  static constexpr auto Fields() {
    return std::make_tuple(
        &SaveDataMpo::data_ver, &SaveDataMpo::tutorial_category, &SaveDataMpo::tutorial_id,
        &SaveDataMpo::life, &SaveDataMpo::life_datetime, &SaveDataMpo::unlimited_life_time_left,
        &SaveDataMpo::unlimited_life_datetime, &SaveDataMpo::coin, &SaveDataMpo::deposit,
        &SaveDataMpo::free_coin_count, &SaveDataMpo::puzzle_progress, &SaveDataMpo::story_progress,
        &SaveDataMpo::follower_count, &SaveDataMpo::like_count, &SaveDataMpo::bomb, &SaveDataMpo::shuffle,
        &SaveDataMpo::release_barrier, &SaveDataMpo::break_block, &SaveDataMpo::post, &SaveDataMpo::past_post,
        &SaveDataMpo::language, &SaveDataMpo::collect_treasure, &SaveDataMpo::tile_design,
        &SaveDataMpo::notice, &SaveDataMpo::last_stage_id, &SaveDataMpo::is_purchased);
  }

  bool operator==(const SaveDataMpo&) const = default;
};

}  // namespace Orbelle::Api::ServerShared::Data
