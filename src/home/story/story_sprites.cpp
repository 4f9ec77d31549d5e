#include "home/story/story_sprites.h"

#include "engine/core/format.h"

namespace story_sprites {

std::string FlowerImage(int flower) {
  return engine::Format("image_flower{0:02d}_l", {std::int64_t{flower}});
}
std::string FlowerBg(int background) {
  return engine::Format("image_flower_bg{0:02d}", {std::int64_t{background}});
}
std::string SproutImage(int variant) {
  return engine::Format("image_sprite{0:02d}_l", {std::int64_t{variant}});
}
std::string FriendIcon(int friendId) { return engine::Format("icon_ch_{0:02d}", {std::int64_t{friendId}}); }

}  // namespace story_sprites
