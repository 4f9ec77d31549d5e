/*
 * Turns a friend id into a name or a face, with 0 standing for a stranger. The text key is built
 * from the id, so friend 3 is looked up as "friend3".
 */
#include "home/social/chat_names.h"

#include "engine/core/format.h"
#include "engine/draw/sprite.h"
#include "frame/localization.h"
#include "home/story/story_sprites.h"

namespace chat_names {

std::string FriendName(int friendId) {
  if (friendId == 0) return kUnknownFriend;
  return Localization::GetText(engine::Format("friend{0}", {std::int64_t{friendId}}));
}

const engine::Sprite* FriendIcon(const engine::SpriteAtlas* atlas, int friendId) {
  if (!atlas) return nullptr;
  return atlas->GetSprite(friendId == 0 ? std::string(story_sprites::kMobIcon)
                                        : story_sprites::FriendIcon(friendId));
}

}  // namespace chat_names
