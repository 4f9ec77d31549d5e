// The puzzle screen's room: the widest and the tallest stages fit between the goal bar and the item
// bar, and the goals of a stage with all three fit between the level and the pause button.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "data/master/mst_data.h"
#include "engine/audio/audio.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "game/game_manager.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/stage_data.h"
#include "puzzle/views/tile.h"
#include "scenes/game/game_screens.h"
#include "support/frames.h"
#include "support/test_env.h"

namespace {

using engine::Node;
using engine::Rect;

// The span of a stage's pieces in cells, across and down, over all its layers.
struct Span {
  int width = 0, height = 0;
};
// The box is taken over all layers together, so pieces on different layers widen the same span. A
// piece reaches from its cell to its cell plus its size: with pieces two cells wide at x = 2 and x
// = 7, the span is 9 - 2 = 7. A stage with no tile keeps the starting values and yields -1 -
// 1048576, a negative span that can never win the search for the largest.
Span SpanOf(const MstStage& stage) {
  auto data = Orbelle::Game::StageData::Create(stage.Id, stage.Data);
  int minX = 1 << 20, maxX = -1, minY = 1 << 20, maxY = -1;
  for (auto& layer : data->squareDatas)
    for (int x = 0; x < layer.Width(); ++x)
      for (int y = 0; y < layer.Height(); ++y)
        if (layer.At(x, y).IsTile()) {
          auto size = layer.At(x, y).Size();
          minX = std::min(minX, x);
          maxX = std::max(maxX, x + size.x);
          minY = std::min(minY, y);
          maxY = std::max(maxY, y + size.y);
        }
  return {maxX - minX, maxY - minY};
}

class Screen : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
    engine::scenes::Register(kGameScene, scenes::game::BuildGame);
    // Leaving the puzzle screen by this name builds an empty scene.
    engine::scenes::Register("Home", [](engine::Scene&) {});
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  // The three statics are set before the load, so the scene finds them in place while it is built.
  // The returned reference belongs to the active scene and ends with it, so the next Begin needs a
  // fresh one.
  GameManager& Begin(int stage) {
    GameManager::stageId = stage;
    GameManager::useLife = false;
    GameManager::isDebug = true;
    engine::scenes::LoadNow(kGameScene);
    auto* game = engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>();
    EXPECT_TRUE(testenv::FramesUntil([&] { return game->IsStarted(); }));
    // Let the board settle on its zoom.
    for (int i = 0; i < 180; ++i) testenv::Frame();
    return *game;
  }
  // A name that is not in the scene fails the test but does not stop it: the caller goes on with a
  // zero rectangle, and the message carries the name that was looked for.
  static Rect Bounds(const char* name) {
    Node* node = engine::scenes::Active()->root().FindDeep(name);
    EXPECT_NE(node, nullptr) << name;
    return node ? node->rect().WorldBounds() : Rect{};
  }
};

TEST_F(Screen, TheWidestAndTheTallestStagesFitBetweenTheBars) {
  int widest = 1, tallest = 1;
  Span most{};
  for (const MstStage& stage : MstData::Stages()) {
    Span span = SpanOf(stage);
    // The strict comparison keeps the first stage among equals. Width and height are searched
    // apart, so one stage may win both and is then played twice.
    if (span.width > most.width) {
      most.width = span.width;
      widest = stage.Id;
    }
    if (span.height > most.height) {
      most.height = span.height;
      tallest = stage.Id;
    }
  }
  for (int stage : {widest, tallest}) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    GameManager& game = Begin(stage);
    // The bars are measured anew for each stage, after Begin, because each load builds new nodes
    // and the board has settled by then.
    Rect top = Bounds("goalBar"), bottom = Bounds("itemBar"), screen = Bounds("SafeArea");
    int shown = 0;
    for (Orbelle::Game::Tile* tile : game.puzzleManager->Tiles()) {
      // Pieces that are deleted or hidden take no room on the screen, so they are left out of the
      // check and of the count.
      if (tile->IsDelete() || !tile->node().ActiveInHierarchy()) continue;
      Rect face = tile->tileImage->rect().WorldBounds();
      // World y grows upwards: y plus height of the item bar is its upper edge, and y of the goal
      // bar is its lower edge. Touching an edge is still allowed.
      EXPECT_GE(face.y, bottom.y + bottom.height) << "over the item bar";
      EXPECT_LE(face.y + face.height, top.y) << "under the goal bar";
      EXPECT_GE(face.x, screen.x);
      EXPECT_LE(face.x + face.width, screen.x + screen.width);
      ++shown;
    }
    // Without this count a board with no visible piece would pass, since none of the checks above
    // would run.
    EXPECT_GT(shown, 0);
  }
}

TEST_F(Screen, AllThreeGoalsFitBetweenTheLevelAndThePauseButton) {
  // Zero stands for no stage found. The search stops at the first stage whose condition holds all
  // three flags, whatever else it asks for.
  int stage = 0;
  for (const MstStage& s : MstData::Stages()) {
    auto data = Orbelle::Game::StageData::Create(s.Id, s.Data);
    using C = Orbelle::Game::ClearCondition;
    if (HasFlag(data->clearCondition, C::Bear) && HasFlag(data->clearCondition, C::Gold) &&
        HasFlag(data->clearCondition, C::Suitcase)) {
      stage = s.Id;
      break;
    }
  }
  // This has to be an ASSERT, as there is nothing to measure without such a stage.
  ASSERT_NE(stage, 0);
  Begin(stage);
  Rect goals = Bounds("goals"), level = Bounds("levelText"), pause = Bounds("pauseButton"),
       bar = Bounds("goalBar");
  // Across, the goals must leave a gap on both sides, so equal edges fail; up and down they may
  // touch the edges of the bar.
  EXPECT_GT(goals.x, level.x + level.width);
  EXPECT_LT(goals.x + goals.width, pause.x);
  EXPECT_GE(goals.y, bar.y);
  EXPECT_LE(goals.y + goals.height, bar.y + bar.height);
}

}  // namespace
