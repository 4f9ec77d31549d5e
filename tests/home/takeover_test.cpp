// Moving the game to another device: the inputs that may be sent, registering a password, loading an
// account into another data folder through the stand-alone game server, and calls that fail.
#include <gtest/gtest.h>

#include <cctype>
#include <thread>

#include "data/user/user_data.h"
#include "data/user/user_store.h"
#include "frame/loading_effect.h"
#include "home/presents/present_claims.h"
#include "home/presents/present_manager.h"
#include "home/takeover/takeover_panel.h"
#include "platform/msgpack_record.h"
#include "server/controllers/takeover_controller.h"
#include "server/controllers/user_controller.h"
#include "server/fake_server.h"
#include "server/records/user_mpo.h"
#include "server/reports/server_reports.h"
#include "story_fixture.h"
#include "support/frames.h"
#include "support/server_program.h"
#include "support/text_lines.h"

namespace {

using std::chrono::milliseconds;
using storytest::screens;
using testserver::FakeServer;

// Eleven characters, inside the 8 to 16 that the panel accepts, so the buttons can be used with
// it.
constexpr const char* kPassword = "rose-garden";

// Another device: its own data folder, nothing of the last one's left in memory.
void UseDevice(const std::string& name) {
  platform::OpenPrefs(testenv::DataDir() + "/" + name);
  // Opening other preferences does not clear what the user store holds in memory, so these values
  // are reset by hand. A value newly kept in that memory needs a line here too, or the first
  // device's would show up on the second.
  user_store::Memory& memory = user_store::State();
  memory.postDatas.reset();
  memory.pastPostDatas.reset();
  memory.lifeDateTime = {};
  memory.unlimitedLifeTimeLeft = 0;
}

// The tests point Url at a server or a dead address before OpenHome, because Home makes calls of
// its own. Register and Load only start a call through the panel's own buttons; the test then runs
// frames until a dialog, a notice or a stored id shows that the answer has been handled.
class Takeover : public storytest::HomeScreensTest {
 protected:
  // Looks the panel up afresh on each call, because a successful load starts Home again with a new
  // panel.
  static TakeoverPanel& Panel() { return *screens.takeover; }
  // A player as the first start registers one.
  static void RegisterPlayer(const std::string& base) {
    // Talks to the server without the panel. The outcome has two layers: a failed call leaves no
    // value, and an answer may still hold no account. Both are ruled out before the ids are read.
    // They go into whichever data folder is open, so UseDevice has to come first.
    auto outcome =
        testenv::Run(Orbelle::Controllers::UserController(base).Register("English", "1.0.0", "Desk"));
    ASSERT_TRUE(outcome.value && *outcome.value) << outcome.error.value_or("no answer");
    UserData::SetGenerateId((*outcome.value)->generate_id);
    UserData::SetPublicId((*outcome.value)->public_id);
  }
  // Checks both, because one dialog serves all the notices and its text can remain from the one
  // before.
  static bool NoticeSays(const char* key) {
    return Panel().noticeDialog->IsOpened() && Panel().noticeText->GetText() == Localization::GetText(key);
  }
  // Fills the field after its window is open, then clicks. The loading cover must be up as soon as
  // the click returns, while the answer is still to come.
  void Register(const std::string& password) {
    Panel().Open();
    Panel().OpenRegister();
    Panel().passwordInputField->SetText(password);
    Panel().ClickRegister();
    EXPECT_TRUE(LoadingEffect::IsLoading());
  }
  // Returns with the call still under way, which lets a test change the scene or wait for another
  // answer in the meantime.
  void Load(const std::string& id, const std::string& password) {
    Panel().Open();
    Panel().OpenLoad();
    Panel().loadTakeoverIdInputField->SetText(id);
    Panel().loadPasswordInputField->SetText(password);
    Panel().ClickLoad();
  }
  // Commits made meanwhile, leaving out the ten-second save of the countdown.
  std::int64_t CommitsSince(std::int64_t before) const {
    // Counts the countdown's saves by their log line and takes off those made since Mark. With
    // commits going from 20 to 23 and save lines from 4 to 6, the result is 23 - 20 - (6 - 4) = 1.
    std::int64_t saves = 0;
    for (const std::string& line : log.At(engine::LogLevel::Info)) saves += line == "セーブ";
    return Commits() - before - (saves - savesAtMark_);
  }
  // Has to be called where the test reads Commits() for its starting value. Otherwise the two
  // counts cover different stretches and the difference is wrong.
  void Mark() {
    savesAtMark_ = 0;
    for (const std::string& line : log.At(engine::LogLevel::Info)) savesAtMark_ += line == "セーブ";
  }

  std::int64_t savesAtMark_ = 0;
};

TEST_F(Takeover, InEnglishNoNoteOfItsWindowsLeavesAWordAloneOnALine) {
  OpenHome();
  Localization::Initialize(1);
  Frames(2);
  std::vector<engine::Text*> texts;
  Panel().node().scene()->root().GetAllInChildren(texts, true);
  int notes = 0;
  for (engine::Text* text : texts) {
    if (text->node().Name() != "note") continue;
    ++notes;
    std::string last = testenv::LastLine(*text);
    // A space in the last line means that at least two words stand on it.
    EXPECT_NE(last.find(' '), std::string::npos) << text->GetText();
  }
  // Keeps the test from passing on nothing: if the nodes were renamed, the loop would skip them
  // all. A note added to or taken from the panel changes this number.
  EXPECT_EQ(notes, 4);
  // Puts the texts back to language 0 for whatever runs after this test.
  Localization::Initialize(0);
}

TEST_F(Takeover, OnlyEightToSixteenUnitsMayBeSent) {
  OpenHome();
  // The limits are tried on both sides, 7 and 8, 16 and 17. The Japanese phrase shows that bytes
  // are not what counts: ten characters, thirty bytes in UTF-8, and still allowed. The longer row
  // of tulips has fewer than seventeen characters but more than sixteen units, so it is refused.
  struct Case {
    std::string text;
    bool sendable;
  } cases[] = {
      {"1234567", false},
      {"12345678", true},
      {std::string(16, 'a'), true},
      {std::string(17, 'a'), false},
      {"ばらのおにわのひみつ", true},
      {"🌷🌷🌷🌷", true},  // two units each
      {"🌷🌷🌷🌷🌷🌷🌷🌷🌷", false},
      {"", false},
  };
  Panel().OpenRegister();
  Panel().OpenChangePassword();
  for (const Case& c : cases) {
    Panel().passwordInputField->SetText(c.text);
    EXPECT_EQ(Panel().registerButton->Interactable(), c.sendable) << c.text;
    Panel().oldPasswordInputField->SetText(c.text);
    // Holds the new password at a valid eight characters, so the button's state depends on the old
    // one alone.
    Panel().newPasswordInputField->SetText("12345678");
    EXPECT_EQ(Panel().changePasswordButton->Interactable(), c.sendable) << c.text;
    Panel().newPasswordInputField->SetText(c.text);
    Panel().oldPasswordInputField->SetText("");
    // An empty old password keeps the button off whatever the new one is, even for the texts that
    // are sendable by themselves.
    EXPECT_FALSE(Panel().changePasswordButton->Interactable()) << c.text;
  }
  EXPECT_EQ(Panel().passwordInputField->GetContentType(), engine::InputField::ContentType::Password);
}

TEST_F(Takeover, AnAccountMovesToAnotherDataFolderThroughTheGameServer) {
  testenv::ServerProgram server(testenv::DataDir() + "/server");
  // A separate server program with its own data folder. It keeps the account while the test
  // switches between the two devices' folders.
  ASSERT_FALSE(server.Base().empty());
  Url::SetMain(server.Base());

  UseDevice("old-device");
  RegisterPlayer(server.Base());
  std::string generateId = UserData::GenerateId();
  std::string publicId = UserData::PublicId();
  // Set before the transfer is registered. These are the values the second device must show after
  // the load, in place of its own 5 coins.
  UserData::SetCoin(777);
  UserData::SetStoryProgress(12);
  OpenHome();
  Panel().Open();
  EXPECT_EQ(Panel().publicIdText->GetText(), publicId);
  EXPECT_TRUE(Panel().registerModeButton->ActiveSelf());
  Register(kPassword);
  ASSERT_TRUE(FramesUntil([] { return Panel().registerCompleteDialog->IsOpened(); }));
  std::string takeoverId = UserData::TakeoverId();
  EXPECT_EQ(takeoverId.size(), 10u);
  EXPECT_EQ(Panel().takeoverIdText->GetText(), takeoverId);
  EXPECT_EQ(Panel().passwordText->GetText(), kPassword);
  EXPECT_FALSE(LoadingEffect::IsLoading());
  // Once a transfer id exists the panel offers to change the password instead of registering
  // again.
  EXPECT_FALSE(Panel().registerModeButton->ActiveSelf());
  EXPECT_TRUE(Panel().changePasswordModeButton->ActiveSelf());
  Seconds(1);
  Panel().registerCompleteDialog->Close();
  Seconds(1);
  EXPECT_EQ(Panel().passwordText->GetText(), "") << "the password is not left on the screen";

  // The new device has registered a transfer id of its own before it takes the old account over.
  UseDevice("new-device");
  RegisterPlayer(server.Base());
  UserData::SetCoin(5);
  OpenHome();
  Register("tulip-garden");
  ASSERT_TRUE(FramesUntil([] { return Panel().registerCompleteDialog->IsOpened(); }));
  std::string ownTakeoverId = UserData::TakeoverId();
  ASSERT_NE(ownTakeoverId, takeoverId);
  Seconds(1);
  Panel().registerCompleteDialog->Close();
  Panel().modeDialog->Close();
  Seconds(1);
  // This reference turns false when the panel it points to is destroyed, which is how the test
  // sees that Home was rebuilt.
  engine::Ref<TakeoverPanel> panel = screens.takeover;
  std::string typed = takeoverId;
  // The id is typed in lower case, as a player might, and has to be accepted all the same. The
  // inner cast is there because std::tolower is undefined for negative char values.
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::int64_t before = Commits();
  Mark();
  Load(typed, kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); }));
  // One commit means that an interruption cannot leave the new ids beside the old save, or the
  // reverse.
  EXPECT_EQ(CommitsSince(before), 1) << "the save and the ids are stored together";
  // There is nothing to close after a successful load: Home starts again by itself once the reload
  // delay is over. A failed load does show the button.
  EXPECT_FALSE(Panel().noticeCloseButton->ActiveSelf());
  EXPECT_FALSE(LoadingEffect::IsLoading());
  EXPECT_EQ(UserData::GenerateId(), generateId);
  EXPECT_EQ(UserData::PublicId(), publicId);
  EXPECT_EQ(UserData::Coin(), 777);
  EXPECT_EQ(UserData::StoryProgress(), 12);
  // The device now offers the loaded account's transfer id, as typed, and the server takes it.
  EXPECT_EQ(UserData::TakeoverId(), typed);

  // Stops 0.2 seconds short of the reload, where the panel must still be there. The next second
  // goes 0.8 past it, and by then it must be gone.
  Seconds(TakeoverPanel::kReloadDelay - 0.2);
  EXPECT_TRUE(panel);
  Seconds(1);
  EXPECT_FALSE(panel) << "the home scene has started again";
  EXPECT_EQ(engine::scenes::ActiveName(), "Home");
  EXPECT_TRUE(log.At(engine::LogLevel::Error).empty()) << log.At(engine::LogLevel::Error).front();
  // Asks the server directly with what the device now stores. Success shows that the lower-case
  // id, the account id and the unchanged password still belong together there.
  auto changed = testenv::Run(Orbelle::Controllers::TakeoverController(server.Base())
                                  .ChangePassword(UserData::GenerateId(), UserData::TakeoverId(), kPassword,
                                                  "lily-gardens", UserData::GetSaveData()));
  EXPECT_TRUE(changed.value && *changed.value) << changed.error.value_or("no answer");
}

TEST_F(Takeover, AWrongPasswordOrIdChangesNothing) {
  testenv::ServerProgram server(testenv::DataDir() + "/server");
  ASSERT_FALSE(server.Base().empty());
  Url::SetMain(server.Base());
  RegisterPlayer(server.Base());
  OpenHome();
  Register(kPassword);
  ASSERT_TRUE(FramesUntil([] { return Panel().registerCompleteDialog->IsOpened(); }));
  std::string takeoverId = UserData::TakeoverId();
  std::string generateId = UserData::GenerateId();
  Panel().registerCompleteDialog->Close();

  // Each round has one half right: first the real id with a wrong password, then an unknown id of
  // the same length with the real password. Both must end in the same notice.
  for (auto [id, password] : {std::pair{takeoverId, std::string("wrong-password")},
                              std::pair{std::string("ZZZZZZZZZZ"), std::string(kPassword)}}) {
    Seconds(1);
    std::int64_t before = Commits();
    Mark();
    Load(id, password);
    ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoadFailed); })) << id;
    // No commit at all, which is stricter than comparing ids: a rewrite of the same values would
    // count too.
    EXPECT_EQ(CommitsSince(before), 0);
    EXPECT_EQ(UserData::GenerateId(), generateId);
    // The form stays open behind the notice, so the player can correct the entry and try again.
    EXPECT_TRUE(Panel().loadDialog->IsOpened());
    EXPECT_TRUE(Panel().noticeCloseButton->ActiveSelf());
    Panel().noticeDialog->Close();
  }
  // Error lines are allowed here, since the loads do fail, but none may contain the registered
  // password.
  for (const std::string& line : log.At(engine::LogLevel::Error))
    EXPECT_EQ(line.find(kPassword), std::string::npos);
}

TEST_F(Takeover, WithoutTheServerRegisteringAndChangingFailWithTheirNotices) {
  // Nothing is expected to listen on this port of the local machine, so the calls fail without an
  // answer.
  Url::SetMain("http://127.0.0.1:1");
  // Written by hand, because there is no server to register a player with.
  UserData::SetGenerateId("player-1");
  OpenHome();
  Register(kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kRegisterFailed); }));
  EXPECT_EQ(UserData::TakeoverId(), "");
  EXPECT_FALSE(LoadingEffect::IsLoading());
  EXPECT_TRUE(log.Mentions("TakeoverPanel.ClickRegister : Failed"));
  // Both windows are closed and given a second, so the next notice seen belongs to the password
  // change.
  Panel().noticeDialog->Close();
  Panel().registerDialog->Close();
  Seconds(1);

  // The change form works on a stored transfer id. The registration above failed and left none, so
  // one is put in place.
  UserData::SetTakeoverId("K7Q2M9XW4P");
  Panel().OpenChangePassword();
  EXPECT_EQ(Panel().takeoverIdCheckText->GetText(), "K7Q2M9XW4P");
  Panel().oldPasswordInputField->SetText(kPassword);
  Panel().newPasswordInputField->SetText("tulip-garden");
  Panel().ClickChangePassword();
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kChangeFailed); }));
  // After a failed change the form is still open, with the loading cover gone, so it can be used
  // again.
  EXPECT_TRUE(Panel().changePasswordDialog->IsOpened());
  EXPECT_FALSE(LoadingEffect::IsLoading());
}

// An answer that names no account, or a registration that names no transfer id, is a failure with
// its notice: the device keeps its ids, its save and its transfer id.
TEST_F(Takeover, AnAnswerWithoutTheIdsIsAFailureNeverAWipe) {
  using testserver::Bytes;
  FakeServer server;
  Url::SetMain(server.Base());
  UserData::SetGenerateId("player-1");
  UserData::SetPublicId("PUBLIC0001");
  UserData::SetCoin(40);
  OpenHome();
  for (const std::string& answer : {testserver::kNil, Bytes({0x90}), Bytes({0x92, 0xa0, 0xa1, 'P'}),
                                    Bytes({0x93, 0xc0, 0xc0, 0x9a, 1, 2, 3, 4, 5, 6, 7, 0, 0, 0})}) {
    // Sets the reply for this round before the load asks for it; each round replaces the one
    // before.
    server.Answer("/Android/Takeover/Load", {.body = answer});
    Load("K7Q2M9XW4P", kPassword);
    ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoadFailed); }));
    EXPECT_EQ(UserData::GenerateId(), "player-1");
    EXPECT_EQ(UserData::PublicId(), "PUBLIC0001");
    EXPECT_EQ(UserData::Coin(), 40);
    EXPECT_EQ(UserData::TakeoverId(), "");
    EXPECT_FALSE(LoadingEffect::IsLoading());
    // The windows are closed with time around it, so a notice left from one round cannot satisfy
    // the wait in the next.
    Seconds(1);
    Panel().noticeDialog->Close();
    Panel().loadDialog->Close();
    Panel().modeDialog->Close();
    Seconds(1);
  }
  // FinishRestore is the call that follows an account taken over, so after these answers none may
  // have gone out. The server's record covers all four rounds.
  for (const auto& hit : server.Hits()) EXPECT_NE(hit.path, "/Android/User/FinishRestore");

  server.Answer("/Android/Takeover/Register", {.body = Bytes({0x93, 0xc0, 0xa0, 0xa4, 'p', 'a', 's', 's'})});
  Register(kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kRegisterFailed); }));
  // The registration call itself succeeds here, so it is the missing id in the answer that must
  // keep anything from being stored.
  EXPECT_EQ(UserData::TakeoverId(), "");
  EXPECT_FALSE(Panel().registerCompleteDialog->IsOpened());
}

TEST_F(Takeover, AnAccountTheServerHandedOverIsStoredWhenThePlayerHasLeft) {
  FakeServer server;
  Url::SetMain(server.Base());
  // Carries ids but no save data, which is why the coins are expected to stay at 40 below.
  Orbelle::Api::ServerShared::User::UserMpo account{.generate_id = "moved-id", .public_id = "MOVED00001"};
  platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(account);
  // The delay keeps the answer back long enough for the scene to change while the load is still
  // waiting.
  server.Answer("/Android/Takeover/Load",
                {.body = std::string(bytes.begin(), bytes.end()), .delay = milliseconds(300)});
  UserData::SetGenerateId("player-1");
  UserData::SetCoin(40);
  OpenHome();
  Load("K7Q2M9XW4P", kPassword);
  Frames(1);
  // Takes the panel away in the middle of the call. The account must still be stored, so that step
  // cannot depend on the panel being alive.
  engine::scenes::LoadNow("Elsewhere");
  // Waits on the stored id, because the notice went with the panel.
  ASSERT_TRUE(FramesUntil([] { return UserData::GenerateId() == "moved-id"; }));
  EXPECT_EQ(UserData::PublicId(), "MOVED00001");
  EXPECT_EQ(UserData::Coin(), 40) << "an account without a save keeps this device's";
  ASSERT_TRUE(FramesUntil([&] {
    for (const auto& hit : server.Hits())
      if (hit.path == "/Android/User/FinishRestore")
        return testserver::FormOf(hit.body).front().second == "moved-id";
    return false;
  }));
  // The cover has to come down even though the screen that put it up is gone, or it would stay
  // over the next one.
  EXPECT_TRUE(FramesUntil([] { return !LoadingEffect::IsLoading(); }));
}

// History that waited on this device was earned by the account that leaves: it goes out under that
// account's id, and none of it is credited to the account loaded.
TEST_F(Takeover, HistoryLeftWaitingGoesOutUnderTheAccountThatEarnedIt) {
  using Orbelle::Controllers::UserController;
  FakeServer server;
  Url::SetMain(server.Base());
  Orbelle::Api::ServerShared::User::UserMpo account{.generate_id = "moved-id", .public_id = "MOVED00001"};
  platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(account);
  server.Answer("/Android/Takeover/Load", {.body = std::string(bytes.begin(), bytes.end())});
  UserData::SetGenerateId("player-1");
  // Texts kept from reports that did not get through. They have to leave under player-1, though
  // the load is about to change the id on the device.
  UserController::SetFailedCoinHst("3_15_100");
  UserController::SetFailedRewardHst("2");
  OpenHome();
  Load("K7Q2M9XW4P", kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); }));
  ASSERT_EQ(UserData::GenerateId(), "moved-id");
  // A report from the loaded account. If the waiting texts had been carried over, they would go
  // out joined to this one, and the exact comparison below would fail.
  server_reports::SendHistory("1_5_105", "");

  // Picks out the history calls made under one id, as pairs of coin text and reward text; the
  // form's fields come in the order id, coins, rewards.
  auto sent = [&](const std::string& id) {
    std::vector<std::pair<std::string, std::string>> histories;
    for (const auto& hit : server.Hits()) {
      if (hit.path != "/Android/User/InsertHistory") continue;
      auto form = testserver::FormOf(hit.body);
      if (form.at(0).second == id) histories.emplace_back(form.at(1).second, form.at(2).second);
    }
    return histories;
  };
  ASSERT_TRUE(FramesUntil([&] { return !sent("moved-id").empty(); }));
  // Leaves room for a late extra report, which the exact lists would then show.
  Seconds(1);
  EXPECT_EQ(sent("moved-id"), (std::vector<std::pair<std::string, std::string>>{{"1_5_105", ""}}));
  EXPECT_EQ(sent("player-1"), (std::vector<std::pair<std::string, std::string>>{{"3_15_100", "2"}}));

  // Refused: the leaving account's texts are dropped, not kept for the account now on the device.
  UserData::SetGenerateId("player-1");
  UserController::SetFailedCoinHst("3_15_100");
  server.Answer("/Android/User/InsertHistory", {.status = 500});
  Load("K7Q2M9XW4P", kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); }));
  Seconds(1);
  // The server's record runs through the whole test: one report from the first half and the
  // refused one make two. A further attempt would make three.
  EXPECT_EQ(sent("player-1").size(), 2u);
  EXPECT_EQ(UserController::FailedCoinHst(), "");
  EXPECT_EQ(UserController::FailedRewardHst(), "");
}

// A present asked for by the account that leaves is its own: an answer, or a failure, that comes once
// the device holds another account adds nothing there, then or at the next look into the box.
TEST_F(Takeover, APresentAnsweredAfterALoadIsNotGrantedToTheAccountLoaded) {
  FakeServer server;
  Url::SetMain(server.Base());
  auto encoded = [](const auto& record) {
    platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(record);
    return std::string(bytes.begin(), bytes.end());
  };
  Orbelle::Api::ServerShared::User::UserMpo account{.generate_id = "moved-id", .public_id = "MOVED00001"};
  account.save_data.emplace();
  account.save_data->data_ver = 1;
  // The loaded save's coins, checked for exactly 300 afterwards, so a present granted on top would
  // show.
  account.save_data->coin = 300;
  account.save_data->puzzle_progress = 8;
  Orbelle::Api::ServerShared::Present::PresentsMpo empty;
  empty.presents.emplace();
  Orbelle::Api::ServerShared::Present::PresentsMpo box = empty;
  box.presents->push_back(Orbelle::Api::ServerShared::Present::PresentMpo{.id = 7, .item_data = "1_100"});
  // Counts the calls to one path, for one account if an id is given. The record grows through the
  // test, so the checks compare with a count taken earlier.
  auto asked = [&](const char* path, const char* by = nullptr) {
    int n = 0;
    for (const auto& hit : server.Hits())
      n += hit.path == path && (!by || testserver::FormOf(hit.body).front().second == by);
    return n;
  };

  // Both outcomes are tried: a hand-over that succeeds late and one that fails late. The second
  // matters because a failed claim might otherwise be kept for another try.
  for (int status : {200, 500}) {
    server.Answer("/Android/Takeover/Load", {.body = encoded(account)});
    // Answers in order: the first look, by player-1, finds the present, and the look after the
    // load finds an empty box.
    server.Answer("/Android/Present/LoadPresents", {{.body = encoded(box)}, {.body = encoded(empty)}});
    server.Answer("/Android/Present/GetPresent",
                  {.status = status, .body = encoded(empty), .delay = milliseconds(600)});
    UserData::SetGenerateId("player-1");
    UserData::SetCoin(40);
    OpenHome();
    ASSERT_TRUE(FramesUntil([] { return !screens.presents->manager.presentList.empty(); })) << status;
    int before = asked("/Android/Present/GetPresent");
    int looks = asked("/Android/Present/LoadPresents", "moved-id");
    // The claim has to go out before the load starts. Its answer is held back 600 ms, so the
    // account changes while the claim is still open.
    screens.presents->manager.GetPresent(7);
    Frames(1);
    Load("K7Q2M9XW4P", kPassword);
    ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); })) << status;
    ASSERT_EQ(asked("/Android/Present/GetPresent"), before + 1);
    // A real wait, since the server's delay runs on the clock and not on engine frames; 700 ms
    // outlasts the 600.
    std::this_thread::sleep_for(milliseconds(700));  // the hand-over's answer is in
    // Goes past the reload, so Home is started again and looks into the box as the loaded account.
    Seconds(TakeoverPanel::kReloadDelay + 1);
    ASSERT_TRUE(FramesUntil([&] { return asked("/Android/Present/LoadPresents", "moved-id") > looks; }))
        << status;
    Seconds(1);
    EXPECT_EQ(UserData::GenerateId(), "moved-id");
    EXPECT_EQ(UserData::Coin(), 300) << status;
    // A claim still stored here would be picked up at the next look and credited to the wrong
    // account.
    EXPECT_FALSE(platform::Prefs().HasKey(present_claims::kStoreKey)) << status;
  }

  // A claim left by an earlier run, while the box could not be looked into before the load.
  server.Answer("/Android/Takeover/Load", {.body = encoded(account)});
  server.Answer("/Android/Present/LoadPresents", {{.status = 500}, {.body = encoded(empty)}});
  UserData::SetGenerateId("player-1");
  UserData::SetCoin(40);
  // The form of a stored claim: the present's id, 7, followed by its item data, 1_100.
  platform::Prefs().SetString(present_claims::kStoreKey, "7_1_100");
  int looks = asked("/Android/Present/LoadPresents", "moved-id");
  OpenHome();
  Load("K7Q2M9XW4P", kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); }));
  Seconds(TakeoverPanel::kReloadDelay + 1);
  ASSERT_TRUE(FramesUntil([&] { return asked("/Android/Present/LoadPresents", "moved-id") > looks; }));
  Seconds(1);
  EXPECT_EQ(UserData::Coin(), 300);
  EXPECT_FALSE(platform::Prefs().HasKey(present_claims::kStoreKey));
}

// The day's free-coin videos come back once a day for the account on the device: an account loaded
// with its save gets its own day's when its bonus is due, even where this device's were given today.
TEST_F(Takeover, TheLoadedAccountGetsItsOwnDaysFreeCoinVideos) {
  FakeServer server;
  Url::SetMain(server.Base());
  Orbelle::Api::ServerShared::User::UserMpo account{.generate_id = "moved-id", .public_id = "MOVED00001"};
  account.save_data.emplace();
  account.save_data->data_ver = 1;
  account.save_data->puzzle_progress = 8;
  account.save_data->free_coin_count = 0;  // yesterday's, spent on the other device
  Orbelle::Api::ServerShared::User::UserMpo unsaved{.generate_id = "bare-id", .public_id = "BARE000001"};
  auto encoded = [](const auto& record) {
    platform::msgpack::Bytes bytes = platform::msgpack::EncodeAs(record);
    return std::string(bytes.begin(), bytes.end());
  };
  // The first load gets the account without a save, the second the one with a save, so the order
  // here has to match the two halves below.
  server.Answer("/Android/Takeover/Load", {{.body = encoded(unsaved)}, {.body = encoded(account)}});
  UserData::SetGenerateId("player-1");
  // The reset comes first so that today counts as given. Setting the count to 0 before it would
  // let the reset fill the count up again.
  UserData::DailyReset();
  UserData::SetFreeCoinCount(0);  // this device's player watched today's
  OpenHome();

  // Without a save the device keeps its own state, and with it the day it has had.
  Load("K7Q2M9XW4P", kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); }));
  Seconds(TakeoverPanel::kReloadDelay + 1);
  // A second reset on the same day must do nothing. The count would go back up here if the load
  // had cleared the day although no save came with it.
  UserData::DailyReset();
  EXPECT_EQ(UserData::FreeCoinCount(), 0);

  OpenHome();
  Load("K7Q2M9XW4P", kPassword);
  ASSERT_TRUE(FramesUntil([] { return NoticeSays(TakeoverPanel::kLoaded); }));
  EXPECT_EQ(UserData::GenerateId(), "moved-id");
  UserData::DailyReset();  // as its due bonus does on the arrival at Home
  // The device had its reset today, yet the count is filled again. The day belongs to the account,
  // and a load that brings a save must not leave the old one's in place.
  EXPECT_EQ(UserData::FreeCoinCount(), UserData::DailyFreeCoinCount);
}

}  // namespace
