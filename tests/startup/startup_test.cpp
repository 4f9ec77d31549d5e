/*
 * Boots the game against a real local server or a scripted FakeServer and checks where start-up
 * ends: the active scene, the stored user data, the requests the server saw and the lines logged.
 * A typical case first sets the user data and the server's answers, then calls Boot with the
 * server's address and inspects the result. Cases that repeat a whole boot call Shutdown and then
 * RegisterAll in between, so that the next boot starts without the previous scenes. User data
 * outlives that pair of calls: some cases rely on it, others set it again by hand.
 */
#include <gtest/gtest.h>

#include "ads/ad_interstitial.h"
#include "ads/ad_manager.h"
#include "ads/ad_video.h"
#include "data/user/user_data.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "home/update_dialog.h"
#include "local_server/local_server.h"
#include "platform/preference_store.h"
#include "server/general/server_config.h"
#include "shop/purchase_manager.h"
#include "startup_fixture.h"

namespace {

using namespace startuptest;
using namespace std::chrono_literals;

// Builds the row the update check reads: int1 is the forced flag, string1 the version, string2 the
// Japanese and string3 the English message. With both messages left empty the prompt shows
// UpdateDialog::DefaultMessage().
GeneralDto Release(std::string version, bool forced, std::string japanese = "", std::string english = "") {
  GeneralDto row;
  row.id = 1;
  row.int1 = forced ? 1 : 0;
  row.string1 = std::move(version);
  row.string2 = std::move(japanese);
  row.string3 = std::move(english);
  return row;
}

// A player who has played before: an id, some coins and some progress.
void LaterPlayer() {
  UserData::SetGenerateId("known");
  UserData::SetCoin(77);
  // The stored progress makes the boot end in Home instead of stage 1. The failure cases compare
  // against these exact values, 77 coins and progress 3, to show that nothing was overwritten.
  UserData::SetPuzzleProgress(3);
}

TEST_F(StartUp, AFirstRunRegistersAndALaterRunLogsInWithTheLocalServer) {
  std::string why;
  // One server instance serves both boots, so the id registered by the first is known when the
  // second logs in.
  auto server = local_server::LocalServer::Start(
      {.dataDir = testenv::DataDir() + "/server", .contentFile = testenv::AssetsDir() + "/data/server.json"},
      why);
  ASSERT_TRUE(server) << why;

  ASSERT_TRUE(Boot(server->BaseAddress()));
  EXPECT_EQ(engine::scenes::ActiveName(), "Game") << "a first run plays stage 1";
  EXPECT_FALSE(UserData::GenerateId().empty());
  EXPECT_FALSE(UserData::PublicId().empty());
  EXPECT_FALSE(log.Mentions(UserData::GenerateId())) << "no line shows the private id whole";
  EXPECT_TRUE(log.Has("Analytics: user id " + engine::log::Secret(UserData::GenerateId())));
  EXPECT_TRUE(log.Has("referrerData:", engine::LogLevel::Info));
  EXPECT_TRUE(log.Has("Adapter: HouseAds is initialized.", engine::LogLevel::Info));
  EXPECT_TRUE(log.Has("Analytics: event login", engine::LogLevel::Info));
  EXPECT_TRUE(log.Has("【アプリ情報】 最新版", engine::LogLevel::Info));
  ASSERT_TRUE(MainManager::Ad());
  EXPECT_EQ(MainManager::Ad()->AdInfoMpoes().ver, 1) << "the server's table";
  // A fatal check, because back() on an empty container is undefined.
  ASSERT_GE(PurchaseManager::shops().size(), 4u);
  EXPECT_EQ(PurchaseManager::shops().back().id, 16) << "the built-in entries come last";
  EXPECT_GT(PurchaseManager::shops().size(), 4u) << "the server's entries come first";
  EXPECT_FALSE(PurchaseManager::productList().empty());
  ASSERT_TRUE(AdInterstitial::instance());
  EXPECT_TRUE(AdInterstitial::instance()->adClient()) << "the players preload";
  ASSERT_TRUE(AdVideo::instance());
  EXPECT_TRUE(AdVideo::instance()->adClient());

  // The next run: the stored id logs in, the player's progress opens Home.
  std::string id = UserData::GenerateId();
  UserData::SetPuzzleProgress(4);
  engine::scenes::Shutdown();
  scenes::RegisterAll();
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(Boot(server->BaseAddress()));
  // Measured in real time, so a login that sat out a time-out would show here.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
  EXPECT_EQ(engine::scenes::ActiveName(), "Home");
  EXPECT_EQ(UserData::GenerateId(), id);
  EXPECT_EQ(UserData::PuzzleProgress(), 4) << "nothing to restore";
}

TEST_F(StartUp, ALoginWithSaveDataRestoresItBeforeTheRestoreIsReported) {
  FakeServer server;
  Orbelle::Api::ServerShared::User::UserMpo user;
  user.generate_id = "known";
  // save_data is optional: emplace makes the answer carry one, which is what the restore depends
  // on.
  user.save_data.emplace();
  user.save_data->data_ver = 1;
  user.save_data->coin = 321;
  user.save_data->puzzle_progress = 9;
  user.save_data->life = 5;
  server.AnswerRecord("User/Login", user);
  // Stores 77 coins and progress 3 before the boot, so the 321 and 9 found afterwards must come
  // from the login answer.
  LaterPlayer();
  ASSERT_TRUE(Boot(server.Url()));
  EXPECT_EQ(engine::scenes::ActiveName(), "Home");
  EXPECT_EQ(UserData::Coin(), 321);
  EXPECT_EQ(UserData::PuzzleProgress(), 9);
  ASSERT_EQ(server.Count("User/FinishRestore"), 1);
  EXPECT_LT(server.Index("User/Login"), server.Index("User/FinishRestore"));
  EXPECT_TRUE(log.Has("Analytics: event login", engine::LogLevel::Info));
  // A stored id leads to a login, so no registration may be sent as well.
  EXPECT_EQ(server.Count("User/Register"), 0);
}

// A registration or login answer that names no player is a failure of the player step: nothing is
// stored or restored, no referrer goes out with an empty id, and analytics wait for another run.
TEST_F(StartUp, AnAnswerThatNamesNoPlayerEndsThePlayerStep) {
  Orbelle::Api::ServerShared::User::UserMpo nameless;
  // The public id and the save data are filled in and generate_id is left empty, so the missing
  // private id alone must make the answer count as a failure.
  nameless.public_id = "1234567890";
  nameless.save_data.emplace();
  nameless.save_data->coin = 5;
  const std::string answers[] = {"\xc0", Text(platform::msgpack::EncodeAs(nameless))};
  // The order matters: the registration rounds expect 0 coins and the Game scene, and only the id
  // is reset between rounds. Run after a login round, they would find the 77 coins and the
  // progress that LaterPlayer stored.
  for (bool later : {false, true}) {
    for (const std::string& answer : answers) {
      SCOPED_TRACE(std::string(later ? "login " : "registration ") + (answer == "\xc0" ? "nil" : "no id"));
      UserData::SetGenerateId("");
      if (later) LaterPlayer();
      // Created anew in each round, so the counts below cover this boot alone.
      LogLines lines;
      FakeServer server;
      server.Answer(later ? "User/Login" : "User/Register", answer);
      // A referrer is available in every round, so a count of 0 for its request means that it was
      // held back, not that there was nothing to send.
      platform::install_referrer::SetAnswer("utm_source=friend,100,200");
      ASSERT_TRUE(Boot(server.Url()));
      EXPECT_EQ(engine::scenes::ActiveName(), later ? "Home" : "Game");
      EXPECT_EQ(UserData::GenerateId(), later ? "known" : "");
      EXPECT_EQ(UserData::Coin(), later ? 77 : 0);
      EXPECT_EQ(lines.Mentioning("the answer names no player"), 1);
      EXPECT_EQ(server.Count("InstallReferrer/InsertInstallReferrerHistory"), 0);
      EXPECT_EQ(server.Count("User/FinishRestore"), 0);
      EXPECT_EQ(lines.Starting("Analytics: "), 0);
      EXPECT_FALSE(platform::Prefs().HasKey("Login_8_24.FirstTime")) << "no login measurement";
      engine::scenes::Shutdown();
      scenes::RegisterAll();
    }
  }
}

TEST_F(StartUp, AReferrerIsReportedAndOneThatNeverAnswersEndsThePlayerStep) {
  {
    FakeServer server;
    platform::install_referrer::SetAnswer("utm_source=friend,100,200");
    ASSERT_TRUE(Boot(server.Url()));
    // A fatal check, since the next line uses the position of this request to index Hits(). The
    // body is URL-encoded, so the "=" inside the referrer value appears as %3D.
    ASSERT_EQ(server.Count("InstallReferrer/InsertInstallReferrerHistory"), 1);
    EXPECT_NE(server.Hits()[server.Index("InstallReferrer/InsertInstallReferrerHistory")].find(
                  "referrer=utm_source%3Dfriend"),
              std::string::npos);
  }
  engine::scenes::Shutdown();
  scenes::RegisterAll();
  // Clears the id the first boot stored, so this boot registers again instead of logging in.
  UserData::SetGenerateId("");
  FakeServer server;
  // No value stands for a referrer service that never answers.
  platform::install_referrer::SetAnswer(std::nullopt);
  MoveTheClock(50ms);  // the wait of three seconds passes in sixty frames
  ASSERT_TRUE(Boot(server.Url()));
  EXPECT_EQ(UserData::GenerateId(), "generated") << "the ids of the registration stay";
  EXPECT_TRUE(log.Has("制限時間を超過しました。", engine::LogLevel::Error));
  EXPECT_EQ(log.Count("Analytics: event login"), 1) << "only the first boot started analytics";
  EXPECT_EQ(server.Count("InstallReferrer/InsertInstallReferrerHistory"), 0);
}

// Whatever the server does wrong, start-up logs it and opens the first scene with the player's
// state as it was.
TEST_F(StartUp, ABadServerStillLeadsToTheFirstScene) {
  struct Case {
    const char* name;
    std::string body;
    int status = 200;
    // False where GetGeneral takes the answer without logging a failure. That is so for nil, which
    // the ad table still reports as failed.
    bool generalFails = true;
  } cases[] = {
      {"an error status", "", 500},
      {"an empty body", ""},
      {"nil", "\xc0", 200, false},
      {"a wrong type", "\xa5hello"},
      {"a truncated document", std::string("\x93\x01", 2)},
      {"four billion elements", "\xdd\xff\xff\xff\xff"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stores the same state again in each round, so that damage done by one bad answer can't be
    // carried into the next case.
    LaterPlayer();
    LogLines lines;
    FakeServer server;
    server.AnswerEverything(c.body, c.status);
    ASSERT_TRUE(Boot(server.Url()));
    EXPECT_EQ(engine::scenes::ActiveName(), "Home");
    EXPECT_EQ(UserData::GenerateId(), "known");
    EXPECT_EQ(UserData::Coin(), 77);
    EXPECT_EQ(UserData::PuzzleProgress(), 3);
    EXPECT_TRUE(lines.Has("MainManager.InitializeAd : Failed Ad.LoadAd()", engine::LogLevel::Error));
    EXPECT_EQ(lines.Has("GeneralManager.GetGeneral : Failed GeneralController.GetGeneral()",
                        engine::LogLevel::Error),
              c.generalFails);
    ASSERT_TRUE(MainManager::Ad());
    EXPECT_EQ(MainManager::Ad()->GetAdInfoes(1).size(), 1u) << "the stored table stays in use";
    EXPECT_TRUE(AdInterstitial::instance()->adClient());
    engine::scenes::Shutdown();
    scenes::RegisterAll();
  }
}

TEST_F(StartUp, WithoutANetworkOrAServerTheGameStillStarts) {
  for (bool offline : {true, false}) {
    SCOPED_TRACE(offline ? "offline" : "server down");
    LogLines lines;
    std::string url;
    {
      FakeServer gone;  // a port that nothing listens on any more
      url = gone.Url();
    }
    // Set in both rounds, because the second needs the flag switched off again to reach the
    // connection attempt itself.
    platform::network::SetOffline(offline);
    ASSERT_TRUE(Boot(url));
    EXPECT_EQ(engine::scenes::ActiveName(), "Game");
    // The id stays empty after a failed registration, so the second round is a first run too and
    // also ends in Game.
    EXPECT_TRUE(UserData::GenerateId().empty());
    EXPECT_TRUE(lines.Has("MainManager.InitializeAd : Failed Ad.LoadAd()", engine::LogLevel::Error));
    EXPECT_TRUE(lines.Has("GeneralManager.GetGeneral : Failed GeneralController.GetGeneral()",
                          engine::LogLevel::Error));
    EXPECT_EQ(PurchaseManager::shops().back().id, 16);
    engine::scenes::Shutdown();
    scenes::RegisterAll();
  }
}

// Every call waits for its time-out, 95 seconds in all, and no frame waits with it. The clock moves
// a quarter second a frame, so the time-outs pass in some four hundred frames.
TEST_F(StartUp, AServerThatNeverAnswersIsWaitedOutWithoutHoldingAFrame) {
  LaterPlayer();
  FakeServer server;
  server.AnswerNothing();
  MoveTheClock(250ms);
  // Read from the engine's clock, which moves 250 ms a frame here, so 95 s take at least 380
  // frames. The 60 s given to Boot are less than that and still suffice, because they limit real
  // time.
  auto start = engine::clock::Now();
  ASSERT_TRUE(Boot(server.Url(), 60s));
  EXPECT_GE(engine::clock::Now() - start, 95s) << "each call waited for its whole time-out";
  EXPECT_EQ(engine::scenes::ActiveName(), "Home");
  EXPECT_EQ(UserData::Coin(), 77);
  EXPECT_TRUE(log.Has("MainManager.InitializeAd : Failed Ad.LoadAd()", engine::LogLevel::Error));
  EXPECT_TRUE(
      log.Has("GeneralManager.GetGeneral : Failed GeneralController.GetGeneral()", engine::LogLevel::Error));
  // A frame that waited for an answer would last until a time-out in real time, five seconds or more.
  EXPECT_LT(longestFrame, 5s);
}

TEST_F(StartUp, AForcedUpdateStopsAtItsPromptAndOneThatIsNotForcedCanBeClosed) {
  // Boots until the prompt has opened, then gives start-up a second more to go on.
  auto bootToPrompt = [this](const std::string& url) {
    Url::SetMain(url);
    engine::scenes::LoadNow(scenes::kBootScene);
    // Leaving the boot scene ends the wait as well, so a prompt that never opens shows up in the
    // caller's scene check at once instead of after 20 s. The root and its dialog are tested for
    // null because the condition is asked before they need exist.
    EXPECT_TRUE(RunUntil(
        [] {
          MainManager* root = MainManager::instance();
          return engine::scenes::ActiveName() != scenes::kBootScene ||
                 (root && root->updateDialog && root->updateDialog->dialog->IsOpened());
        },
        20s));
    // Start-up that ignored the open prompt would use these frames to leave the boot scene, and
    // the check after the call would catch it.
    for (int i = 0; i < 60; ++i) Frame();
  };
  {
    FakeServer server;
    server.GeneralRows({Release("99.0.0", true, "日本語", "Please update")});
    bootToPrompt(server.Url());
    EXPECT_EQ(engine::scenes::ActiveName(), scenes::kBootScene);
    UpdateDialog* prompt = MainManager::instance()->updateDialog;
    ASSERT_TRUE(prompt);
    EXPECT_TRUE(prompt->dialog->IsOpened());
    EXPECT_FALSE(prompt->closeButton->ActiveSelf());
    // The row carries a Japanese and an English text, and the English one is expected here.
    EXPECT_EQ(prompt->messageText->GetText(), "Please update");
    EXPECT_TRUE(log.Has("【アプリ情報】 更新あり", engine::LogLevel::Info));
    prompt->YesButton();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_EQ(engine::scenes::ActiveName(), scenes::kBootScene) << "the store page leaves the prompt open";
  }
  engine::scenes::Shutdown();
  scenes::RegisterAll();
  FakeServer server;
  // Newer than 1.0.0, which the next test treats as up to date, by its last number only. The
  // smallest step must therefore open the prompt too.
  server.GeneralRows({Release("1.0.1", false)});
  bootToPrompt(server.Url());
  EXPECT_EQ(engine::scenes::ActiveName(), scenes::kBootScene);
  UpdateDialog* prompt = MainManager::instance()->updateDialog;
  EXPECT_TRUE(prompt->closeButton->ActiveSelf());
  EXPECT_EQ(prompt->messageText->GetText(), UpdateDialog::DefaultMessage()) << "no message from the server";
  // Closing the prompt is what lets start-up go on, so the scene may change only from here.
  prompt->NoButton();
  ASSERT_TRUE(RunUntil([] { return engine::scenes::ActiveName() != scenes::kBootScene; }, 3s));
  EXPECT_EQ(engine::scenes::ActiveName(), "Game");
}

TEST_F(StartUp, AnUpToDateOrUnreadableVersionGoesStraightOn) {
  for (const char* version : {"1.0.0", "0.9", "one"}) {
    SCOPED_TRACE(version);
    FakeServer server;
    // Each row is marked as forced, so a version wrongly taken as newer would hold the game at the
    // prompt and Boot would not succeed. "0.9" has fewer parts than the others and "one" is no
    // number at all.
    server.GeneralRows({Release(version, true)});
    ASSERT_TRUE(Boot(server.Url()));
    engine::scenes::Shutdown();
    scenes::RegisterAll();
  }
}

TEST_F(StartUp, ASecondBootSceneLeavesTheFirstRootAlone) {
  FakeServer server;
  ASSERT_TRUE(Boot(server.Url()));
  MainManager* root = MainManager::instance();
  AdInterstitial* interstitial = AdInterstitial::instance();
  AdVideo* video = AdVideo::instance();
  int tables = server.Count("Ad/GetAdList");
  // Loaded without a Shutdown, so the root and both ad players of the first boot are still there
  // when the second boot scene appears. The frames that follow give a second start-up time to send
  // its requests, which the count of table requests would reveal.
  engine::scenes::LoadNow(scenes::kBootScene);
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(MainManager::instance(), root);
  EXPECT_EQ(AdInterstitial::instance(), interstitial);
  EXPECT_EQ(AdVideo::instance(), video);
  EXPECT_EQ(server.Count("Ad/GetAdList"), tables) << "no second start-up";
}

}  // namespace
