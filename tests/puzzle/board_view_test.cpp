// The board's fit into the room between the goal bar and the item bar, the zoom steps as it empties,
// and the easing of pan and zoom.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "board_fixture.h"
#include "data/master/mst_data.h"
#include "engine/core/random.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/views/tile_hierarchy.h"

namespace boardtest {
namespace {

class BoardView : public BoardTest {
 protected:
  // The fit of what is left, as the board measures it: drawn edges against the area.
  static float Fit(BoardState& state) {
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (SquareData* cell : state.Pieces()) {
      const StageLayer& layer = state.Stage().squareDatas[static_cast<std::size_t>(cell->pos.z)];
      Vec2 p = TileHierarchy::PiecePosition(cell->pos.x, cell->pos.y, layer.Width(), layer.Height());
      Vec2i size = cell->Size();
      left = std::min(left, p.x), right = std::max(right, p.x + 45.0f * size.x);
      top = std::max(top, p.y), bottom = std::min(bottom, p.y - 45.0f * size.y);
    }
    return std::min(scenes::board::kAreaSize.x / (right - left), scenes::board::kAreaSize.y / (top - bottom));
  }
  Vec2 Middle() const {
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (Tile* tile : board->Tiles()) {
      if (tile->IsDelete()) continue;
      Vec2 p = tile->rect().LocalPosition();
      left = std::min(left, p.x), right = std::max(right, p.x + tile->rect().Size().x);
      top = std::max(top, p.y), bottom = std::min(bottom, p.y - tile->rect().Size().y);
    }
    return {(left + right) / 2, (top + bottom) / 2};
  }
  // Pieces apart from each other along a row of the given width, all free.
  static std::string Row(int width, std::initializer_list<int> xs, int rows = 1) {
    Layout l(width, 4 * rows);
    for (int r = 0; r < rows; ++r)
      for (int x : xs) l.Put('A', x, 4 * r);
    return l.Text();
  }
  // Everything the board draws lies between the bars.
  void ExpectBetweenTheBars() const {
    const float top = 640 - scenes::board::kGoalBarHeight, bottom = -640 + scenes::board::kItemBarHeight;
    for (Tile* tile : board->Tiles()) {
      if (tile->IsDelete()) continue;
      engine::Rect drawn = tile->tileImage->rect().WorldBounds();
      EXPECT_GE(drawn.x, -360) << drawn.x;
      EXPECT_LE(drawn.XMax(), 360) << drawn.XMax();
      EXPECT_GE(drawn.y, bottom) << drawn.y;
      EXPECT_LE(drawn.YMax(), top) << drawn.YMax();
    }
  }
};

TEST_F(BoardView, TheBoardStartsFittedZoomedInAsFarAsItFits) {
  struct Case {
    std::string layout;
    float scale;
  };
  const Case cases[] = {
      {Row(18, {0, 4}), 1.25f},                            // small: the largest step
      {Row(18, {0, 13}), 660.0f / (41 * 13 + 90)},         // between the steps: as it fits
      {Row(22, {0, 6, 12, 18}), 660.0f / (41 * 18 + 90)},  // wide: below one
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Start(c.layout));
    EXPECT_NEAR(board->TargetScale(), c.scale, 1e-4f);
    EXPECT_NEAR(board->TargetPos().x, Middle().x, 1e-3f);
    EXPECT_NEAR(board->TargetPos().y, Middle().y, 1e-3f);
    EXPECT_NEAR(board->scaleObject->rect().LocalScale().x, c.scale, 1e-4f) << "shown so from the start";
    EXPECT_EQ(board->moveObject->rect().LocalPosition(), -board->TargetPos());
    ExpectBetweenTheBars();
    engine::scenes::Shutdown();
  }
}

TEST_F(BoardView, AsTheBoardEmptiesItZoomsInStepByStepAndNeverOut) {
  // Two rows of free pieces, wider than the area: a fit of about 0.8.
  ASSERT_TRUE(Start(Row(20, {0, 3, 6, 9, 12, 15, 18}, 2)));
  ASSERT_LT(board->TargetScale(), 1);
  auto moves = PlayUntil([](BoardState& s) { return Fit(s) >= 1.25f && s.Pieces().size() >= 4; });
  ASSERT_TRUE(moves);
  int steps = 0;
  for (auto [a, b] : *moves) {
    float scale = board->TargetScale();
    Vec2 pos = board->TargetPos();
    Tap(a.x, a.y, a.z);
    Tap(b.x, b.y, b.z);
    ASSERT_TRUE(Until([&] { return !board->Busy(); }));
    auto copy = board->Stage()->Clone();
    BoardState left(*copy);
    float fit = Fit(left);
    float expected = fit >= 1.25f ? 1.25f : fit >= 1.125f ? 1.125f : scale;
    expected = std::max(expected, scale);
    EXPECT_EQ(board->TargetScale(), expected) << "fit " << fit;
    if (expected == scale) {
      EXPECT_EQ(board->TargetPos(), pos) << "no step reached: nothing moves";
      continue;
    }
    ++steps;
    EXPECT_NEAR(board->TargetPos().x, Middle().x, 1e-3f) << "recentred on what is left";
    EXPECT_NEAR(board->TargetPos().y, Middle().y, 1e-3f);
    // The holders ease towards the targets at two and a half times the frame time.
    Vec2 p0 = board->moveObject->rect().LocalPosition();
    float s0 = board->scaleObject->rect().LocalScale().x;
    Frames(1);
    float k = static_cast<float>(kFrame) * PuzzleManager::BoardSpeed;
    EXPECT_NEAR(board->moveObject->rect().LocalPosition().x, p0.x + (-board->TargetPos().x - p0.x) * k,
                1e-3f);
    EXPECT_NEAR(board->scaleObject->rect().LocalScale().x, s0 + (expected - s0) * k, 1e-4f);
  }
  EXPECT_GE(steps, 1);
  ASSERT_EQ(board->TargetScale(), 1.25f);

  Vec2 fixed = board->TargetPos();
  UserData::SetShuffle(1);
  TapItem(ItemCategory::Shuffle);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  auto more = FreePair();
  ASSERT_TRUE(more);
  TapPair(*more);
  ASSERT_TRUE(Until([&] { return !board->Busy(); }));
  EXPECT_EQ(board->TargetScale(), 1.25f) << "fully zoomed, the board stays where it is";
  EXPECT_EQ(board->TargetPos(), fixed);
}

TEST_F(BoardView, TheWidestAndTallestBoardsFitBetweenTheBars) {
  // Pieces in the four corners of a full grid, and the top of five layers at its top-left corner,
  // which the layers' shift takes furthest out.
  Layout corners(18, 20, 5);
  corners.Put('A', 0, 0)
      .Put('A', 16, 0)
      .Put('A', 0, 18)
      .Put('A', 16, 18)
      .Put('A', 0, 0, 4)
      .Put('A', 16, 18, 4);
  std::vector<std::string> layouts = {corners.Text()};

  // And the built-in stages that reach furthest across and down.
  auto extent = [](const std::string& data, int axis) {
    auto stage = StageData::Create(1, data);
    if (!stage) return 0.0f;
    float lo = 1e9f, hi = -1e9f;
    for (SquareData* cell : PuzzleRules::GetTileList(*stage)) {
      const StageLayer& layer = stage->squareDatas[static_cast<std::size_t>(cell->pos.z)];
      Vec2 p = TileHierarchy::PiecePosition(cell->pos.x, cell->pos.y, layer.Width(), layer.Height()) +
               TileHierarchy::hierarchyFluctuation * static_cast<float>(cell->pos.z);
      Vec2i size = cell->Size();
      float a = axis == 0 ? p.x : -p.y;
      lo = std::min(lo, a), hi = std::max(hi, a + 45.0f * (axis == 0 ? size.x : size.y));
    }
    return hi - lo;
  };
  const std::vector<MstStage>& stages = MstData::Stages();
  for (int axis : {0, 1}) {
    auto widest = std::max_element(stages.begin(), stages.end(), [&](const MstStage& a, const MstStage& b) {
      return extent(a.Data, axis) < extent(b.Data, axis);
    });
    if (widest != stages.end()) layouts.push_back(widest->Data);
  }
  for (const std::string& layout : layouts) {
    ASSERT_TRUE(Start(layout));
    ExpectBetweenTheBars();
    engine::scenes::Shutdown();
  }
}

}  // namespace
}  // namespace boardtest
