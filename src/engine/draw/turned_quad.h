// A picture drawn over a parallelogram (a turned or sheared rectangle) on the CPU, for the software
// renderer, whose own triangles cost several times as much a pixel for a large turned sprite.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/draw/texture.h"

namespace engine {

struct QuadCorner {
  float x, y, u, v;
};

struct PixelBox {
  int x, y, width, height;
};

// Draws the texture over the parallelogram with corners `corner`, `corner + along`, `corner + along +
// across` and `corner + across` (texture coordinates following the same way), nearest texel,
// multiplied by `rgba` (0-255 each), into `box` of a picture of 32-bit pixels in ARGB order (alpha in
// the top byte), straight alpha: every pixel of the box is written, transparent where the
// parallelogram does not cover its centre. `pitch` is the picture's row length in pixels, and
// `pixels` its box's first pixel. `shown` gets, for each row of the box, the first and the last
// pixel (from the box's left) that are not wholly transparent; first > last when there are none.
void DrawTurnedQuad(const TextureData& texture, const QuadCorner& corner, const QuadCorner& along,
                    const QuadCorner& across, const std::uint8_t (&rgba)[4], const PixelBox& box,
                    std::uint32_t* pixels, int pitch, std::vector<std::pair<int, int>>& shown);

}  // namespace engine
