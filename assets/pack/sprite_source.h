// One sprite as the build hands it to the packer: its rendered picture and the nine-slice border of its SVG.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pack {

// Borders in pixels at the atlas's scale; all zero for a sprite that does not stretch.
struct SliceBorder {
  int left = 0;
  int bottom = 0;
  int right = 0;
  int top = 0;
};

// One pixel as the atlas page stores it: RGBA, straight alpha.
struct Pixel {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct SpriteSource {
  std::string name;
  int w = 0;
  int h = 0;
  std::vector<Pixel> pixels;  // rows from the top
  SliceBorder slice;
};

// Reads `data-slice="left top right bottom"` (design units) from the SVG's root element and scales it.
// Throws std::runtime_error for a border that does not parse or does not fit the picture.
SliceBorder ReadSlice(const std::string& svgPath, double scale, int w, int h);

// Loads the PNG that rsvg-convert made. Throws std::runtime_error when it cannot be read or is blank.
SpriteSource LoadSprite(const std::string& svgPath, const std::string& pngPath, double scale);

}  // namespace pack
