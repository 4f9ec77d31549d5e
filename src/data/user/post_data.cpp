/*
 * Writes posts as one joined text and reads such a text back; both directions share the two
 * separators and the order of the parts, so a change to one side needs the same change to the
 * other.
 */
#include "data/user/post_data.h"

#include <algorithm>
#include <optional>

#include "data/shared/text_parts.h"
#include "engine/core/int_text.h"

namespace {

constexpr std::string_view kEntrySeparator = ",";
constexpr std::string_view kPartSeparator = "_";

}  // namespace

std::string PostData::ConvertToSaveData() const {
  return std::to_string(Id) + std::string(kPartSeparator) + DateTime.ToText() + std::string(kPartSeparator) +
         std::to_string(Confirm);
}

std::string PostData::ConvertToSaveData(const std::vector<PostData>& postDatas) {
  std::string text;
  for (const PostData& post : postDatas) {
    if (!text.empty()) text += kEntrySeparator;
    text += post.ConvertToSaveData();
  }
  return text;
}

std::vector<PostData> PostData::ConvertToPostData(std::string_view saveData) {
  std::vector<PostData> posts;
  while (!saveData.empty()) {
    std::string_view entry = NextPart(saveData, kEntrySeparator);
    std::optional<int> id = engine::ParseInt<int>(NextPart(entry, kPartSeparator));
    std::optional<UtcTime> time = UtcTime::Parse(NextPart(entry, kPartSeparator));
    std::optional<int> confirm = engine::ParseInt<int>(NextPart(entry, kPartSeparator));
    // Only the lower end of Confirm is held: a stored -1 becomes 0, while 6 stays 6 and leaves the
    // step loops, which run below kSteps, nothing to do.
    if (id && time && confirm) posts.push_back({*id, *time, std::max(*confirm, 0)});
  }
  return posts;
}
