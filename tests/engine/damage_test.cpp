#include "engine/draw/damage.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "engine/draw/texture.h"
#include "quads.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::TextureId;

constexpr int kWidth = 256, kHeight = 192;
using quads::kNoClip;
using quads::Pixels;
using quads::Quad;

DrawList ListOf(const std::vector<Quad>& list) { return quads::InOrder(list, kWidth, kHeight); }

TextureId Checks(std::uint8_t shade) {
  std::vector<std::uint8_t> pixels(8 * 8 * 4, 255);
  for (std::size_t i = 0; i < pixels.size(); i += 8) pixels[i] = shade;
  return engine::textures::Create(8, 8, std::move(pixels), false);
}

// Whether every pixel that differs between the two pictures lies inside the box.
::testing::AssertionResult Covers(const std::optional<Rect>& box, const std::vector<std::uint8_t>& a,
                                  const std::vector<std::uint8_t>& b) {
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::size_t at = (static_cast<std::size_t>(y) * kWidth + x) * 4;
      bool same = a[at] == b[at] && a[at + 1] == b[at + 1] && a[at + 2] == b[at + 2];
      if (same) continue;
      if (!box || !box->Contains({x + 0.5f, y + 0.5f}))
        return ::testing::AssertionFailure() << "pixel " << x << "," << y << " changed outside the box";
    }
  return ::testing::AssertionSuccess();
}

TEST(Damage, AFrameThatLooksTheSameChangesNothingAndAnyChangeIsInsideTheBox) {
  std::mt19937 random(7);
  auto number = [&](float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(random); };
  TextureId pictures[2] = {Checks(0), Checks(128)};
  std::vector<Quad> quads;
  auto someQuad = [&] {
    Quad q{pictures[random() % 2],
           {number(-10, kWidth), number(-10, kHeight), number(4, 50), number(4, 50)},
           {number(0, 1), number(0, 1), number(0, 1), number(0.3f, 1)}};
    if (random() % 4 == 0)
      q.clip = {number(0, kWidth / 2), number(0, kHeight / 2), number(20, kWidth), number(20, kHeight)};
    return q;
  };
  for (int i = 0; i < 30; ++i) quads.push_back(someQuad());

  engine::Damage damage;
  DrawList first = ListOf(quads);
  std::vector<std::uint8_t> shown = Pixels(first);
  ASSERT_EQ(damage.Update(first), (Rect{0, 0, kWidth, kHeight})) << "the first frame is drawn whole";
  EXPECT_FALSE(damage.Update(ListOf(quads))) << "the same list again";

  for (int round = 0; round < 200; ++round) {
    std::size_t i = random() % quads.size(), j = random() % quads.size();
    int change = static_cast<int>(random() % 6);
    switch (change) {
      case 0:  // moved by a fraction of a pixel or more
        quads[i].at.x += number(-8, 8);
        break;
      case 1:
        quads[i].color.a = number(0, 1);
        break;
      case 2:  // drawn in another order
        std::swap(quads[i], quads[j]);
        break;
      case 3:
        quads[i] = someQuad();
        break;
      case 4:
        quads[i].clip =
            random() % 2 ? kNoClip : Rect{number(0, 100), number(0, 100), number(10, 150), number(10, 150)};
        break;
      case 5:  // the picture itself drawn anew
        engine::textures::Edit(quads[i].texture)->pixels[4 * (random() % 64) + 1] =
            static_cast<std::uint8_t>(random());
        break;
    }
    DrawList next = ListOf(quads);
    std::optional<Rect> box = damage.Update(next);
    std::vector<std::uint8_t> now = Pixels(next);
    EXPECT_TRUE(Covers(box, shown, now)) << "round " << round << ", change " << change;
    EXPECT_FALSE(damage.Update(next)) << "round " << round << ": nothing changed since";
    shown = std::move(now);
  }

  DrawList other = ListOf(quads);
  other.height = kHeight / 2;
  EXPECT_EQ(damage.Update(other), (Rect{0, 0, kWidth, kHeight / 2.0f})) << "a screen of another size";
  damage.Invalidate();
  EXPECT_EQ(damage.Update(other), (Rect{0, 0, kWidth, kHeight / 2.0f}))
      << "after the window lost its picture";
}

TEST(Damage, OneSmallChangeMarksItsOwnTilesOnly) {
  TextureId picture = Checks(60);
  std::vector<Quad> quads{{engine::kWhiteTexture, {0, 0, kWidth, kHeight}, {0.2f, 0.4f, 0.3f, 1}},
                          {picture, {100, 70, 20, 20}, {1, 1, 1, 1}}};
  engine::Damage damage;
  damage.Update(ListOf(quads));
  quads[1].color.a = 0.5f;
  std::optional<Rect> box = damage.Update(ListOf(quads));
  ASSERT_TRUE(box);
  EXPECT_LE(box->width * box->height, 4.0f * engine::Damage::kTile * engine::Damage::kTile);
  EXPECT_TRUE(box->Contains({110, 80}));
}

}  // namespace
