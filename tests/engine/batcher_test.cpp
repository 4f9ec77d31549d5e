/*
 * Draws the same quads twice, once straight into a draw list in their order and once through the
 * batcher, and compares the pixels. The batcher may move a piece into an earlier batch of the same
 * texture and clip, but only where that can't be seen. A table fixes the number of batches for
 * small layouts, and random scenes then check that the picture stays the same with no more batches
 * than drawing in order needs.
 */
#include "engine/draw/batcher.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "engine/draw/texture.h"
#include "quads.h"

namespace {

using engine::Color;
using engine::DrawList;
using engine::Rect;
using engine::TextureId;

constexpr int kWidth = 64, kHeight = 48;
using quads::AddQuad;
using quads::kNoClip;
using quads::Pixels;
using quads::Quad;

// Both ways of drawing the same quads: straight into the list in their order, and through the batcher.
DrawList InOrder(const std::vector<Quad>& list) { return quads::InOrder(list, kWidth, kHeight); }

DrawList Batched(const std::vector<Quad>& quads) {
  DrawList list;
  list.width = kWidth, list.height = kHeight;
  engine::Batcher batcher;
  // The whole screen is the view, so quads that lie outside it are dropped and take no batch.
  batcher.Begin({0, 0, kWidth, kHeight});
  for (const Quad& q : quads) AddQuad([&](auto... args) { batcher.Add(args...); }, q);
  batcher.FlushInto(list);
  return list;
}

class Batching : public ::testing::Test {
 protected:
  void SetUp() override {
    // Two textures of different colours, so that drawing order shows in the pixels.
    a = engine::textures::Create(2, 2, std::vector<std::uint8_t>(16, 200));
    std::vector<std::uint8_t> green(16, 0);
    // Sets the green and alpha bytes of each of the four texels, which gives opaque green. The
    // other texture has 200 in all its bytes, so it is slightly see-through.
    for (int i = 0; i < 4; ++i) green[i * 4 + 1] = green[i * 4 + 3] = 255;
    b = engine::textures::Create(2, 2, green);
  }
  TextureId a = 0, b = 0;
};

TEST_F(Batching, PiecesApartShareABatchAndPiecesThatOverlapKeepTheirOrder) {
  struct Case {
    const char* what;
    std::vector<Quad> quads;
    std::size_t batches;
  };
  const Color red = Color::Hex(0xff0000), half{1, 1, 1, 0.5f};
  const std::vector<Case> cases = {
      {"a row of two textures taking turns, none overlapping",
       {{a, {0, 0, 8, 8}, red}, {b, {8, 0, 8, 8}, red}, {a, {16, 0, 8, 8}, red}, {b, {24, 0, 8, 8}, red}},
       2},
      {"each over the one before",
       {{a, {0, 0, 20, 20}, red}, {b, {10, 10, 20, 20}, half}, {a, {15, 15, 20, 20}, half}},
       3},
      {"a label on each of two panels",
       {{a, {0, 0, 30, 20}, red},
        {b, {5, 5, 10, 5}, red},
        {a, {32, 0, 30, 20}, red},
        {b, {37, 5, 10, 5}, red}},
       2},
      {"another clip is another batch",
       {{a, {0, 0, 8, 8}, red}, {a, {10, 0, 8, 8}, red, {10, 0, 4, 4}}, {a, {20, 0, 8, 8}, red}},
       2},
      {"wholly clipped away or off the screen: not drawn",
       {{a, {0, 0, 8, 8}, red, {40, 40, 4, 4}}, {b, {100, 0, 8, 8}, red}, {a, {0, 0, 8, 8}, red}},
       1},
  };
  for (const Case& c : cases) {
    DrawList batched = Batched(c.quads);
    // In the first case a, b, a, b becomes two batches because no b lies under a later a; in the
    // second each piece covers part of the one before, so all three stay apart.
    EXPECT_EQ(batched.batches.size(), c.batches) << c.what;
    EXPECT_EQ(Pixels(batched), Pixels(InOrder(c.quads))) << c.what;
  }
}

TEST_F(Batching, AScreenfulOfScatteredPiecesLooksTheSameInFewerBatches) {
  std::mt19937 random(7);
  // Positions start at -4 so that some pieces cross the left and top edges, and sizes up to 14
  // make many of the 60 overlap.
  std::uniform_real_distribution<float> x(-4, kWidth - 4), y(-4, kHeight - 4), size(1, 14), alpha(0.3f, 1);
  for (int round = 0; round < 20; ++round) {
    std::vector<Quad> quads;
    for (int i = 0; i < 60; ++i) {
      Rect clip = i % 7 == 0 ? Rect{8, 8, 30, 20} : kNoClip;
      quads.push_back({i % 3 ? a : b,
                       {x(random), y(random), size(random), size(random)},
                       {alpha(random), alpha(random), alpha(random), alpha(random)},
                       clip});
    }
    DrawList batched = Batched(quads), inOrder = InOrder(quads);
    ASSERT_EQ(Pixels(batched), Pixels(inOrder)) << "round " << round;
    // Not strictly fewer: a round whose overlaps forbid any merging may need just as many.
    EXPECT_LE(batched.batches.size(), inOrder.batches.size());
  }
}

}  // namespace
