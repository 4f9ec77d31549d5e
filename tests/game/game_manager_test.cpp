// The puzzle scene's road of one play, on the real scene: what the start takes, what each ending
// gives back, reports and opens, and that a play ends on one road only.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/scene.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"
#include "game/clear_dialog.h"
#include "game/continue_dialog.h"
#include "game/failed_dialog.h"
#include "game/game_manager.h"
#include "game/pause_dialog.h"
#include "game/tutorial_manager.h"
#include "puzzle/board/puzzle_manager.h"
#include "scenes/game/game_screens.h"
#include "server/controllers/user_controller.h"
#include "server/fake_server.h"
#include "server/network/url.h"
#include "shop/sections/shop_manager.h"
#include "support/frames.h"
#include "support/log_lines.h"
#include "support/test_env.h"

namespace {

using Form = std::map<std::string, std::string>;

// Runs the real puzzle scene against a fake server, whose recorded requests show what a play has
// reported. Each test starts with full lives and with no deposit and no progress; log lines of
// level Error are collected in errors.
class Play : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds");
    // Set before a scene is loaded, so the play's requests reach the fake server. TearDown()
    // clears it again because the server ends with the fixture.
    Url::SetMain(server.Base());
    engine::scenes::Register(kGameScene, scenes::game::BuildGame);
    engine::scenes::Register("Home", [](engine::Scene&) {});
    logId_ = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Error) errors.emplace_back(line);
    });
    UserData::SetLife(UserData::LifeMax);
    UserData::SetLifeDateTime(UtcTime::Now());
    UserData::SetDeposit(0);
    UserData::SetPuzzleProgress(0);
  }
  void TearDown() override {
    // The listener writes to a member of this fixture, so it has to go before the fixture does.
    // Going first also keeps lines logged during the shutdown out of errors.
    engine::log::RemoveListener(logId_);
    engine::scenes::Shutdown();
    Url::SetMain("");
  }

  // Loads the scene for the stage and runs it until play has begun (or it went home).
  void Begin(int stage, bool useLife = true, bool debug = false) {
    // The scene takes its parameters from these static members, so they have to be set before it
    // is loaded.
    GameManager::stageId = stage;
    GameManager::useLife = useLife;
    GameManager::isDebug = debug;
    engine::scenes::LoadNow(kGameScene);
    game = engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>();
    // Going home also ends the wait, because a stage without a record never starts a play.
    ASSERT_TRUE(testenv::FramesUntil([&] { return Home() || game->IsStarted(); }));
  }
  static bool Home() { return engine::scenes::ActiveName() == "Home"; }

  // The stage reports sent so far, and the coin histories.
  std::vector<Form> Sent(const std::string& function) {
    std::vector<Form> forms;
    // Requests are matched by the end of their path, whatever stands before it. The slash in front
    // keeps a longer name with the same ending from matching.
    for (const auto& hit : server.Hits())
      if (hit.path.ends_with("/" + function)) {
        Form form;
        for (auto& [k, v] : testserver::FormOf(hit.body)) form[k] = v;
        forms.push_back(form);
      }
    return forms;
  }
  std::vector<Form> Reports(std::size_t expected) {
    // Running out of time is not a failure here; it shows in the size of the list, which the
    // caller checks. The extra frames are what let a test claim exactly one report instead of at
    // least one.
    testenv::FramesUntil([&] { return Sent("FinishStage").size() >= expected; }, std::chrono::seconds(5));
    for (int i = 0; i < 10; ++i) testenv::Frame();  // anything more would have come by now
    return Sent("FinishStage");
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) testenv::Frame();
  }

  testserver::FakeServer server;
  // Owned by the active scene. After another scene load it has to be looked up again.
  GameManager* game = nullptr;
  std::vector<std::string> errors;

 private:
  int logId_ = 0;
};

// A plain stage early in the game: no tutorial, no help, no interstitial.
constexpr int kPlainStage = 4 + 2;

TEST_F(Play, TheLifeIsTakenWhenPlayBeginsAndAClearGivesItBackAndReports) {
  // Does the steps of Begin() by hand, because the lives have to be read before play has begun and
  // Begin() returns only afterwards.
  GameManager::stageId = kPlainStage;
  GameManager::useLife = true;
  GameManager::isDebug = false;
  engine::scenes::LoadNow(kGameScene);
  game = engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>();
  Frames(30);
  EXPECT_EQ(UserData::GetLife(), 5) << "not while the banner plays";
  ASSERT_TRUE(testenv::FramesUntil([&] { return game->IsStarted(); }));
  EXPECT_FALSE(game->IsTutorial());
  EXPECT_EQ(UserData::GetLife(), 4);

  // The clock is 95 seconds ahead only during StageClear(), so the play time has to be taken
  // inside that call. The report then holds 95 plus the few seconds the play really ran, which the
  // range from 95 to 99 allows for.
  engine::clock::AddOffset(std::chrono::seconds(95));
  game->StageClear(kPlainStage);
  engine::clock::SetOffset(std::chrono::seconds(0));
  EXPECT_EQ(UserData::GetLife(), 5);
  EXPECT_TRUE(game->clearDialog->clearDialog->IsOpened()) << "no interstitial this early: at once";
  EXPECT_FALSE(LoadingEffect::IsLoading());
  EXPECT_EQ(UserData::PuzzleProgress(), kPlainStage);
  EXPECT_EQ(UserData::Deposit(), MstData::GetStage(kPlainStage)->Deposit);

  auto reports = Reports(1);
  ASSERT_EQ(reports.size(), 1u);
  Form& r = reports[0];
  EXPECT_EQ(r["stage_id"], std::to_string(kPlainStage));
  EXPECT_EQ(r["result"], "0");
  EXPECT_GE(std::stoi(r["time"]), 95);
  EXPECT_LT(std::stoi(r["time"]), 100) << "whole seconds since the board was ready";
  EXPECT_EQ(r["continue_num"], "0");
  EXPECT_EQ(r["bomb"], "0");
  EXPECT_FALSE(r["save_data"].empty());
  EXPECT_EQ(Sent("InsertHistory").size(), 0u) << "no coins were spent";
  EXPECT_TRUE(errors.empty());
}

TEST_F(Play, ATutorialStageTakesNoLifeAndItsClearAdvancesTheTutorialInstead) {
  UserData::SetTutorialCategory(0);
  UserData::SetTutorialId(3);
  // The clear moves the tutorial from category 0, id 3 to category 1, id 1. The lives read 5
  // before and after: none was taken, so none is given back.
  Begin(1);
  EXPECT_TRUE(game->IsTutorial());
  EXPECT_EQ(UserData::GetLife(), 5);
  game->StageClear(1);
  EXPECT_EQ(UserData::TutorialCategory(), 1);
  EXPECT_EQ(UserData::TutorialId(), 1);
  EXPECT_EQ(UserData::GetLife(), 5);
}

TEST_F(Play, ADeveloperPlayLeavesLivesTutorialAndProgressButStillReportsAndFillsTheDeposit) {
  UserData::SetTutorialCategory(0);
  GameManager::StartDebug(1);  // no overlay here: loads at the end of the frame
  Frames(1);
  game = engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>();
  ASSERT_TRUE(testenv::FramesUntil([&] { return game->IsStarted(); }));
  // StartDebug() has switched the life off itself. The clear then fills the deposit and sends its
  // report, while lives, tutorial and progress stay as they were.
  EXPECT_FALSE(GameManager::useLife);
  game->StageClear(1);
  EXPECT_EQ(UserData::GetLife(), 5);
  EXPECT_EQ(UserData::TutorialCategory(), 0);
  EXPECT_EQ(UserData::PuzzleProgress(), 0);
  EXPECT_EQ(UserData::Deposit(), MstData::GetStage(1)->Deposit);
  EXPECT_EQ(Reports(1).size(), 1u);
}

TEST_F(Play, APlayOnUnlimitedLivesTakesNoneAndGivesNoneBack) {
  // Starts below the maximum, so that a life wrongly given back would show as 4 and one wrongly
  // taken as 2.
  UserData::SetLife(3);
  Begin(kPlainStage, false);
  EXPECT_EQ(UserData::GetLife(), 3);
  game->StageClear(kPlainStage);
  EXPECT_EQ(UserData::GetLife(), 3);
}

TEST_F(Play, AQuitReportsTwoAndGoesHomeWithoutTheLife) {
  Begin(kPlainStage);
  // The player's way out: open the pause window, ask to end, confirm. Only the last step ends the
  // play.
  game->pauseDialog->Open();
  game->pauseDialog->GameEndButton();
  game->pauseDialog->ClickDesicionEnd();
  auto reports = Reports(1);
  ASSERT_EQ(reports.size(), 1u);
  // The result tells the endings apart: 0 for a clear, 1 for a failure, 2 for a quit.
  EXPECT_EQ(reports[0]["result"], "2");
  ASSERT_TRUE(testenv::FramesUntil(Home));
  EXPECT_EQ(UserData::GetLife(), 4);
}

TEST_F(Play, AStuckBoardThatNoShuffleCanSaveFailsAtOnce) {
  Begin(kPlainStage);
  // With false, no shuffle can help, so the offer is skipped and the notice opens at once. The
  // failure window follows when the notice is closed, yet only one report is sent for the two.
  game->Continue(false, 90);
  EXPECT_TRUE(game->failedDialog->shuffleImpossibleDialog->IsOpened());
  EXPECT_FALSE(game->continueDialog->continueDialog->IsOpened());
  game->failedDialog->ClickEnd();
  EXPECT_TRUE(game->failedDialog->failedDialog->IsOpened());
  auto reports = Reports(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["result"], "1");
  game->failedDialog->ClickReturnHome();
  ASSERT_TRUE(testenv::FramesUntil(Home));
}

TEST_F(Play, TheOfferRunningOutFailsThePlayAndARetryStartsItAgain) {
  Begin(kPlainStage);
  // Shuffles are in hand but never used: nobody answers the offer, so its time runs out and the
  // play fails by itself.
  UserData::SetShuffle(2);
  game->Continue(true, 120);
  EXPECT_TRUE(game->continueDialog->continueDialog->IsOpened());
  EXPECT_EQ(Sent("FinishStage").size(), 0u) << "an offer is not an ending";
  ASSERT_TRUE(testenv::FramesUntil([&] { return game->failedDialog->failedDialog->IsOpened(); }));
  EXPECT_EQ(Reports(1)[0]["result"], "1");
  // The new play's manager may take the old one's address: the old one's end is what tells them apart.
  engine::Ref<GameManager> failed(game);
  game->failedDialog->ClickRery();
  // Two things have to be true: the old manager is gone, which empties the reference, and the new
  // scene has a manager. The node is tested first because the lookup may find none while the
  // scenes change.
  ASSERT_TRUE(testenv::FramesUntil([&] {
    auto* node = engine::scenes::Active()->root().Find("GameManager");
    return !failed && node && node->Get<GameManager>();
  }));
  game = engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>();
  ASSERT_TRUE(testenv::FramesUntil([&] { return game->IsStarted(); }));
  // Two lives are gone, 5 - 1 - 1 = 3: the failed play did not give its life back, and the retry
  // took another.
  EXPECT_EQ(UserData::GetLife(), 3) << "a new play with its own life";
}

TEST_F(Play, APlayEndsOnOneRoadWhateverComesAfter) {
  Begin(kPlainStage);
  // The clear comes first and closes the other roads. The failure, the second clear and the quit
  // after it must send no report, open no window and return no further life.
  game->StageClear(kPlainStage);
  game->Continue(false, 90);
  game->StageClear(kPlainStage);
  game->pauseDialog->ClickDesicionEnd();
  auto reports = Reports(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0]["result"], "0");
  EXPECT_FALSE(game->failedDialog->shuffleImpossibleDialog->IsOpened());
  EXPECT_EQ(UserData::GetLife(), 5) << "the life came back once";
}

TEST_F(Play, CoinsSpentOnItemsFollowTheReportAsOneHistoryEntry) {
  // With coins but no bomb in hand, ClickBomb() has to buy one. It costs 90, so the history entry
  // ends in the change, -90, and the coins left, 1000 - 90 = 910.
  UserData::SetCoin(1000);
  UserData::SetBomb(0);
  Begin(kPlainStage);
  game->puzzleManager->ClickBomb();
  // The bomb's effect on the board runs over several frames, so the play is ended only once the
  // board has come to rest.
  ASSERT_TRUE(testenv::FramesUntil([&] { return !game->puzzleManager->Busy(); }));
  game->Continue(false, 90);
  ASSERT_EQ(Reports(1)[0]["bomb"], "1");
  // The history entry is sent after the report, so having the report does not mean that the entry
  // has arrived; it needs a wait of its own.
  ASSERT_TRUE(testenv::FramesUntil([&] { return !Sent("InsertHistory").empty(); }));
  EXPECT_EQ(Sent("InsertHistory")[0]["coin_hst"], "6_-90_910");
}

// A stage report the server refuses is dropped without a word; the coins spent still reach the
// history's queue, also when no server address is set at all.
TEST_F(Play, AFailedReportIsDroppedQuietlyAndTheCoinsSpentWaitInTheHistoryQueue) {
  for (bool addressless : {false, true}) {
    SCOPED_TRACE(addressless ? "no server address" : "a refusing server");
    testenv::LogLines log;
    UserData::SetCoin(1000);
    UserData::SetBomb(0);
    // An entry already in the queue shows that the new one is added behind a comma and does not
    // replace it.
    Orbelle::Controllers::UserController::SetFailedCoinHst("3_15_100");
    // Both requests are refused, but with different results: the report is given up, while the
    // coin entry stays in the queue.
    server.Answer("/Android/Puzzle/FinishStage", {.status = 500});
    server.Answer("/Android/User/InsertHistory", {.status = 500});
    Begin(kPlainStage);
    game->puzzleManager->ClickBomb();
    ASSERT_TRUE(testenv::FramesUntil([&] { return !game->puzzleManager->Busy(); }));
    // The address is taken away only now, so the scene has started and the bomb was bought under
    // the same conditions in both rounds.
    if (addressless) Url::SetMain("");
    // The server keeps its record across both rounds, so the count is compared with the one
    // before: one more from the refusing server, none without an address.
    std::size_t reportsBefore = Sent("FinishStage").size();
    game->Continue(false, 90);
    ASSERT_TRUE(testenv::FramesUntil(
        [] { return Orbelle::Controllers::UserController::FailedCoinHst() == "3_15_100,6_-90_910"; }));
    Frames(30);
    EXPECT_EQ(Sent("FinishStage").size(), reportsBefore + (addressless ? 0 : 1));
    EXPECT_FALSE(log.Mentions("FinishStage")) << "a dropped report is not logged";
    EXPECT_FALSE(log.Mentions("save_data"));
    // Ends this round's play, then registers both scenes again and restores the address, so the
    // second round starts from the same state as the first.
    engine::scenes::Shutdown();
    engine::scenes::Register(kGameScene, scenes::game::BuildGame);
    engine::scenes::Register("Home", [](engine::Scene&) {});
    Url::SetMain(server.Base());
  }
}

TEST_F(Play, AStageWithoutARecordGoesHomeWithoutTakingALife) {
  // One past the last stage has no record. The scene logs a single error and goes home before a
  // life is taken, and no report is sent because no play took place.
  Begin(MstData::GetLastStage().Id + 1);
  EXPECT_TRUE(Home());
  EXPECT_EQ(UserData::GetLife(), 5);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_EQ(Sent("FinishStage").size(), 0u);
}

TEST_F(Play, LeavingATutorialUnfinishedLetsNoLaterBoardReachIt) {
  Begin(1);
  ASSERT_NE(Orbelle::Game::TutorialManager::instance(), nullptr);
  // Stage 1 starts with a tutorial, and quitting leaves it halfway through. instance() is shared
  // by all scenes, so it has to be null again once the scene is gone, or the next board would find
  // the old tutorial.
  game->pauseDialog->ClickDesicionEnd();
  ASSERT_TRUE(testenv::FramesUntil(Home));
  EXPECT_EQ(Orbelle::Game::TutorialManager::instance(), nullptr);
  Begin(kPlainStage);
  EXPECT_EQ(Orbelle::Game::TutorialManager::instance(), nullptr);
  EXPECT_FALSE(game->IsTutorial());
}

}  // namespace

namespace {

TEST_F(Play, AContinueShortOfCoinsShowsTheShopAndTheOfferCountsOnWhenItCloses) {
  // Ten coins and no shuffle cannot pay for the continue, so Continue() opens the shop and the
  // offer waits for it.
  UserData::SetCoin(10);
  UserData::SetShuffle(0);
  Begin(kPlainStage);
  game->Continue(true, 90);
  Frames(60);
  // Read after the offer has run for a while and compared after many frames with the shop open;
  // the two values have to be equal.
  float left = game->continueDialog->SecondsLeft();
  game->continueDialog->Continue();
  auto* shop = ShopManager::instance();
  ASSERT_NE(shop, nullptr);
  ASSERT_TRUE(testenv::FramesUntil([&] { return shop->IsOpen(); }));
  Frames(700);
  EXPECT_FLOAT_EQ(game->continueDialog->SecondsLeft(), left) << "the offer waits while the shop is open";
  EXPECT_EQ(UserData::Coin(), 10);
  shop->Close();
  ASSERT_TRUE(testenv::FramesUntil([&] { return game->continueDialog->IsCountingDown(); }));
  EXPECT_TRUE(game->continueDialog->continueDialog->IsOpened());
  // Closing the shop without buying is not a continue: the offer is open and counting again, and
  // the play's record still shows none used.
  EXPECT_EQ(game->puzzleManager->HistoryData().continueNum, 0);
}

TEST_F(Play, ARetryWithoutLivesStaysOnTheStage) {
  // The play takes the only life, so the retry finds none left.
  UserData::SetLife(1);
  Begin(kPlainStage);
  EXPECT_EQ(UserData::GetLife(), 0);
  game->Continue(false, 90);
  game->failedDialog->ClickEnd();
  game->failedDialog->ClickRery();
  Frames(60);
  // The name alone would also match after a restart, since a retry loads this same scene. The
  // manager is therefore compared as well.
  EXPECT_EQ(engine::scenes::ActiveName(), kGameScene);
  EXPECT_EQ(engine::scenes::Active()->root().Find("GameManager")->Get<GameManager>(), game)
      << "the same play: its lives dialog offers a life";
}

}  // namespace
