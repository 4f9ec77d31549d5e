/*
 * Builds a mask from one picture and asks it whether triangles, given as three u and three v
 * values, lie over nothing but transparent texels. The table pairs each triangle with its answer,
 * and the mask may call a triangle clear only when no texel that sampling could reach shows.
 */
#include "engine/draw/alpha_mask.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::AlphaMask;

// A 64×64 picture, transparent but for one texel at (40, 20), barely seen, in the cell at column 2,
// row 1 of the mask.
engine::TextureData Picture() {
  engine::TextureData t;
  t.width = t.height = 64;
  t.pixels.assign(64 * 64 * 4, 0);
  // Row 20 times 64 plus column 40 is texel 1320, so its alpha is byte 5283; 1 is the least alpha
  // above zero.
  t.pixels[(20 * 64 + 40) * 4 + 3] = 1;
  return t;
}

TEST(AlphaMask, OnlyPiecesOverWhollyTransparentTexelsAreClear) {
  AlphaMask mask;
  mask.Build(Picture());
  struct Case {
    const char* what;
    float u[3], v[3];
    bool clear;
  };
  // Lets the cases be written in texels: 48 becomes u 0.75.
  auto at = [](float texel) { return texel / 64; };
  const Case cases[] = {
      {"far from the texel", {0, at(12), 0}, {at(40), at(40), at(60)}, true},
      {"over the texel", {at(36), at(44), at(40)}, {at(16), at(16), at(24)}, false},
      {"its box takes the texel in, though the triangle does not",
       {at(33), at(33), at(47)},
       {at(17), at(31), at(31)},
       false},
      {"in the cell beside, a texel short of it: filtering may reach it",
       {at(48.5f), at(60), at(60)},
       {at(18), at(18), at(30)},
       false},
      {"two cells beside", {at(49), at(60), at(60)}, {at(40), at(40), at(60)}, true},
      {"the whole picture", {0, 1, 1}, {0, 0, 1}, false},
      {"beyond the edge, where sampling clamps to transparent texels", {-1, -0.5f, -0.5f}, {2, 2, 3}, true},
      {"beyond the edge next to the texel's row and column", {1.5f, 2, 2}, {at(20), at(20), at(21)}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(mask.Clear(c.u, c.v), c.clear) << c.what;
}

TEST(AlphaMask, KnowsNothingWithoutPixels) {
  AlphaMask unbuilt;
  const float u[3] = {0, 0.1f, 0.1f}, v[3] = {0, 0, 0.1f};
  EXPECT_FALSE(unbuilt.Clear(u, v));
  engine::TextureData deferred;  // read from its file when first drawn
  deferred.width = deferred.height = 64;
  AlphaMask mask;
  // Only the size is known here and there are no pixels to judge by, so the answer must stay
  // false.
  mask.Build(deferred);
  EXPECT_FALSE(mask.Clear(u, v));
}

}  // namespace
