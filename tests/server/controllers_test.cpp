// Every controller call against the server's contract: its address, and its fields in order.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>

#include "server/ad/ad_controller.h"
#include "server/controllers/general_controller.h"
#include "server/controllers/present_controller.h"
#include "server/controllers/purchase_controller.h"
#include "server/controllers/puzzle_controller.h"
#include "server/controllers/takeover_controller.h"
#include "server/controllers/user_controller.h"
#include "server/fake_server.h"
#include "server/install_referrer/install_referrer_controller.h"
#include "server/purchase/purchase_controller.h"
#include "support/frames.h"

namespace {

using namespace Orbelle::Controllers;
using Fields = std::vector<std::pair<std::string, std::string>>;
using testserver::FakeServer;

// One row of the table below. start builds the call against a server address, and path and fields
// are what the server must have seen once that call has run.
struct Call {
  std::function<engine::Task<>(const std::string& base)> start;
  std::string path;
  Fields fields;
};

// LC_ALL and LC_MESSAGES take precedence over LANG, so a value left in the environment would hide
// the locale given here. The change holds for the whole process and is not undone, so a test that
// depends on the language sets it first.
void SetDeviceLanguage(const char* locale) {
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_MESSAGES");
  ::setenv("LANG", locale, 1);
}

// Drops the result, so that tasks of different result types fit the single function type the
// tables hold. The task is taken by value, which keeps it alive in the coroutine's frame while it
// is awaited; a reference to the caller's temporary would dangle.
template <class T>
engine::Task<> Ignore(engine::Task<T> task) {
  // An error thrown inside the task passes through this await, so testenv::Run still sees it even
  // though the value is gone.
  co_await task;
}

TEST(Controllers, EachCallPostsItsFieldsInOrderToItsFunction) {
  // The text is full of '&', the separator of a form body. It comes back as one field only if the
  // sender escapes it; unescaped, FormOf would split it into many fields and the comparison would
  // fail.
  const std::string save = "1&0&0&5&0&0&0&0&0&2&0&0&0&0&0&0&0&0&&&1&0&0&1&0&0";
  auto at = [](int seconds) { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); };
  // The controllers in these lambdas are temporaries, destroyed when the lambda returns and before
  // Run has finished the task. A controller method that is still running after that must not reach
  // back into its controller object.
  const Call calls[] = {
      {[](auto& b) { return Ignore(UserController(b).Register("English", "1.0.0", "Desk")); },
       "/Android/User/Register",
       {{"language", "English"}, {"app_ver", "1.0.0"}, {"model", "Desk"}}},
      {[&](auto& b) { return Ignore(UserController(b).Login("g1", "1.0.0", "Desk", save)); },
       "/Android/User/Login",
       {{"generate_id", "g1"}, {"app_ver", "1.0.0"}, {"model", "Desk"}, {"save_data", save}}},
      {[&](auto& b) { return UserController(b).Save("g1", save); },
       "/Android/User/Save",
       {{"generate_id", "g1"}, {"save_data", save}}},
      {[](auto& b) { return UserController(b).FinishRestore("g1"); },
       "/Android/User/FinishRestore",
       {{"generate_id", "g1"}}},
      {[](auto& b) { return UserController(b).ErrorLogHistory("g1", "boom", "1.0.0"); },
       "/Android/User/ErrorLogHistory",
       {{"generate_id", "g1"}, {"error_des", "boom"}, {"app_ver", "1.0.0"}}},
      {[](auto& b) { return Ignore(UserController(b).CheckLoginBonus("g1")); },
       "/Android/User/CheckLoginBonus",
       {{"generate_id", "g1"}}},
      {[](auto& b) { return Ignore(UserController(b).GetLoginBonus("g1", 1, "1.0.0")); },
       "/Android/User/GetLoginBonus",
       {{"generate_id", "g1"}, {"video", "1"}, {"app_ver", "1.0.0"}}},
      {[](auto& b) { return UserController(b).UpdateTutorialState("g1", 2, 3); },
       "/Android/User/UpdateTutorialState",
       {{"generate_id", "g1"}, {"tutorial_category", "2"}, {"tutorial_id", "3"}}},
      {[](auto& b) { return UserController(b).InsertHistory("g1", "1_5_105", "1", "1.0.0"); },
       "/Android/User/InsertHistory",
       {{"generate_id", "g1"}, {"coin_hst", "1_5_105"}, {"reward_hst", "1"}, {"app_ver", "1.0.0"}}},
      {[](auto& b) { return Ignore(GeneralController(b).GetGeneral()); }, "/Android/General/GetGeneral", {}},
      {[&](auto& b) {
         // The eight numbers are all different, so two of them passed on in the wrong order would
         // show up under the wrong field names.
         return PuzzleController(b).FinishStage("g1", 12, 0, 95, 1, 2, 3, 4, 5, save, "1.0.0");
       },
       "/Android/Puzzle/FinishStage",
       {{"generate_id", "g1"},
        {"stage_id", "12"},
        {"result", "0"},
        {"time", "95"},
        {"continue_num", "1"},
        {"bomb", "2"},
        {"shuffle", "3"},
        {"release_barrier", "4"},
        {"break_block", "5"},
        {"save_data", save},
        {"app_ver", "1.0.0"}}},
      {[&](auto& b) { return Ignore(TakeoverController(b).Register("g1", "pass1234", save)); },
       "/Android/Takeover/Register",
       {{"generate_id", "g1"}, {"password", "pass1234"}, {"save_data", save}}},
      {[&](auto& b) {
         // Five strings in a row, which the compiler cannot tell apart; distinct values make a
         // swap of the old and new password, for example, visible in the form.
         return Ignore(TakeoverController(b).ChangePassword("g1", "K7QMX2PA", "pass1234", "word5678", save));
       },
       "/Android/Takeover/ChangePassword",
       {{"generate_id", "g1"},
        {"takeover_id", "K7QMX2PA"},
        {"old_password", "pass1234"},
        {"new_password", "word5678"},
        {"save_data", save}}},
      {[](auto& b) { return Ignore(TakeoverController(b).Load("g2", "K7QMX2PA", "pass1234")); },
       "/Android/Takeover/Load",
       {{"generate_id", "g2"}, {"takeover_id", "K7QMX2PA"}, {"password", "pass1234"}}},
      {[](auto& b) { return Ignore(PresentController(b).LoadPresents("g1")); },
       "/Android/Present/LoadPresents",
       {{"generate_id", "g1"}}},
      {[](auto& b) { return Ignore(PresentController(b).GetPresent("g1", 42)); },
       "/Android/Present/GetPresent",
       {{"generate_id", "g1"}, {"id", "42"}}},
      {[](auto& b) { return Ignore(PurchaseController(b).GetProducts("g1")); },
       "/Android/Purchase/GetProducts",
       {{"generate_id", "g1"}}},
      {[](auto& b) { return Ignore(PurchaseController(b).GetProductList()); },
       "/Android/Purchase/GetProductList",
       {}},
      {[](auto& b) { return Ignore(Trevik::Purchase::PurchaseController(b).GetProductList()); },
       "/Android/Purchase/GetProductList",
       {}},
      {[](auto& b) { return Ignore(Trevik::Ad::AdController(b).GetAdList(3, "1.0.0", "Japanese")); },
       "/Android/Ad/GetAdList",
       {{"ver", "3"}, {"app_ver", "1.0.0"}, {"language", "Japanese"}}},
      {[&](auto& b) {
         // The second time is one day, 13 hours and 5 seconds after the epoch, which reads
         // 1/2/1970 1:00:05 PM. The first is midnight, where a twelve-hour clock has to print 12
         // and not 0.
         return Trevik::InstallReferrer::InstallReferrerController(b).InsertInstallReferrerHistory(
             "g1", "utm_source=garden", at(0), at(86400 + 13 * 3600 + 5));
       },
       "/Android/InstallReferrer/InsertInstallReferrerHistory",
       {{"generate_id", "g1"},
        {"referrer", "utm_source=garden"},
        {"click_datetime", "1/1/1970 12:00:00 AM"},
        {"install_begin_datetime", "1/2/1970 1:00:05 PM"}}},
  };
  // Must come before the calls run: the two referrer times are written in the device's format, and
  // the expected texts are the en_US ones.
  SetDeviceLanguage("en_US.UTF-8");
  FakeServer server;
  // These three calls fail on an answer that names no player, so the default nil reply will not
  // do. The bytes are a one-element array holding the one-letter string "p". The other addresses
  // keep the nil reply, which their calls accept.
  for (const char* path : {"/Android/User/Register", "/Android/User/Login", "/Android/Takeover/Load"})
    server.Answer(path, {.body = testserver::Bytes({0x91, 0xa1, 'p'})});  // a player
  // Each call runs to its end before the next starts, so the last hit belongs to the call being
  // checked.
  for (const Call& call : calls) {
    auto outcome = testenv::Run(call.start(server.Base()));
    // The text after << is evaluated only when the expectation fails, and then error holds a
    // value, so the dereference is valid.
    EXPECT_FALSE(outcome.error) << call.path << ": " << *outcome.error;
    // Has to stop the test here, because back() on an empty list is undefined.
    ASSERT_FALSE(server.Hits().empty());
    EXPECT_EQ(server.Hits().back().path, call.path);
    // Compares names, values, order and count together, so an extra field fails as well. An empty
    // body gives an empty list, which is what the calls without fields expect.
    EXPECT_EQ(testserver::FormOf(server.Hits().back().body), call.fields) << call.path;
  }
  // Looking at the last hit alone would not notice a call that posted twice; the total does.
  EXPECT_EQ(server.Hits().size(), std::size(calls));
}

// Code that holds a controller by the server's contract reaches the same calls.
TEST(Controllers, TheContractsLeadToTheControllersCalls) {
  namespace shared = Orbelle::Api::ServerShared;
  auto at = [](int seconds) { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); };
  // Each lambda calls through a const reference to the interface, so the methods must be callable
  // on a const object and must be reached through the contract. The addresses are checked here,
  // the fields in the test above.
  const std::pair<std::function<engine::Task<>(const std::string& base)>, std::string> calls[] = {
      {[](auto& b) {
         // The controller is a local that ends with the lambda, while the task it returned is run
         // afterwards; the task must therefore hold whatever it still needs.
         UserController user(b);
         return static_cast<const shared::User::IUserController&>(user).FinishRestore("g1");
       },
       "/Android/User/FinishRestore"},
      {[](auto& b) {
         GeneralController general(b);
         return Ignore(static_cast<const shared::General::IGeneralController&>(general).GetGeneral());
       },
       "/Android/General/GetGeneral"},
      {[](auto& b) {
         TakeoverController takeover(b);
         return Ignore(
             static_cast<const shared::Takeover::ITakeoverController&>(takeover).Load("g", "t", "p"));
       },
       "/Android/Takeover/Load"},
      {[](auto& b) {
         PresentController present(b);
         return Ignore(static_cast<const shared::Present::IPresentController&>(present).GetPresent("g", 1));
       },
       "/Android/Present/GetPresent"},
      {[](auto& b) {
         PuzzleController puzzle(b);
         return static_cast<const shared::Puzzle::IPuzzleController&>(puzzle).FinishStage("g", 1, 0, 1, 0, 0,
                                                                                          0, 0, 0, "", "1");
       },
       "/Android/Puzzle/FinishStage"},
      {[](auto& b) {
         Trevik::Ad::AdController ad(b);
         return Ignore(static_cast<const Trevik::Ad::IAdController&>(ad).GetAdList(0, "1", "English"));
       },
       "/Android/Ad/GetAdList"},
      {[&](auto& b) {
         Trevik::InstallReferrer::InstallReferrerController referrer(b);
         return static_cast<const Trevik::InstallReferrer::IInstallReferrerController&>(referrer)
             .InsertInstallReferrerHistory("g", "r", at(0), at(0));
       },
       "/Android/InstallReferrer/InsertInstallReferrerHistory"},
  };
  SetDeviceLanguage("en_US.UTF-8");
  FakeServer server;
  // Load is the one call in this table whose answer must name a player; the others get by with the
  // default nil.
  server.Answer("/Android/Takeover/Load", {.body = testserver::Bytes({0x91, 0xa1, 'g'})});  // names a player
  for (const auto& [start, path] : calls) {
    auto outcome = testenv::Run(start(server.Base()));
    EXPECT_FALSE(outcome.error) << path << ": " << *outcome.error;
    ASSERT_FALSE(server.Hits().empty());
    EXPECT_EQ(server.Hits().back().path, path);
  }
}

// An answer that hands the device a player must name one: storing a nil or id-less answer would lose
// the player, so it fails the call like any other bad answer.
TEST(Controllers, AnAnswerThatNamesNoPlayerFailsRegisterLoginAndLoad) {
  using testserver::Bytes;
  // The three calls whose answer gives the device its player. Each is started again for every case
  // below, so the lambdas keep no state.
  const std::function<engine::Task<>(const std::string&)> calls[] = {
      [](auto& b) { return Ignore(UserController(b).Register("English", "1.0.0", "Desk")); },
      [](auto& b) { return Ignore(UserController(b).Login("g1", "1.0.0", "Desk", "1")); },
      [](auto& b) { return Ignore(TakeoverController(b).Load("g1", "K7QMX2PA", "pass1234")); },
  };
  // The bodies are MessagePack: 0x90 is an array without elements, 0xa0 an empty string and 0xc0
  // nil. The last case shows that the id is enough by itself: {0x91, 0xa1, 'g'} ends after it and
  // still succeeds.
  struct Case {
    const char* name;
    std::string body;
    bool fails;
  } cases[] = {
      {"nil", testserver::kNil, true},
      {"an empty record", Bytes({0x90}), true},
      {"an empty id", Bytes({0x92, 0xa0, 0xa1, 'p'}), true},
      {"a nil id", Bytes({0x93, 0xc0, 0xa1, 'p', 0xc0}), true},
      {"an id alone", Bytes({0x91, 0xa1, 'g'}), false},
  };
  FakeServer server;
  for (const Case& c : cases) {
    // Answer replaces the replies stored for a path, so nothing from the previous case is left
    // over.
    for (const char* path : {"/Android/User/Register", "/Android/User/Login", "/Android/Takeover/Load"})
      server.Answer(path, {.body = c.body});
    for (const auto& call : calls) {
      auto outcome = testenv::Run(call(server.Base()));
      // value_or is needed because this message is also built when an expected error is absent.
      EXPECT_EQ(outcome.error.has_value(), c.fails) << c.name << ": " << outcome.error.value_or("");
      // Tests the error again, since a failed EXPECT does not stop the test and the lines below
      // dereference it.
      if (c.fails && outcome.error) {
        EXPECT_TRUE(outcome.error->starts_with("Url:" + server.Base() + "/Android/")) << *outcome.error;
        EXPECT_NE(outcome.error->find(", Error:the answer names no player"), std::string::npos);
        // Load sends this password in its form. The error text names the address but must not
        // repeat what was sent.
        EXPECT_EQ(outcome.error->find("pass1234"), std::string::npos) << *outcome.error;
      }
    }
  }
}

TEST(Controllers, ReferrerTimesFollowTheDevicesCulture) {
  using Trevik::InstallReferrer::InstallReferrerController;
  auto at = [](int seconds) { return std::chrono::system_clock::time_point(std::chrono::seconds(seconds)); };
  // The Japanese form puts the year first, pads month and day, and counts hours from 0 without
  // padding: 86400 + 5 seconds gives 1970/01/02 0:00:05.
  SetDeviceLanguage("ja_JP.UTF-8");
  EXPECT_EQ(InstallReferrerController::DateTimeText(at(86400 + 5)), "1970/01/02 0:00:05");
  // The second setting must take effect within the same process, so DateTimeText cannot keep the
  // language it found on its first call.
  SetDeviceLanguage("en_US.UTF-8");
  // 12 * 3600 seconds is noon, the other edge of the twelve-hour clock: 12 with PM.
  EXPECT_EQ(InstallReferrerController::DateTimeText(at(12 * 3600)), "1/1/1970 12:00:00 PM");
}

}  // namespace
