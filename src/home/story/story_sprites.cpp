/*
 * Joins fixed stems with padded numbers: friend 3 gives "icon_ch_03", friend 12 "icon_ch_12".
 */
#include "home/story/story_sprites.h"

#include "engine/core/format.h"

namespace story_sprites {

std::string FlowerImage(int flower) { return "image_flower" + engine::TwoDigits(flower) + "_l"; }
std::string FlowerBg(int background) { return "image_flower_bg" + engine::TwoDigits(background); }
// Variant 3 gives the same name as kSeedImage.
std::string SproutImage(int variant) { return "image_sprite" + engine::TwoDigits(variant) + "_l"; }
std::string FriendIcon(int friendId) { return "icon_ch_" + engine::TwoDigits(friendId); }

}  // namespace story_sprites
