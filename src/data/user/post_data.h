// The player's copy of one photo post: which post, when it was made, and how many of its four notice
// steps have been shown. Stored as "Id_Ticks_Confirm" entries joined by ",".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/user/utc_time.h"

struct PostData {
  int Id = 0;
  UtcTime DateTime;
  int Confirm = 0;  // steps shown, 0..4; 4 is done

  static constexpr int kSteps = 4;

  std::string ConvertToSaveData() const;
  static std::string ConvertToSaveData(const std::vector<PostData>& postDatas);
  // An entry without three parts that parse (an int, a possible time in ticks, an int) is skipped;
  // parts after the third are ignored, and a negative Confirm counts as 0.
  static std::vector<PostData> ConvertToPostData(std::string_view saveData);

  bool operator==(const PostData&) const = default;
};
