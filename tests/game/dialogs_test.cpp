// The result and pause windows of the puzzle scene: the clear window's deposit and sequence, the
// continue offer's countdown and payment, the failure windows' retry, and the pause switches.
#include <memory>

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "game/clear_dialog.h"
#include "game/continue_dialog.h"
#include "game/failed_dialog.h"
#include "game/game_manager.h"
#include "game/pause_dialog.h"
#include "game_fixture.h"

namespace {

using engine::Node;
using gametest::Count;
using gametest::Frames;
using gametest::Played;

// Lengths in seconds of the two animations built below. The timing test adds up the same
// constants, so its expected time follows when they change.
constexpr float kEffectLength = 0.5f;
constexpr float kWindowLength = 0.25f;

// Makes a child whose animator has one state, a clip that scales from 0.8 to 1 over length
// seconds. This gives the dialog an animation with a known end to wait for.
engine::Animator& AddAnimator(Node& parent, const char* name, float length) {
  auto& animator = parent.AddChild(name).Add<engine::Animator>();
  engine::AnimationClip clip(name);
  clip.Track("", engine::Prop::Scale).Key(0, 0.8f).Key(length, 1);
  animator.AddState("Play", std::move(clip));
  return animator;
}

engine::Text& AddText(Node& parent, const char* name) { return parent.AddChild(name).Add<engine::Text>(); }

// Wires a ClearDialog by hand. The parts are assigned inside the build callback, so they are in
// place before the first frame, which Open() runs after loading the scene.
class ClearWindow : public gametest::SceneTest {
 protected:
  // Owned by the scene: set while the scene is built and gone once TearDown() shuts the scenes
  // down.
  ClearDialog* clear = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    Open([this](Node& canvas) {
      Dialog& dialog = gametest::AddDialog(canvas, "clearDialog");
      Node& window = *dialog.window;
      clear = &canvas.AddChild("clear").Add<ClearDialog>();
      clear->clearDialog = &dialog;
      clear->effectAnimator = &AddAnimator(window, "effect", kEffectLength);
      clear->dialogAnimator = &AddAnimator(window, "entrance", kWindowLength);
      clear->depositObj = &window.AddChild("deposit");
      clear->getDepositText = &AddText(*clear->depositObj, "gain");
      clear->depositText = &AddText(*clear->depositObj, "total");
      clear->depositMax1 = &window.AddChild("reachedCap");
      clear->depositMax2 = &window.AddChild("full");
      clear->depositMax2Text = &AddText(*clear->depositMax2, "cap");
      clear->nextButton = &window.AddChild("next").Add<engine::CanvasGroup>();
    });
  }
  // Frames until the next button is fully in; the seconds it took.
  double PlayThrough() {
    // The limit of 600 frames is ten seconds at 60 frames a second. A window that never finishes
    // then fails the check below instead of hanging the run.
    int frames = 0;
    while (!clear->IsShown() && frames < 600) {
      Frames(1);
      ++frames;
    }
    EXPECT_TRUE(clear->IsShown());
    return frames / 60.0;
  }
};

TEST_F(ClearWindow, HidesItsAnimatedPartsUntilItOpens) {
  // SetUp() has already run one frame, so this is how the dialog leaves its parts before any call
  // to Open().
  EXPECT_FALSE(clear->effectAnimator->node().ActiveSelf());
  EXPECT_FALSE(clear->dialogAnimator->node().ActiveSelf());
  EXPECT_FALSE(clear->nextButton->node().ActiveSelf());
}

TEST_F(ClearWindow, AFullDepositSkipsTheCountAndTheButtonFollowsTheTwoAnimations) {
  // The deposit is at its cap before the clear, so nothing can be added: the deposit panel stays
  // hidden, the "full" notice shows the cap, and no coin sound is played.
  UserData::SetDeposit(ClearDialog::kDepositMax);
  UserData::SetPuzzleProgress(0);
  bool home = false;
  clear->Open(9999, false, [&] { home = true; });
  EXPECT_EQ(clear->State(), ClearDialog::DepositState::AlreadyFull);
  EXPECT_FALSE(clear->depositObj->ActiveSelf());
  EXPECT_TRUE(clear->depositMax2->ActiveSelf());
  EXPECT_EQ(clear->depositMax2Text->GetText(), "400");
  double seconds = PlayThrough();
  // The effect, the window's entrance and the button's fade run one after another: 0.5 + 0.25 +
  // the fade time. Five frames, about 0.08 seconds, are allowed on top because the time is counted
  // in whole frames.
  EXPECT_NEAR(seconds, kEffectLength + kWindowLength + ClearDialog::kNextFadeTime, 5.0 / 60);
  EXPECT_EQ(Count(Played(), "coin"), 0);
  EXPECT_EQ(UserData::Deposit(), ClearDialog::kDepositMax);
  EXPECT_FLOAT_EQ(clear->nextButton->Alpha(), 1);
  clear->ClickNext();
  EXPECT_TRUE(home);
}

TEST_F(ClearWindow, AStageWithoutARecordAddsNothingButStillCountsAndRaisesTheProgress) {
  UserData::SetDeposit(120);
  UserData::SetPuzzleProgress(9000);
  // Stage 9999 has no record to take a deposit from, so the gain is 0 and the total stays at 120.
  // The state is still Normal, so the count runs with its one coin sound, and the progress rises
  // from 9000 to 9999.
  clear->Open(9999, false, nullptr);
  EXPECT_EQ(clear->GetDeposit(), 0);
  EXPECT_EQ(clear->State(), ClearDialog::DepositState::Normal);
  EXPECT_EQ(UserData::PuzzleProgress(), 9999);
  PlayThrough();
  EXPECT_EQ(Count(Played(), "coin"), 1);
  EXPECT_EQ(clear->depositText->GetText(), "120");
  EXPECT_EQ(clear->getDepositText->GetText(), "0");
  clear->ClickNext();  // without an action: nothing
}

TEST_F(ClearWindow, AReplayOrADeveloperClearLeavesTheProgressAlone) {
  struct Case {
    int progress, stage;
    bool debug;
    int after;
  };
  // The progress moves only for a stage above it that was not a developer play: 12 and 30 leave it
  // at 30, and 31 raises it to 31 unless debug is set. One dialog is opened four times in a row,
  // so Open() has to work on a window that is already open.
  for (Case c :
       {Case{30, 12, false, 30}, Case{30, 30, false, 30}, Case{30, 31, true, 30}, Case{30, 31, false, 31}}) {
    UserData::SetPuzzleProgress(c.progress);
    clear->Open(c.stage, c.debug, nullptr);
    EXPECT_EQ(UserData::PuzzleProgress(), c.after) << c.stage << (c.debug ? " debug" : "");
  }
}

// Wires a ContinueDialog by hand and counts in failures how often its time-out action runs, so a
// test can tell one failure from a repeated one.
class ContinueOffer : public gametest::SceneTest {
 protected:
  ContinueDialog* offer = nullptr;
  int failures = 0;
  void SetUp() override {
    SceneTest::SetUp();
    Open([this](Node& canvas) {
      Dialog& dialog = gametest::AddDialog(canvas, "continueDialog");
      Node& window = *dialog.window;
      offer = &canvas.AddChild("continue").Add<ContinueDialog>();
      offer->continueDialog = &dialog;
      offer->timeText = &AddText(window, "time");
      offer->timeImage = &window.AddChild("ring").Add<engine::Image>();
      offer->shuffleButton = &window.AddChild("shuffle").Add<engine::Button>();
      offer->shuffleText = &AddText(offer->shuffleButton->node(), "price");
      offer->coinObject = &window.AddChild("coin");
      offer->failedObject = &window.AddChild("failed");
    });
  }
  // Opens the offer with its shuffle button usable, which is the first argument, and at a price of
  // 120. held is the number of shuffles the player owns, and pay is the task that Continue() waits
  // for.
  void OpenWith(int held, ContinueDialog::ShuffleFunc pay = nullptr) {
    offer->Open(true, held, 120, std::move(pay), [this] { ++failures; });
  }
};

TEST_F(ContinueOffer, CountsTenSecondsDownFromTenToOneAndThenFailsOnce) {
  OpenWith(0);
  EXPECT_EQ(offer->timeText->GetText(), "10");
  EXPECT_EQ(Count(Played(), "countdown"), 1) << "once on opening";
  // Only changes of the text are recorded, so the comparison below also shows that no number was
  // skipped or came back.
  std::vector<std::string> shown{"10"};
  int frames = 0;
  // The limit of 700 frames lies above the 600 expected, so an offer that never ends fails the
  // checks rather than looping forever.
  while (failures == 0 && frames < 700) {
    Frames(1);
    ++frames;
    if (offer->timeText->GetText() != shown.back()) shown.push_back(offer->timeText->GetText());
  }
  EXPECT_EQ(shown, (std::vector<std::string>{"10", "9", "8", "7", "6", "5", "4", "3", "2", "1"}));
  // The earlier Played() call took the opening sound off the list. That leaves nine, one for each
  // number from 9 down to 1.
  EXPECT_EQ(Count(Played(), "countdown"), 9) << "once a second after that";
  // Ten seconds at 60 frames a second make 600. One frame either way is allowed because the steps
  // of 1/60 are not exact in floating point.
  EXPECT_NEAR(frames, 600, 1) << "the time-out comes in the frame that reaches zero";
  EXPECT_EQ(failures, 1);
  EXPECT_FALSE(offer->continueDialog->IsOpened());
  Frames(30);
  EXPECT_EQ(failures, 1);
}

TEST_F(ContinueOffer, PaysWithAHeldShuffleOrShowsThePriceWithTheCoin) {
  // With shuffles in hand the button shows how many and hides the coin; with none it shows the
  // coin and the price. The window is reopened without being closed, so each Open() has to set all
  // of these parts again.
  OpenWith(2);
  EXPECT_FALSE(offer->coinObject->ActiveSelf());
  EXPECT_EQ(offer->shuffleText->GetText(), "2");
  EXPECT_FALSE(offer->failedObject->ActiveSelf());
  EXPECT_TRUE(offer->shuffleButton->Interactable());
  OpenWith(0);
  EXPECT_TRUE(offer->coinObject->ActiveSelf());
  EXPECT_EQ(offer->shuffleText->GetText(), "120");
  // With the first argument false, the button cannot be used and the failure notice shows instead.
  offer->Open(false, 0, 120, nullptr, nullptr);
  EXPECT_FALSE(offer->shuffleButton->Interactable());
  EXPECT_TRUE(offer->failedObject->ActiveSelf());
}

TEST_F(ContinueOffer, ACoinShortageHoldsTheCountWhileTheShopIsOpenAndResumesIt) {
  // Lets the test decide when the payment ends: the task waits until Set() gives it an answer, so
  // Continue() stays pending over as many frames as the test runs.
  engine::Completion<bool> shop;
  int asked = 0;
  OpenWith(0, [&]() -> engine::Task<bool> {
    ++asked;
    return shop.Wait();
  });
  // Two of the ten seconds pass first, so a count that started afresh later on could be told from
  // one that went on.
  Frames(120);
  float left = offer->SecondsLeft();
  offer->Continue();
  offer->Continue();  // a second tap while the first is being paid for
  EXPECT_EQ(asked, 1);
  Frames(900);  // longer than the offer: it must not run out
  EXPECT_EQ(failures, 0);
  EXPECT_FLOAT_EQ(offer->SecondsLeft(), left);
  // The answer false means nothing was paid. The offer has to stay open and go on from the time
  // that was left.
  shop.Set(false);
  Frames(1);
  EXPECT_TRUE(offer->IsCountingDown());
  EXPECT_TRUE(offer->continueDialog->IsOpened());
  Frames(2);
  EXPECT_LT(offer->SecondsLeft(), left);
  // Only a few frames have passed since the count resumed, roughly 0.05 seconds, so a loss of 0.1
  // or more would mean that the wait had been counted too.
  EXPECT_GT(offer->SecondsLeft(), left - 0.1f);
}

TEST_F(ContinueOffer, APaidShuffleClosesTheOfferWithoutAFailure) {
  // This payment succeeds without waiting, so one frame after Continue() is enough for the window
  // to close.
  OpenWith(1, []() -> engine::Task<bool> { co_return true; });
  Frames(30);
  offer->Continue();
  Frames(1);
  EXPECT_FALSE(offer->continueDialog->IsOpened());
  EXPECT_FALSE(offer->IsCountingDown());
  // Longer than the whole offer, so a countdown still running behind the closed window would show
  // up as a failure.
  Frames(700);
  EXPECT_EQ(failures, 0);
}

class FailureWindows : public gametest::SceneTest {
 protected:
  FailedDialog* failed = nullptr;
  int lifeDialogs = 0;
  void SetUp() override {
    SceneTest::SetUp();
    // The retry loads a scene by this name. A single node is enough, because the test only looks
    // at which scene is active.
    engine::scenes::Register("Game", [](engine::Scene& scene) { scene.root().AddChild("again"); });
    Open([this](Node& canvas) {
      failed = &canvas.AddChild("failed").Add<FailedDialog>();
      failed->shuffleImpossibleDialog = &gametest::AddDialog(canvas, "impossible");
      failed->failedDialog = &gametest::AddDialog(canvas, "failedDialog");
      failed->openLifeDialog = [this] { ++lifeDialogs; };
    });
  }
};

TEST_F(FailureWindows, TheImpossibleNoticeLeadsOnToTheFailureWindowAndHome) {
  int home = 0;
  // The home action is handed to the first window but used by the second: ClickEnd() passes it on,
  // and ClickReturnHome() runs it. The failure sound belongs to the second window only.
  failed->OpenImpossible([&] { ++home; });
  EXPECT_TRUE(failed->shuffleImpossibleDialog->IsOpened());
  EXPECT_EQ(Count(Played(), "failure"), 0);
  failed->ClickEnd();
  EXPECT_FALSE(failed->shuffleImpossibleDialog->IsOpened());
  EXPECT_TRUE(failed->failedDialog->IsOpened());
  EXPECT_EQ(Count(Played(), "failure"), 1);
  failed->ClickReturnHome();
  EXPECT_EQ(home, 1);
}

TEST_F(FailureWindows, ARetryNeedsALifeLeftEvenForAPlayThatTookNone) {
  // useLife is static, so it carries over from one scene to the next. Even with it off, the retry
  // asks for a life, and the flag must come through the reload unchanged.
  GameManager::useLife = false;
  UserData::SetLife(0);
  UserData::SetLifeDateTime(UtcTime::Now());
  failed->OpenFailed(nullptr);
  EXPECT_EQ(Count(Played(), "failure"), 1);
  failed->ClickRery();
  EXPECT_EQ(lifeDialogs, 1);
  // A scene change takes effect on a later frame, so a few are run before the name is read. Still
  // "Test" means that no load was asked for.
  Frames(2);
  EXPECT_EQ(engine::scenes::ActiveName(), "Test");

  UserData::SetLife(1);
  failed->ClickRery();
  Frames(2);
  EXPECT_EQ(engine::scenes::ActiveName(), "Game") << "the stage starts again";
  EXPECT_FALSE(GameManager::useLife) << "with the parameters it had";
}

class PauseMenu : public gametest::SceneTest {
 protected:
  PauseDialog* pause = nullptr;
  void SetUp() override {
    SceneTest::SetUp();
    Open([this](Node& canvas) {
      pause = &canvas.AddChild("pause").Add<PauseDialog>();
      pause->pauseDialog = &gametest::AddDialog(canvas, "pauseDialog");
      pause->lifeLosCheckDialog = &gametest::AddDialog(canvas, "lifeLosCheck");
      Node& window = *pause->pauseDialog->window;
      pause->bgmOnObject = &window.AddChild("bgmOn");
      pause->bgmOffObject = &window.AddChild("bgmOff");
      pause->seOnObject = &window.AddChild("seOn");
      pause->seOffObject = &window.AddChild("seOff");
    });
  }
};

TEST_F(PauseMenu, SwitchesShowAndFlipTheStoredMutesAndAConfirmedQuitRunsTheEndAction) {
  // The two switches start in opposite states, so a mix-up between music and effects would show in
  // the checks.
  SoundManager::Mute::SetBgm(true);
  SoundManager::Mute::SetSe(false);
  pause->Open();
  EXPECT_TRUE(pause->pauseDialog->IsOpened());
  EXPECT_TRUE(pause->bgmOffObject->ActiveSelf());
  EXPECT_FALSE(pause->bgmOnObject->ActiveSelf());
  EXPECT_TRUE(pause->seOnObject->ActiveSelf());
  pause->TapBGMToggle();
  pause->TapSEToggle();
  EXPECT_FALSE(SoundManager::Mute::Bgm());
  EXPECT_TRUE(SoundManager::Mute::Se());
  EXPECT_TRUE(pause->bgmOnObject->ActiveSelf());
  EXPECT_TRUE(pause->seOffObject->ActiveSelf());
  // The mute is a stored setting that outlives the scene, so it is put back for the tests that
  // follow.
  SoundManager::Mute::SetSe(false);

  int ends = 0;
  // The end action is only kept here. GameEndButton() opens the question, and the action runs once
  // ClickDesicionEnd() confirms it.
  pause->Initialize([&] { ++ends; });
  pause->GameEndButton();
  EXPECT_TRUE(pause->lifeLosCheckDialog->IsOpened());
  EXPECT_EQ(ends, 0);
  pause->ClickDesicionEnd();
  EXPECT_EQ(ends, 1);
}

}  // namespace
