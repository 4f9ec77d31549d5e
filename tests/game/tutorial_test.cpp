// The in-stage tutorial and the help pages: steps that move on only for what they wait for, what
// each step shows, the fade at the end, and no tutorial reaching past its scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/localization.h"
#include "game/tutorial_dialog.h"
#include "game/tutorial_manager.h"
#include "ui/components/ui_collider.h"

namespace {

using engine::Node;
using namespace Orbelle::Game;

constexpr float kSceneFilterAlpha = 0.7f;

// Stage 3 has one step for each case under test: a plain message, a wait for a pair, a step with
// neither message nor filter, and a last tap whose window place is left at the default. Stage 9
// has an entry but no steps.
TutorialStageObject MakeTutorials() {
  TutorialStage stage{.stageId = 3, .useHilight = true};
  stage.phases = {
      {.phaseId = 1, .messageKey = "tut3_1", .dialogPos = {0, 500}},
      {.phaseId = 2,
       .messageKey = "tut3_2",
       .dialogPos = {0, -300},
       .progressFactor = ProgressFactor::PairingTile,
       .highlightTile = HighlightTile::Gold},
      {.phaseId = 3,
       .messageKey = "",
       .progressFactor = ProgressFactor::FinishItem,
       .showFilter = false,
       .highlightItem = HighlightItem::Bomb},
      {.phaseId = 4, .messageKey = "tut4_1", .progressFactor = ProgressFactor::Tap},
  };
  TutorialStage empty{.stageId = 9, .useHilight = true};
  return {{stage, empty}};
}
// Lives for the whole program, because the manager is given a pointer to it and not a copy.
const TutorialStageObject kTutorials = MakeTutorials();

struct Parts {
  TutorialManager* tutorial = nullptr;
  TutorialDialog* help = nullptr;
  engine::Image* filter = nullptr;
  Dialog* message = nullptr;
  engine::Text* text = nullptr;
  UICollider* catcher = nullptr;
  std::vector<Node*> pictures;
};
Parts parts;

// The dialog begins closed, with its canvas off. Canvas and window are tied to it here, and the
// window is what the tests measure and fill.
Dialog& AddDialog(Node& parent, const char* name) {
  Node& root = parent.AddChild(name);
  auto& canvas = root.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetEnabled(false);
  Node& window = root.AddChild("window");
  auto& dialog = root.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.window = &window;
  return dialog;
}

void Build(engine::Scene& scene) {
  Node& canvas = scene.root().AddChild("canvas");
  canvas.Add<engine::Canvas>();
  Node& filterNode = canvas.AddChild("filter");
  parts.filter = &filterNode.Add<engine::Image>();
  parts.filter->SetColor(engine::Color::Black().WithAlpha(kSceneFilterAlpha));
  // The filter begins hidden but already carries the scene's alpha, so the tests can tell whether
  // the manager kept that alpha or set its own.
  filterNode.SetActive(false);
  parts.catcher = &canvas.AddChild("catcher").Add<UICollider>();
  parts.message = &AddDialog(canvas, "message");
  parts.text = &parts.message->window->AddChild("text").Add<engine::Text>();

  auto& tutorial = canvas.AddChild("tutorial").Add<TutorialManager>();
  tutorial.tutorialStageObject = &kTutorials;
  tutorial.filterImage = parts.filter;
  tutorial.messageDialog = parts.message;
  tutorial.messageText = parts.text;
  tutorial.nextButtonCollider = parts.catcher;
  parts.tutorial = &tutorial;

  Dialog& helpDialog = AddDialog(canvas, "help");
  auto& help = canvas.AddChild("helpPages").Add<TutorialDialog>();
  help.dialog = &helpDialog;
  help.helpText = &helpDialog.window->AddChild("text").Add<engine::Text>();
  help.buttonObject = &helpDialog.window->AddChild("paging");
  help.leftButtonObject = &help.buttonObject->AddChild("left");
  help.rightButtonObject = &help.buttonObject->AddChild("right");
  TutorialDialog::HelpObject one{.id = 14};
  TutorialDialog::HelpObject three{.id = 12};
  // The pictures lie in one list: index 0 belongs to the single page of help 14, and indices 1 to
  // 3 to the pages of help 12.
  for (int i = 0; i < 4; ++i) parts.pictures.push_back(&helpDialog.window->AddChild("picture"));
  one.pageObjects = {{parts.pictures[0], "help14_1"}};
  three.pageObjects = {
      {parts.pictures[1], "help12_1"}, {parts.pictures[2], "help12_2"}, {parts.pictures[3], "help12_3"}};
  help.helpObjects = {one, three};
  parts.help = &help;
}

class Tutorial : public ::testing::Test {
 protected:
  void SetUp() override {
    // Build appends the pictures, so the list has to be emptied before the scene loads, or the
    // indices would point at nodes of an earlier scene.
    parts = {};
    Localization::Initialize(1);
    engine::scenes::Register("Tutorial", Build);
    engine::scenes::Register("Other", [](engine::Scene&) {});
    engine::scenes::LoadNow("Tutorial");
    Frames(1);
  }
  void TearDown() override { engine::scenes::Shutdown(); }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime::Frame(1.0 / 60);
  }
  // The steps handed to the board, by id (0 for the empty step).
  std::vector<int> handed;
  // Returns what Initialize reports, whether the stage has a tutorial. The callback writes into
  // this fixture, which outlives the scene because TearDown shuts the scene down first.
  bool Start(int stageId) {
    return parts.tutorial->Initialize(stageId, [this](const TutorialPhase* phase, bool useHighlight) {
      EXPECT_TRUE(useHighlight);
      handed.push_back(phase ? phase->phaseId : 0);
    });
  }
  static engine::Vec2 WindowAt() { return parts.message->window->rect().AnchoredPosition(); }
};

TEST_F(Tutorial, AStageWithoutAnEntryIsPlayedAsItIs) {
  EXPECT_FALSE(Start(4));
  EXPECT_TRUE(handed.empty());
  // A stage without an entry must not register the manager, since the static events go through
  // this instance.
  EXPECT_EQ(TutorialManager::instance(), nullptr);
  EXPECT_FALSE(parts.filter->node().ActiveSelf());
  EXPECT_FALSE(parts.message->IsOpened());
  TutorialManager::Tap();  // no tutorial: nothing to move
  EXPECT_EQ(parts.tutorial->PhaseId(), 1);
}

TEST_F(Tutorial, StepsMoveOnOnlyForWhatTheyWaitForAndShowWhatTheyAsk) {
  ASSERT_TRUE(Start(3));
  EXPECT_EQ(handed, std::vector<int>{1});
  EXPECT_TRUE(parts.filter->node().ActiveSelf());
  EXPECT_FLOAT_EQ(parts.filter->GetColor().a, kSceneFilterAlpha) << "the first step keeps the scene's alpha";
  EXPECT_TRUE(parts.catcher->RaycastTarget());
  EXPECT_TRUE(parts.message->IsOpened());
  EXPECT_EQ(parts.text->GetText(), Localization::GetText("tut3_1"));
  EXPECT_EQ(WindowAt(), (engine::Vec2{0, 500}));

  // Step 1 moves on with a tap, so neither of these two events may touch it.
  TutorialManager::PairingTile();
  TutorialManager::FinishItem();
  EXPECT_EQ(parts.tutorial->PhaseId(), 1) << "events the step does not wait for change nothing";

  TutorialManager::Tap();
  EXPECT_EQ(handed, (std::vector<int>{1, 2}));
  // From the second step on the alpha is the manager's own constant, no longer the one set in the
  // scene.
  EXPECT_FLOAT_EQ(parts.filter->GetColor().a, TutorialManager::kFilterAlpha);
  EXPECT_FALSE(parts.catcher->RaycastTarget()) << "taps go to the marked pieces";
  EXPECT_EQ(parts.text->GetText(), Localization::GetText("tut3_2"));
  EXPECT_EQ(WindowAt(), (engine::Vec2{0, -300}));

  // Step 2 waits for a pair, so the tap is ignored and the pair that follows leads to step 3.
  TutorialManager::Tap();
  TutorialManager::PairingTile();
  EXPECT_EQ(handed, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(parts.message->IsOpened()) << "an empty message closes the window at once";
  EXPECT_TRUE(parts.filter->node().ActiveSelf()) << "but the filter stays";
  // A step that hides the filter does so by its alpha alone and leaves the node active.
  EXPECT_FLOAT_EQ(parts.filter->GetColor().a, 0);

  TutorialManager::FinishItem();
  EXPECT_TRUE(parts.message->IsOpened());
  // Step 4 names no place for its window, so this is the default.
  EXPECT_EQ(WindowAt(), (engine::Vec2{0, 400})) << "a step's own place, by default";
  EXPECT_TRUE(parts.catcher->RaycastTarget());
}

TEST_F(Tutorial, AfterTheLastStepTheFilterFadesOverTheWindowsCloseAndTheBoardGetsTheEmptyStep) {
  ASSERT_TRUE(Start(3));
  TutorialManager::Tap();
  TutorialManager::PairingTile();
  TutorialManager::FinishItem();
  // An alpha set by hand shows that the fade starts from the current value and not from a
  // constant.
  parts.filter->SetAlpha(0.5f);
  TutorialManager::Tap();  // past the last step
  EXPECT_FALSE(parts.catcher->RaycastTarget()) << "the catcher must not stay over the board";
  // The board still has step 4 here; the empty step, noted as 0, is only handed over once the fade
  // is done.
  EXPECT_EQ(handed.back(), 4);
  float closeTime = parts.message->closeAnimTime;
  int frames = 0;
  std::vector<float> alphas;
  // Each alpha is noted before its frame runs, so the first one shows the state right after the
  // tap. The limit of 120 frames, two seconds, ends a fade that never finishes.
  while (!parts.tutorial->IsOver() && frames < 120) {
    alphas.push_back(parts.filter->GetColor().a);
    Frames(1);
    ++frames;
  }
  ASSERT_TRUE(parts.tutorial->IsOver());
  // The fade lasts as long as the window takes to close, to within two frames.
  EXPECT_NEAR(frames / 60.0, closeTime, 2.0 / 60);
  // Read backwards the values must be in rising order, so equal neighbours are allowed but no rise
  // in time is.
  EXPECT_TRUE(std::is_sorted(alphas.rbegin(), alphas.rend())) << "the alpha only falls";
  // The first value was noted before any frame ran, so the fade must have taken its first step
  // within the tap itself.
  EXPECT_LT(alphas.front(), 0.5f) << "it fades from the alpha the filter has";
  EXPECT_FALSE(parts.filter->node().ActiveSelf());
  EXPECT_EQ(handed.back(), 0);
  EXPECT_FALSE(parts.message->IsOpened());

  TutorialManager::Tap();
  TutorialManager::PairingTile();
  EXPECT_EQ(handed.back(), 0) << "an ended tutorial takes no more events";
}

// The entry counts as a tutorial, so Start returns true, yet the board is released within the same
// call, without a fade or a frame in between.
TEST_F(Tutorial, AnEntryWithoutStepsHandsTheEmptyStepAtOnce) {
  ASSERT_TRUE(Start(9));
  EXPECT_EQ(handed, std::vector<int>{0});
  EXPECT_FALSE(parts.filter->node().ActiveSelf());
  EXPECT_FALSE(parts.message->IsOpened());
}

TEST_F(Tutorial, EventsOfALaterSceneReachNoTutorialOfAnEarlierOne) {
  ASSERT_TRUE(Start(3));
  EXPECT_EQ(TutorialManager::instance(), parts.tutorial);
  // Loading another scene destroys the manager in the middle of its first step, with no chance to
  // finish, so the shared instance has to be cleared on the way out.
  engine::scenes::LoadNow("Other");
  EXPECT_EQ(TutorialManager::instance(), nullptr);
  TutorialManager::Tap();  // must not touch the destroyed controller
  TutorialManager::PairingTile();
}

TEST_F(Tutorial, HelpPagesTurnWithButtonsShownOnlyWhereThereIsAPageToTurnTo) {
  TutorialDialog& help = *parts.help;
  // No help has this id, so the call must leave the dialog closed and no help chosen.
  help.Open(7);
  EXPECT_EQ(help.CurrentHelp(), nullptr);
  EXPECT_FALSE(help.dialog->IsOpened());

  help.Open(14);
  EXPECT_TRUE(help.dialog->IsOpened());
  EXPECT_FALSE(help.buttonObject->ActiveSelf()) << "one page: no paging";
  EXPECT_TRUE(parts.pictures[0]->ActiveSelf());
  // Closed without an animation, so the next Open finds the dialog already shut and no frames are
  // needed in between.
  help.dialog->Close(Dialog::AnimType::None);

  help.Open(12);
  struct Page {
    bool left, right;
    const char* key;
  };
  // The first page has no left button and the last has no right one; only the middle page has
  // both.
  const Page pages[] = {{false, true, "help12_1"}, {true, true, "help12_2"}, {true, false, "help12_3"}};
  ASSERT_TRUE(help.buttonObject->ActiveSelf());
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(help.Page(), i);
    EXPECT_EQ(help.leftButtonObject->ActiveSelf(), pages[i].left);
    EXPECT_EQ(help.rightButtonObject->ActiveSelf(), pages[i].right);
    EXPECT_EQ(help.helpText->GetText(), Localization::GetText(pages[i].key));
    // The offset of 1 skips the picture of the other help. Exactly one of the three may be active,
    // so the page before must have been hidden.
    for (int p = 0; p < 3; ++p)
      EXPECT_EQ(parts.pictures[static_cast<std::size_t>(p + 1)]->ActiveSelf(), p == i);
    // The third click comes on the last page and has nowhere to go, so the page stays at 2, as
    // checked below.
    help.ClickRight();
  }
  EXPECT_EQ(help.Page(), 2) << "never past the last page";
  help.ClickLeft();
  EXPECT_EQ(help.Page(), 1);
}

}  // namespace
