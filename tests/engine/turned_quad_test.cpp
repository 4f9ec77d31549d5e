/*
 * Draws a small texture as a parallelogram into a 12×12 picture and checks single pixels and the
 * span reported for each row. The shape is a corner and two edge vectors, each with its own
 * texture coordinates, so upright, turned and flat shapes go through the same call. Stale values
 * in the picture tell the pixels that were written from those left alone.
 */
#include "engine/draw/turned_quad.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace {

using engine::PixelBox;
using engine::QuadCorner;

// 4×4 texels, each (60·x, 60·y, 7) and opaque, but for (1, 1), which is transparent.
engine::TextureData Texture() {
  engine::TextureData t;
  t.width = t.height = 4;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      t.pixels.insert(t.pixels.end(), {static_cast<std::uint8_t>(60 * x), static_cast<std::uint8_t>(60 * y),
                                       7, static_cast<std::uint8_t>(x == 1 && y == 1 ? 0 : 255)});
  return t;
}

// The drawn pixel has alpha in its top byte, then red, green and blue, while the texture stores
// its bytes as red, green, blue, alpha.
std::uint32_t Texel(int x, int y, std::uint32_t alpha = 255) {
  return alpha << 24 | static_cast<std::uint32_t>(60 * x) << 16 | static_cast<std::uint32_t>(60 * y) << 8 | 7;
}

struct Picture {
  static constexpr int kSide = 12;
  std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(kSide * kSide, 0xDEADBEEF);  // stale
  std::vector<std::pair<int, int>> shown;
  std::uint32_t At(int x, int y) const { return pixels[y * kSide + x]; }
  void Draw(const QuadCorner& corner, const QuadCorner& along, const QuadCorner& across,
            const std::uint8_t (&rgba)[4] = {255, 255, 255, 255}, PixelBox box = {0, 0, kSide, kSide}) {
    // The target is the box's first pixel and the step between rows is the whole picture's side,
    // so a smaller box lands in its place.
    engine::DrawTurnedQuad(Texture(), corner, along, across, rgba, box, &pixels[box.y * kSide + box.x], kSide,
                           shown);
  }
};

TEST(TurnedQuad, SamplesTheNearestTexelOverWhatItCovers) {
  // Upright, twice the texture's size, at (2, 2).
  Picture upright;
  upright.Draw({2, 2, 0, 0}, {8, 0, 1, 0}, {0, 8, 0, 1});
  EXPECT_EQ(upright.At(2, 2), Texel(0, 0));
  EXPECT_EQ(upright.At(9, 9), Texel(3, 3));
  // The centre of (6, 3) is 4.5 right and 1.5 down from the corner: 4.5 / 8 * 4 = 2.25 and 1.5 / 8
  // * 4 = 0.75, so texel (2, 0).
  EXPECT_EQ(upright.At(6, 3), Texel(2, 0));
  EXPECT_EQ(upright.At(4, 4), 0u) << "a transparent texel";
  EXPECT_EQ(upright.At(1, 5), 0u) << "outside, written over";
  EXPECT_EQ(upright.At(10, 10), 0u);
  EXPECT_EQ(upright.shown[1], std::make_pair(1, 0)) << "a row with nothing";
  EXPECT_EQ(upright.shown[2], std::make_pair(2, 9));
  EXPECT_EQ(upright.shown[4], std::make_pair(2, 9)) << "a transparent texel inside does not end the row";

  // A quarter turn: the texture's u runs down the screen and v leftwards from x = 10.
  Picture turned;
  turned.Draw({10, 2, 0, 0}, {0, 8, 1, 0}, {-8, 0, 0, 1});
  EXPECT_EQ(turned.At(9, 2), Texel(0, 0));
  EXPECT_EQ(turned.At(9, 9), Texel(3, 0));
  EXPECT_EQ(turned.At(2, 2), Texel(0, 3));
  EXPECT_EQ(turned.At(11, 5), 0u);

  // Only the box is drawn, each pixel as the whole drawing has it.
  Picture part;
  part.Draw({2, 2, 0, 0}, {8, 0, 1, 0}, {0, 8, 0, 1}, {255, 255, 255, 255}, {5, 3, 4, 6});
  for (int y = 0; y < Picture::kSide; ++y)
    for (int x = 0; x < Picture::kSide; ++x) {
      bool inside = x >= 5 && x < 9 && y >= 3 && y < 9;
      EXPECT_EQ(part.At(x, y), inside ? upright.At(x, y) : 0xDEADBEEF) << x << "," << y;
    }
  EXPECT_EQ(part.shown.size(), 6u);
  // Columns 5 to 8 are shown, given as 0 to 3 because spans count from the box's left edge.
  EXPECT_EQ(part.shown[0], std::make_pair(0, 3));
}

TEST(TurnedQuad, TakesItsColourAndLeavesNothingWhenFlat) {
  Picture tinted;
  tinted.Draw({2, 2, 0, 0}, {8, 0, 1, 0}, {0, 8, 0, 1}, {128, 255, 0, 51});
  // Red is 180 * 128 / 255 = 90 and blue 0. The alpha of 51 is not multiplied into the colours.
  EXPECT_EQ(tinted.At(9, 9), 51u << 24 | (180u * 128 / 255) << 16 | 180u << 8 | 0);

  Picture flat;  // both edges along one line
  // The edges span no area (8 * 0 - 0 * 4 = 0), so no pixel can be traced back to a texel. The box
  // is still cleared, and a row with nothing has first > last.
  flat.Draw({2, 2, 0, 0}, {8, 0, 1, 0}, {4, 0, 0, 1});
  for (std::uint32_t pixel : flat.pixels) EXPECT_EQ(pixel, 0u);
  for (auto [first, last] : flat.shown) EXPECT_GT(first, last);
}

}  // namespace
