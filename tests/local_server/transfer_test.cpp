// Moving an account to a second device by transfer id and password.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "local_server/local_server_fixture.h"
#include "server/controllers/takeover_controller.h"
#include "server/controllers/user_controller.h"

namespace {

using localtest::SaveText;
using namespace Orbelle::Controllers;

class Transfer : public localtest::LocalServerTest {
 protected:
  // Returns the new player's generate_id, or empty text if no user came back, so that a failed
  // registration shows in the caller's checks and not as a null access.
  std::string Register() {
    auto user = Await(UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
    return user ? user->generate_id : "";
  }
};

TEST_F(Transfer, ARestoreMovesTheSaveToTheSecondDeviceUntilItIsTakenOver) {
  std::string first = Register();
  // The login stores 1200 coins and progress 30, and the registration then brings 1250 and 31.
  // Load must hand out the second pair, so the save sent with Register has to replace the earlier
  // one.
  Await(UserController(Url::Main()).Login(first, "1.0.0", "Desk", SaveText(1200, 30)));
  auto registered = Await(TakeoverController(Url::Main()).Register(first, "garden-42", SaveText(1250, 31)));
  ASSERT_TRUE(registered);
  EXPECT_TRUE(std::regex_match(registered->takeover_id, std::regex("[2-9A-HJ-NP-Z]{8,16}")))
      << registered->takeover_id;
  EXPECT_EQ(registered->password, "garden-42");

  std::string second = Register();
  // Typed by hand, in lower case.
  std::string typed = registered->takeover_id;
  // tolower is undefined for negative values, so the character goes through unsigned char first.
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  auto loaded = Await(TakeoverController(Url::Main()).Load(second, typed, "garden-42"));
  ASSERT_TRUE(loaded && loaded->save_data);
  // The second device asked under its own id but gets the first player's. The account keeps its id
  // and the device changes over to it, which is why the logins below use first.
  EXPECT_EQ(loaded->generate_id, first);
  EXPECT_EQ(loaded->save_data->coin, 1250);
  EXPECT_EQ(loaded->save_data->puzzle_progress, 31);

  // Until the restore is reported finished, a login hands the save out again and keeps it.
  auto pending = Await(UserController(Url::Main()).Login(first, "1.0.0", "Phone", SaveText(0)));
  ASSERT_TRUE(pending && pending->save_data);
  EXPECT_EQ(pending->save_data->coin, 1250);
  // This ends the pending state. From then on a login stores the device's save again and gets none
  // back.
  Await(UserController(Url::Main()).FinishRestore(first));
  auto after = Await(UserController(Url::Main()).Login(first, "1.0.0", "Phone", SaveText(1300, 32)));
  ASSERT_TRUE(after);
  EXPECT_FALSE(after->save_data);
  EXPECT_EQ(Row(first).saveData, SaveText(1300, 32));
}

TEST_F(Transfer, AWrongIdAndAWrongPasswordAreRefusedAlikeAndChangeNothing) {
  std::string first = Register();
  auto registered = Await(TakeoverController(Url::Main()).Register(first, "garden-42", SaveText(10)));
  std::string second = Register();
  // Posted directly, because the comparison needs the raw status and body of each answer.
  auto wrongPassword =
      Post("/Android/Takeover/Load",
           "generate_id=" + second + "&takeover_id=" + registered->takeover_id + "&password=garden-43");
  // Ten characters from the id's own alphabet, so the id has a valid form and is refused only
  // because nobody has it.
  auto wrongId =
      Post("/Android/Takeover/Load", "generate_id=" + second + "&takeover_id=ZZZZZZZZZZ&password=garden-42");
  EXPECT_EQ(wrongPassword.status, 403);
  EXPECT_EQ(wrongPassword.status, wrongId.status);
  // With the same status and body, an answer does not tell whether the id exists.
  EXPECT_EQ(wrongPassword.body, wrongId.body);
  EXPECT_FALSE(Row(first).restorePending);

  // The game's own call fails without naming the password.
  std::string failure =
      Failure(TakeoverController(Url::Main()).Load(second, registered->takeover_id, "garden-43"));
  // "garden" is common to the right and the wrong password, so one search covers both.
  EXPECT_EQ(failure.find("garden"), std::string::npos) << failure;
}

TEST_F(Transfer, APasswordChangeNeedsTheOldOneAndOnlyTheNewOneLoadsAfterIt) {
  std::string first = Register();
  auto registered = Await(TakeoverController(Url::Main()).Register(first, "garden-42", SaveText(10)));
  const std::string& id = registered->takeover_id;
  // The wrong old password must leave the real one in force. The next call relies on that when it
  // changes "garden-42" successfully.
  Failure(TakeoverController(Url::Main()).ChangePassword(first, id, "garden-00", "meadow-77", SaveText(10)));
  auto changed = Await(
      TakeoverController(Url::Main()).ChangePassword(first, id, "garden-42", "meadow-77", SaveText(11)));
  ASSERT_TRUE(changed);
  // Only the password changes; an id the player has already written down stays valid.
  EXPECT_EQ(changed->takeover_id, id);

  std::string second = Register();
  Failure(TakeoverController(Url::Main()).Load(second, id, "garden-42"));
  EXPECT_TRUE(Await(TakeoverController(Url::Main()).Load(second, id, "meadow-77")));
}

TEST_F(Transfer, PasswordsAreKeptOnlyAsHashes) {
  std::string first = Register();
  Await(TakeoverController(Url::Main()).Register(first, "garden-42", SaveText(10)));
  // With value_or a missing hash fails the check instead of throwing.
  EXPECT_TRUE(Row(first).passwordHash.value_or("").starts_with("$argon2id$"));
  // The server is stopped first, so the files are searched after it has finished with them. The
  // loop takes in each file of the folder, not just the database.
  StopServer();
  for (const auto& file : std::filesystem::directory_iterator(testenv::DataDir() + "/server")) {
    std::ifstream in(file.path(), std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.find("garden-42"), std::string::npos) << file.path();
  }
}

TEST_F(Transfer, APasswordOutsideEightToSixteenCharactersIsNotTaken) {
  std::string first = Register();
  // The two lie just outside the limits, with 7 and 17 characters. They are posted directly to see
  // the server's own 400.
  for (const char* password : {"seven77", "seventeen-chars-x"})
    EXPECT_EQ(Post("/Android/Takeover/Register", "generate_id=" + first + "&password=" + password +
                                                     "&save_data=" + localtest::Escaped(SaveText(1)))
                  .status,
              400)
        << password;
  // A refused registration must not leave a transfer id behind.
  EXPECT_FALSE(Row(first).takeoverId);
  // Sixteen characters, some of them beyond ASCII.
  EXPECT_TRUE(Await(TakeoverController(Url::Main()).Register(first, "花ばたけ-garden-12", SaveText(1))));
}

}  // namespace
