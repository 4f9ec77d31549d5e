// The names and faces that the chat screens show for a friend, or for one not met yet (id 0).
#pragma once

#include <string>

namespace engine {
class SpriteAtlas;
struct Sprite;
}  // namespace engine

namespace chat_names {

inline constexpr const char* kUnknownFriend = "?";

std::string FriendName(int friendId);
// The friend's face; the stranger's for id 0. None without an atlas or such a sprite.
const engine::Sprite* FriendIcon(const engine::SpriteAtlas* atlas, int friendId);

}  // namespace chat_names
