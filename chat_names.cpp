/*
 * Turns a friend id into a name: 7 looks up the text "friend7", while 0 gives kUnknownFriend
 * without a lookup.
 */
#include "home/social/chat_names.h"

#include "engine/format.h"
#include "frame/localization.h"

namespace chat_names {

std::string FriendName(int friendId) {
  if (friendId == 0) return kUnknownFriend;
  return Localization::GetText(engine::Format("friend{0}", {std::int64_t{friendId}}));
}

}  // namespace chat_names
