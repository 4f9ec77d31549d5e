// Grants that must come once: the day's login bonus and each present, however many requests race.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "local_server/local_server_fixture.h"
#include "platform/msgpack_record.h"
#include "server/controllers/present_controller.h"
#include "server/controllers/user_controller.h"
#include "server/records/login_bonus_mpo.h"

namespace {

using namespace std::chrono_literals;
using namespace Orbelle::Controllers;
using Orbelle::Api::ServerShared::User::LoginBonusMpo;

// Registers a fresh player for each test, fires identical requests from many threads at once and
// counts how many were granted. The game's controllers then read the state back, to show that the
// winner's grant was recorded and that a later request gets nothing more. The tests move the
// engine's clock, which outlives the fixture, so its offset is set back to zero afterwards.
class Grants : public localtest::LocalServerTest {
 protected:
  void TearDown() override { engine::clock::SetOffset(0s); }

  // The statuses and bodies of the same request sent from many threads at once.
  std::vector<localtest::Answer> Race(const std::string& path, const std::string& body, int count = 16) {
    // Sized before the threads start, so that each writes to its own element and needs no lock.
    std::vector<localtest::Answer> answers(static_cast<std::size_t>(count));
    // The threads spin on this until all are created, so that the requests overlap instead of
    // leaving one by one.
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i)
      threads.emplace_back([&, i] {
        while (!go) std::this_thread::yield();
        answers[static_cast<std::size_t>(i)] = Post(path, body);
      });
    go = true;
    // The threads hold references to answers, go, path and body, so they must end before this
    // method returns.
    for (auto& thread : threads) thread.join();
    return answers;
  }

  std::string id_;
  void SetUp() override {
    // The base starts the server and sets the url, so it has to come before Register.
    LocalServerTest::SetUp();
    auto user = Await(UserController(Url::Main()).Register("English", "1.0.0", "Desk"));
    id_ = user ? user->generate_id : "";
  }
};

TEST_F(Grants, OneLoginBonusADayHoweverManyRequestsRaceForIt) {
  auto check = Await(UserController(Url::Main()).CheckLoginBonus(id_));
  ASSERT_TRUE(check);
  EXPECT_EQ(check->loginBonusFlag, 0);  // due
  EXPECT_EQ(check->loginBonusDays, 1);  // today would be the first day

  int granted = 0;
  for (const auto& answer :
       Race("/Android/User/GetLoginBonus", "generate_id=" + id_ + "&video=0&app_ver=1.0.0")) {
    ASSERT_EQ(answer.status, 200);
    auto bonus = platform::msgpack::DecodeAs<LoginBonusMpo>(answer.body);
    // Here 1 means granted by this very request, while in the check above 0 means still due. The
    // requests that lose the race are answered with 200 as well, so only the flag tells them
    // apart.
    if (bonus.loginBonusFlag == 1) {
      ++granted;
      EXPECT_EQ(bonus.loginBonusDays, 1);
    }
  }
  EXPECT_EQ(granted, 1);
  auto done = Await(UserController(Url::Main()).CheckLoginBonus(id_));
  EXPECT_NE(done->loginBonusFlag, 0);
  EXPECT_EQ(done->loginBonusDays, 1);
  EXPECT_EQ(Await(UserController(Url::Main()).GetLoginBonus(id_, 1, "1.0.0"))->loginBonusFlag, 0);

  // The game's wall clock says tomorrow.
  engine::clock::SetOffset(24h);
  // The server was started with the engine's clock, so the 24 hours move its day too: the bonus is
  // due again and the count goes from 1 to 2.
  auto tomorrow = Await(UserController(Url::Main()).CheckLoginBonus(id_));
  EXPECT_EQ(tomorrow->loginBonusFlag, 0);
  EXPECT_EQ(tomorrow->loginBonusDays, 2);
  auto second = Await(UserController(Url::Main()).GetLoginBonus(id_, 1, "1.0.0"));
  EXPECT_EQ(second->loginBonusFlag, 1);
  EXPECT_EQ(second->loginBonusDays, 2);
}

TEST_F(Grants, TheWelcomePresentIsHandedOverOnce) {
  auto box = Await(PresentController(Url::Main()).LoadPresents(id_));
  ASSERT_TRUE(box && box->presents && box->presents->size() == 1u);
  const auto& welcome = *box->presents->at(0);
  EXPECT_EQ(welcome.item_data, "1_100");
  EXPECT_FALSE(welcome.description.empty());

  int handed = 0;
  for (const auto& answer :
       Race("/Android/Present/GetPresent", "generate_id=" + id_ + "&id=" + std::to_string(welcome.id))) {
    // Unlike the login bonus, a present already taken is refused by status: one request gets 200
    // and the other fifteen 409.
    if (answer.status == 200)
      ++handed;
    else
      EXPECT_EQ(answer.status, 409);
  }
  EXPECT_EQ(handed, 1);
  EXPECT_TRUE(Await(PresentController(Url::Main()).LoadPresents(id_))->presents->empty());
  Failure(PresentController(Url::Main()).GetPresent(id_, welcome.id));

  // Nor can another player take it.
  auto other = Await(UserController(Url::Main()).Register("Japanese", "1.0.0", "Desk"));
  auto theirs = Await(PresentController(Url::Main()).LoadPresents(other->generate_id));
  // The first player asks with the id of the other player's present; the check below shows that
  // the present stays with its owner.
  Failure(PresentController(Url::Main()).GetPresent(id_, theirs->presents->at(0)->id));
  EXPECT_EQ(Await(PresentController(Url::Main()).LoadPresents(other->generate_id))->presents->size(), 1u);
}

}  // namespace
