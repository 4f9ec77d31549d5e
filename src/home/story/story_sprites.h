// The names of the story's pictures in the story atlas: flowers, sprouts, photo backgrounds and
// friends, numbered with at least two digits ("image_flower07_l").
#pragma once

#include <string>
#include <string_view>

namespace story_sprites {

// The seed on its bed of soil, the first picture of every planting.
inline constexpr std::string_view kSeedImage = "image_sprite03_l";
// A friend not met yet.
inline constexpr std::string_view kMobIcon = "icon_mob";

std::string FlowerImage(int flower);
std::string FlowerBg(int background);
std::string SproutImage(int variant);
std::string FriendIcon(int friendId);

}  // namespace story_sprites
