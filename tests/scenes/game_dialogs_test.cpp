// The puzzle scene's windows as scene data builds them: drawn in both languages with no word left
// alone on a line, and every button tapped through to what it is wired to.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/audio/audio.h"
#include "engine/controls/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "frame/localization.h"
#include "frame/scene_transition.h"
#include "frame/sound_manager.h"
#include "game/clear_dialog.h"
#include "game/continue_dialog.h"
#include "game/failed_dialog.h"
#include "game/pause_dialog.h"
#include "game/start_effect_dialog.h"
#include "game/tutorial_dialog.h"
#include "game/tutorial_manager.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"
#include "support/frames.h"
#include "support/test_env.h"
#include "support/text_lines.h"

namespace {

using engine::Node;

struct Screens {
  ClearDialog* clear = nullptr;
  ContinueDialog* offer = nullptr;
  FailedDialog* failed = nullptr;
  PauseDialog* pause = nullptr;
  Orbelle::Game::StartEffectDialog* start = nullptr;
  Orbelle::Game::TutorialDialog* help = nullptr;
  Orbelle::Game::TutorialManager* tutorial = nullptr;
  Node* counters[3] = {};
};
Screens screens;

void Build(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  kit::Image(shell.safe, "board", {.sprite = "bg_board"}).node().rect().Stretch();
  for (int i = 0; i < 3; ++i)
    screens.counters[i] = &kit::Group(shell.safe, "counter", {-120.0f + 120 * i, -70}, {80, 80}, kit::kTop);
  screens.tutorial = &scenes::game::AddTutorial(shell.safe, shell.popups);
  screens.start = &scenes::game::AddStartEffect(shell.popups);
  screens.clear = &scenes::game::AddClearDialog(shell.popups);
  screens.offer = &scenes::game::AddContinueDialog(shell.popups);
  screens.failed = &scenes::game::AddFailedDialog(shell.popups);
  screens.pause = &scenes::game::AddPauseDialog(shell.popups);
  screens.help = &scenes::game::AddHelpPages(shell.popups);
}

class GameDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
    engine::scenes::Register("GameDialogs", Build);
    Load();
  }
  static void Load() {
    screens = {};
    engine::scenes::LoadNow("GameDialogs");
    Frames(1);
    engine::Detach(SceneTransition::FadeOut());
    Frames(30);
  }
  void TearDown() override { engine::scenes::Shutdown(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime::Frame(1.0 / 60);
  }
  static engine::Vec2 ScreenCentre(Node& node) {
    auto* canvas = node.GetInParent<engine::Canvas>();
    return canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint(node.rect().LocalRect().Center()));
  }
  // Taps the node by its name below the scene, or below a part of it; fails when no tap reaches it.
  static void Tap(const char* name, Node* under = nullptr) {
    Node* node = (under ? *under : engine::scenes::Active()->root()).FindDeep(name);
    ASSERT_NE(node, nullptr) << name;
    engine::Vec2 at = ScreenCentre(*node);
    ASSERT_TRUE(engine::input::Reaches(at, *node)) << name << " is covered";
    TapAt(at);
  }
  // A finger's swipe from one point to another, a little each frame.
  static void Drag(engine::Vec2 from, engine::Vec2 to) {
    constexpr int kSteps = 12;
    engine::input::PointerMove(from);
    engine::input::PointerDown(from);
    Frames(1);
    for (int i = 1; i <= kSteps; ++i) {
      engine::input::PointerMove(engine::Vec2::Lerp(from, to, static_cast<float>(i) / kSteps));
      Frames(1);
    }
    engine::input::PointerUp(to);
    Frames(1);
  }
  // The screen as it stands: its picture kept, and its wrapped texts read for stranded words.
  static void Look(const std::string& name) {
    testenv::SavePicture(name);
    for (const std::string& stranded : testenv::StrandedTails(engine::scenes::Active()->root()))
      ADD_FAILURE() << name << ": " << stranded;
  }
  static void TapAt(engine::Vec2 at) {
    engine::input::PointerDown(at);
    Frames(1);
    engine::input::PointerUp(at);
    Frames(1);
  }
};

TEST_F(GameDialogs, DrawnInBothLanguagesAtTheirMiddleAndEnd) {
  for (int language : {0, 1}) {
    UserData::SetLanguage(language);
    Localization::Initialize(language);
    Load();
    std::string lang = language ? "-en" : "-ja";
    auto init = testenv::Start(screens.start->Initialize());
    Frames(2);
    auto show =
        testenv::Start(screens.start->Show({{Orbelle::Game::ClearCondition::Bear, screens.counters[0]},
                                            {Orbelle::Game::ClearCondition::Gold, screens.counters[1]},
                                            {Orbelle::Game::ClearCondition::Suitcase, screens.counters[2]}}));
    Frames(20);
    Look("game-start-banner" + lang);
    Frames(42);
    Look("game-start-flight" + lang);
    testenv::FramesUntil([&] { return show->done; });

    UserData::SetDeposit(250);
    screens.clear->Open(9999, true, nullptr);
    Frames(18);
    Look("game-clear-effect" + lang);
    Frames(50);
    Look("game-clear-card" + lang);
    Frames(90);
    Look("game-clear" + lang);
    screens.clear->Close();
    Frames(30);

    screens.offer->Open(true, 0, 90, nullptr, nullptr);
    Frames(200);
    Look("game-continue" + lang);
    screens.offer->TimeOver();
    Frames(30);
    screens.failed->OpenImpossible(nullptr);
    Frames(40);
    Look("game-impossible" + lang);
    Tap("okButton");
    Frames(40);
    Look("game-failed" + lang);
    screens.failed->failedDialog->Close();
    Frames(30);

    screens.pause->Open();
    Frames(40);
    Look("game-pause" + lang);
    screens.pause->GameEndButton();
    Frames(40);
    Look("game-quit" + lang);
    screens.pause->lifeLosCheckDialog->Close();
    screens.pause->pauseDialog->Close();
    Frames(30);

    for (int stage : {3, 12, 14, 21, 28, 50, 61}) {
      screens.help->Open(stage);
      Frames(40);
      Look("game-help" + std::to_string(stage) + lang);
      if (stage == 12) {
        // Half way through a swipe to the second page.
        Node& view = *screens.help->CurrentHelp()->pageObjects[0].dispObject->parent()->parent();
        engine::Vec2 from = ScreenCentre(view);
        engine::input::PointerMove(from);
        engine::input::PointerDown(from);
        Frames(1);
        for (int i = 1; i <= 8; ++i) {
          engine::input::PointerMove({from.x - 20.0f * static_cast<float>(i), from.y});
          Frames(1);
        }
        Look("game-help12-swipe" + lang);
        engine::input::PointerUp({from.x - 160, from.y});
        Frames(12);
        Look("game-help12-glide" + lang);
        Frames(60);
        Look("game-help12-page2" + lang);
      }
      screens.help->dialog->Close();
      Frames(30);
    }
  }
}

TEST_F(GameDialogs, EveryButtonReachesWhatItIsWiredTo) {
  SoundManager::Mute::SetBgm(false);
  int quits = 0;
  screens.pause->Initialize([&] { ++quits; });
  screens.pause->Open();
  Frames(40);
  Tap("bgmButton");
  EXPECT_TRUE(SoundManager::Mute::Bgm());
  EXPECT_TRUE(screens.pause->bgmOffObject->ActiveInHierarchy());
  Tap("bgmButton");
  Tap("quitButton");
  Frames(40);
  Tap("yesButton");
  EXPECT_EQ(quits, 1);
  screens.pause->lifeLosCheckDialog->Close();
  Frames(30);
  Tap("resumeButton");
  Frames(30);
  EXPECT_FALSE(screens.pause->pauseDialog->IsOpened());
  // The question's Resume goes back to the stage, as its name says, not to the pause window.
  screens.pause->Open();
  Frames(40);
  Tap("quitButton");
  Frames(40);
  Tap("noButton", &screens.pause->lifeLosCheckDialog->node());
  Frames(30);
  EXPECT_FALSE(screens.pause->lifeLosCheckDialog->IsOpened());
  EXPECT_FALSE(screens.pause->pauseDialog->IsOpened());
  EXPECT_EQ(quits, 1);

  screens.help->Open(12);
  Frames(40);
  Tap("rightButton");
  Tap("rightButton");
  EXPECT_EQ(screens.help->Page(), 2);
  Tap("leftButton");
  EXPECT_EQ(screens.help->Page(), 1);
  Tap("closeButton", &screens.help->node());
  Frames(30);

  int pays = 0;
  screens.offer->Open(
      true, 1, 90,
      [&]() -> engine::Task<bool> {
        ++pays;
        co_return true;
      },
      nullptr);
  Frames(40);
  Tap("shuffleButton");
  EXPECT_EQ(pays, 1);
  Frames(30);

  int home = 0;
  screens.failed->OpenImpossible([&] { ++home; });
  Frames(40);
  Tap("okButton");
  Frames(40);
  Tap("homeButton");
  EXPECT_EQ(home, 1);
  screens.failed->failedDialog->Close();
  Frames(30);

  UserData::SetDeposit(0);
  screens.clear->Open(9999, true, [&] { ++home; });
  testenv::FramesUntil([] { return screens.clear->IsShown(); });
  Tap("nextButton");
  EXPECT_EQ(home, 2);
}

TEST_F(GameDialogs, ATapStepTakesATapAnywhereAndTheMessageSitsWhereTheStepSays) {
  std::vector<int> steps;
  ASSERT_TRUE(screens.tutorial->Initialize(3, [&](const Orbelle::Game::TutorialPhase* phase, bool) {
    steps.push_back(phase ? phase->phaseId : 0);
  }));
  Frames(5);
  TapAt({360, 640});  // the catcher lies over the filter
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  EXPECT_LT(screens.tutorial->messageDialog->window->rect().AnchoredPosition().y, -500)
      << "the goal step's message sits below the board, clear of the goal counter it speaks of";
}

}  // namespace

namespace {

// The shown page lies in the middle of the picture once the strip has come to rest.
bool PageInView(Node& page) {
  Node* view = page.parent()->parent();
  return page.ActiveInHierarchy() && std::abs(page.rect().Position().x - view->rect().Position().x) < 1;
}

TEST_F(GameDialogs, HelpPagesTurnWithASwipeOnePageAtATimeAndWithTheButtons) {
  screens.help->Open(12);
  Frames(40);
  const auto& pages = screens.help->CurrentHelp()->pageObjects;
  Node& view = *pages[0].dispObject->parent()->parent();
  engine::Vec2 centre = ScreenCentre(view);
  float width = ScreenCentre(*view.Find("content/card2")).x - ScreenCentre(*view.Find("content/card1")).x;
  auto swipe = [&](float share) {
    Drag(centre, {centre.x - share * width, centre.y});
    Frames(60);
  };
  // The page shown, and the strip at rest on it.
  auto onPage = [&](int page) {
    return screens.help->Page() == page && PageInView(*pages[static_cast<std::size_t>(page)].dispObject);
  };
  // Less than a tenth of a page springs back; more turns one page, however far the finger goes.
  swipe(0.05f);
  EXPECT_TRUE(onPage(0));
  swipe(0.3f);
  EXPECT_TRUE(onPage(1));
  EXPECT_FALSE(pages[0].dispObject->ActiveSelf());
  swipe(0.9f);
  EXPECT_TRUE(onPage(2));
  // Past the last page the strip stays on it; the right button is gone there.
  swipe(0.5f);
  EXPECT_TRUE(onPage(2));
  EXPECT_FALSE(screens.help->rightButtonObject->ActiveSelf());
  // The buttons turn the strip too, and a swipe back goes the other way.
  Tap("leftButton");
  Frames(60);
  EXPECT_TRUE(onPage(1));
  swipe(-0.3f);
  EXPECT_TRUE(onPage(0));
  EXPECT_TRUE(screens.help->rightButtonObject->ActiveSelf());
  Tap("closeButton", &screens.help->node());
  Frames(30);

  // Another help opens on its first page, its strip as long as its pages; one page does not move.
  screens.help->Open(14);
  Frames(40);
  Node& only = *screens.help->CurrentHelp()->pageObjects[0].dispObject;
  EXPECT_TRUE(PageInView(only));
  swipe(0.5f);
  EXPECT_EQ(screens.help->Page(), 0);
  EXPECT_TRUE(PageInView(only));
  Tap("closeButton", &screens.help->node());
  Frames(30);
  screens.help->Open(12);
  Frames(40);
  EXPECT_TRUE(onPage(0));
  // Left on its last page, the strip of a longer help still opens a shorter one on its first.
  Tap("rightButton");
  Tap("rightButton");
  Frames(60);
  EXPECT_TRUE(PageInView(*pages[2].dispObject));
  Tap("closeButton", &screens.help->node());
  Frames(30);
  screens.help->Open(21);
  Frames(40);
  EXPECT_TRUE(PageInView(*screens.help->CurrentHelp()->pageObjects[0].dispObject));
  swipe(0.3f);
  EXPECT_EQ(screens.help->Page(), 1);
  EXPECT_TRUE(PageInView(*screens.help->CurrentHelp()->pageObjects[1].dispObject));
}

}  // namespace
