// Every tutorial the game ships with, played through the screen as it asks: each step's taps reach
// what it lifts above its filter, no message covers what its step points at, and each ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/audio/audio.h"
#include "engine/controls/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/graphic.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "frame/dialog.h"
#include "game/game_manager.h"
#include "game/tutorial_dialog.h"
#include "game/tutorial_manager.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/views/puzzle_item_button.h"
#include "puzzle/views/tile.h"
#include "scenes/game/game_screens.h"
#include "support/test_env.h"

namespace {

using engine::Rect;
using namespace Orbelle::Game;

// The comparisons are strict, so rectangles that only share an edge do not overlap: spans 0 to 10
// and 10 to 20 fail at 10 < 10.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

class Tutorials : public ::testing::TestWithParam<int> {
 protected:
  // Frames as the game runs them, drawn, so that taps find what is on the screen; each notes how
  // dark the tutorial's filter has been since the last step began.
  static void Frame() {
    engine::runtime::Frame(1.0 / 60);
    if (filter) darkest = std::max(darkest, filter->GetColor().a);
  }
  // Null means that no step is being watched; Frame then leaves darkest alone.
  static inline const engine::Graphic* filter = nullptr;
  static inline float darkest = 0;
  // The condition is tested before each frame and once more after the last, so one that already
  // holds costs no frame, and one that comes true in the very last frame still counts. The default
  // limit is 30 seconds of frames.
  template <class F>
  static bool Until(F done, int frames = 30 * 60) {
    for (int i = 0; i < frames && !done(); ++i) Frame();
    return done();
  }
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
    engine::scenes::Register(kGameScene, scenes::game::BuildGame);
    engine::scenes::Register("Home", [](engine::Scene&) {});
    // Shown looks through the list of drawn graphics, which needs the recording; TearDown switches
    // it off again for the tests that follow.
    engine::render::SetRecording(true);
  }
  void TearDown() override {
    engine::render::SetRecording(false);
    engine::scenes::Shutdown();
  }

  // Taps are given in screen points, and this canvas turns world points into them.
  static engine::Canvas& Root() {
    return engine::scenes::Active()->root().Find("Canvas")->Get<engine::Canvas>()->RootCanvas();
  }
  // A finger's tap on what the player sees of the node; fails when something else takes it.
  static void TapOn(engine::Node& node) {
    engine::Vec2 at = Root().WorldToScreen(node.rect().WorldBounds().Center());
    auto hit = engine::input::Raycast(at);
    // An ASSERT in a helper leaves only the helper. The test itself runs on and then stops where
    // it waits for the step to change.
    ASSERT_TRUE(engine::input::Reaches(at, node))
        << node.Path() << " does not take the tap; " << (hit.graphic ? hit.graphic->node().Path() : "nothing")
        << " does";
    engine::input::PointerDown(at);
    // A frame runs between press and release, so the game sees the finger down before it lifts.
    Frame();
    engine::input::PointerUp(at);
    Frame();
  }
  // Drawn and not faded out.
  static bool Shown(const engine::Graphic& graphic) {
    for (const auto& entry : engine::render::Drawn())
      if (entry.graphic.get() == &graphic && entry.color.a > 0.05f && entry.screen.width > 1) return true;
    return false;
  }
  // Taps one fixed point without asking what lies there, as a step that waits for a tap accepts it
  // anywhere.
  static void TapScreen() {
    engine::input::PointerDown({360, 640});
    Frame();
    engine::input::PointerUp({360, 640});
    Frame();
  }
};

TEST_P(Tutorials, PlayThroughWithoutAMessageCoveringWhatItPointsAt) {
  int stage = GetParam();
  UserData::SetLife(UserData::LifeMax);
  // With no coins and no items in stock, an item step can only pass if the tutorial itself
  // provides the item; the coin check at the end relies on this zero too.
  UserData::SetCoin(0);
  UserData::SetBomb(0);
  UserData::SetShuffle(0);
  UserData::SetReleaseBarrier(0);
  UserData::SetBreakBlock(0);
  GameManager::stageId = stage;
  GameManager::useLife = true;
  GameManager::isDebug = false;
  engine::scenes::LoadNow(kGameScene);
  auto* game = engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>();
  ASSERT_TRUE(Until([&] { return game->IsStarted(); }));
  ASSERT_TRUE(game->IsTutorial());
  TutorialManager& tutorial = *game->tutorialManager;
  PuzzleManager& board = *game->puzzleManager;
  // Not each of these stages opens its help pages, so this runs only when they are up. The 30
  // frames on either side give the window half a second to open and to close.
  if (game->tutorialDialog->dialog->IsOpened()) {
    for (int i = 0; i < 30; ++i) Frame();
    testenv::SavePicture("tutorial-" + std::to_string(stage) + "-help");
    game->tutorialDialog->dialog->Close();  // the help pages come first
    for (int i = 0; i < 30; ++i) Frame();
  }

  int steps = 0;
  float stepAlpha = 0;
  // The loop ends when the stage has no phase for the current id, which is the case once the last
  // step is passed.
  while (const TutorialPhase* phase = tutorial.Stage()->Phase(tutorial.PhaseId())) {
    // Stops a tutorial that keeps handing out steps; up to 19 are let through.
    ASSERT_LT(++steps, 20);
    SCOPED_TRACE("step " + std::to_string(phase->phaseId));
    // The pieces and the message are looked at a third of a second into the step, once they have
    // had time to take their places.
    for (int i = 0; i < 20; ++i) Frame();
    testenv::SavePicture("tutorial-" + std::to_string(stage) + "-" + std::to_string(phase->phaseId));

    std::vector<Tile*> marked;
    for (Tile* tile : board.Tiles())
      if (!tile->IsDelete() && tile->node().ActiveInHierarchy() && tile->squareData()->setTutorialInfo)
        marked.push_back(tile);
    // Stays null when the step lifts no item; the item steps below insist on one.
    PuzzleItemButton* lifted = nullptr;
    for (PuzzleItemButton* button : board.ItemButtons())
      if (button->HasTutorialCanvas()) lifted = button;
    // A step without a message has no window to compare with.
    if (!phase->messageKey.empty()) {
      Rect message = tutorial.messageDialog->window->rect().WorldBounds();
      for (Tile* tile : marked)
        EXPECT_FALSE(Overlap(message, tile->tileImage->rect().WorldBounds()))
            << "the message covers a marked piece";
      if (lifted)
        EXPECT_FALSE(Overlap(message, lifted->rect().WorldBounds())) << "the message covers the item";
    }

    // The id is read before the tap, since the tap may move the tutorial on within its own frames.
    int before = tutorial.PhaseId();
    filter = tutorial.filterImage;
    stepAlpha = filter->node().ActiveInHierarchy() ? filter->GetColor().a : 0;
    // The record starts again from the alpha of this step. After the loop it therefore covers the
    // last step and the fade that follows it, which is what the final darkness check needs. An
    // inactive filter counts as 0.
    darkest = stepAlpha;
    std::vector<Tile*> taken;
    switch (phase->progressFactor) {
      case ProgressFactor::Tap:
        TapScreen();
        break;
      // The first two marked pieces are taken as the pair. The tap goes to the parent of the
      // piece's image, and TapOn fails if something else, such as the filter, lies over it.
      case ProgressFactor::PairingTile: {
        ASSERT_GE(marked.size(), 2u);
        TapOn(*marked[0]->tileImage->node().parent());
        TapOn(*marked[1]->tileImage->node().parent());
        taken = {marked[0], marked[1]};
        break;
      }
      case ProgressFactor::UseBomb:
      case ProgressFactor::UseShuffle:
      case ProgressFactor::UseReleaseBarrier:
      case ProgressFactor::UseBreakBlock:
        ASSERT_NE(lifted, nullptr);
        TapOn(lifted->node());
        break;
      // Nothing is tapped here: the step ends by itself when the item's effect is over, and the
      // wait below covers it.
      case ProgressFactor::FinishItem:
        break;
    }
    ASSERT_TRUE(Until([&] { return tutorial.PhaseId() != before; }, 20 * 60)) << "the step waits for ever";
    // Runs a full second, but only after a pair was taken, so that the pieces have time to vanish
    // before they are looked for.
    for (int i = 0; i < 60 && !taken.empty(); ++i) Frame();
    for (Tile* tile : taken) EXPECT_FALSE(Shown(*tile->tileImage)) << "the taken pair leaves the board";
  }
  ASSERT_TRUE(Until([&] { return tutorial.IsOver(); }));
  // The small margin only absorbs rounding; a filter that flashes dark for a single frame during
  // the fade would raise the record and fail.
  EXPECT_LE(darkest, stepAlpha + 1e-4f) << "the board darkens again as the tutorial ends";
  // Frame reads through this pointer, and the image is destroyed with the scene.
  filter = nullptr;
  EXPECT_FALSE(game->IsEnded()) << "the stage goes on after its tutorial";
  EXPECT_EQ(UserData::Coin(), 0) << "what a tutorial uses is free";
  EXPECT_EQ(UserData::GetLife(), UserData::LifeMax) << "a tutorial stage takes no life";
}

// Each number is a stage id and becomes a test of its own. A stage listed here must have a
// tutorial, or the test stops at its IsTutorial check.
INSTANTIATE_TEST_SUITE_P(Shipped, Tutorials, ::testing::Values(1, 2, 3, 4, 5, 21, 50));

}  // namespace
