// The reports of the Home and shop screens follow one rule: the server takes the saves one after
// another, the newest last, and history that is not delivered waits in the history's queue.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "data/master/mst_data.h"
#include "data/shared/save_data_formatter.h"
#include "data/user/user_data.h"
#include "home_fixture.h"
#include "server/controllers/user_controller.h"
#include "server/fake_server.h"
#include "server/network/url.h"
#include "shop/coins/deposit_dialog.h"
#include "shop/coins/free_coin_dialog.h"
#include "support/loopback.h"

namespace {

using namespace std::chrono_literals;
using hometest::Frames;
using hometest::FramesUntil;
using Orbelle::Api::ServerShared::Data::SaveDataFormatter;
using Orbelle::Controllers::UserController;

constexpr int kOpeningFrames = 3 * 60;

class Reports : public ::testing::Test {
 protected:
  void SetUp() override {
    UserData::SetGenerateId("player-1");
    UserData::SetTutorialCategory(8);
    UserData::SetIsAppRated(true);
    server.Answer("/Android/User/InsertHistory", std::string());
    server.On("/Android/User/Save", [this](const httplib::Request& request, httplib::Response&) {
      int now = ++inFlight;
      int most = mostInFlight;
      while (now > most && !mostInFlight.compare_exchange_weak(most, now)) {
      }
      std::this_thread::sleep_for(100ms);  // long enough for a second save to overlap, if one could
      {
        std::lock_guard lock(mutex);
        for (auto& [name, value] : testserver::FormOf(request.body))
          if (name == "save_data") taken.push_back(value);
      }
      --inFlight;
    });
    Url::SetMain(server.Url());
    hometest::Register();
    engine::scenes::LoadNow("Home");
    s = hometest::Current();
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  std::vector<std::string> Taken() {
    std::lock_guard lock(mutex);
    return taken;
  }

  std::atomic<int> inFlight{0};
  std::atomic<int> mostInFlight{0};
  std::mutex mutex;
  std::vector<std::string> taken;  // the save texts, in the order the server took them
  hometest::Scene s;
  testenv::Loopback server;  // last: it stops before what its handlers use goes
};

const MstStory& FirstPostStory() {
  const auto& stories = MstData::Storys();
  auto post = std::find_if(stories.begin(), stories.end(),
                           [](const MstStory& story) { return story.Type == StoryType::PostSNS; });
  EXPECT_NE(post, stories.end());
  return *post;
}

TEST_F(Reports, SavesFromTheShopAndHomeReachTheServerOneAtATimeTheNewestLast) {
  UserData::SetCoin(10);
  UserData::SetDeposit(90);
  DepositDialog::PayOut();  // the shop's save: 100 coins
  Frames(3);                // on its way
  UserData::SetStoryProgress(FirstPostStory().Id - 1);
  s.home->PostSNS();  // Home's save: a new post
  UserData::SetDeposit(5);
  DepositDialog::PayOut();  // the shop's again: 105 coins
  ASSERT_TRUE(FramesUntil([&] { return Taken().size() >= 2 && inFlight == 0; }));
  Frames(30);  // anything more would have come by now

  EXPECT_EQ(mostInFlight, 1) << "two saves were in flight at once, so an older one could land last";
  std::vector<std::string> saves = Taken();
  ASSERT_EQ(saves.size(), 2u) << "the saves asked for meanwhile go as one, with the state by then";
  EXPECT_EQ(SaveDataFormatter::ConvertToMpo(saves[0]).coin, 100);
  auto last = SaveDataFormatter::ConvertToMpo(saves.back());
  EXPECT_EQ(last.coin, 105);
  EXPECT_EQ(last.post.value_or(""), UserData::PostSaveData());
  EXPECT_FALSE(UserData::PostSaveData().empty());
}

// A server that answers with a redirect and a missing address alike: each screen's history waits for
// the next call.
TEST_F(Reports, HistoryThatIsNotDeliveredWaitsInTheQueueFromHomeAndTheShop) {
  for (bool addressless : {false, true}) {
    SCOPED_TRACE(addressless ? "no server address" : "a redirecting server");
    UserController::SetFailedCoinHst("");
    UserController::SetFailedRewardHst("");
    server.On("/Android/User/InsertHistory", [](const httplib::Request&, httplib::Response& response) {
      response.status = 302;
      response.set_header("Location", "/elsewhere");
    });
    if (addressless) Url::SetMain("");
    UserData::SetCoin(85);
    UserData::SetFreeCoinCount(2);
    UserData::SetPuzzleProgress(15);
    UserData::SetCollectTreasure(1);  // the second chest holds 15 coins
    s.home->ApplyUserData();

    s.home->TapTreasureChestButton();  // Home
    Frames(kOpeningFrames + 2);
    ASSERT_EQ(UserData::Coin(), 100);
    s.chest->dialog->Close();
    ASSERT_TRUE(FreeCoinDialog::GrantFreeCoin());  // the shop
    ASSERT_TRUE(FramesUntil([] { return UserController::FailedCoinHst() == "3_15_100,1_5_105"; }))
        << UserController::FailedCoinHst();
    EXPECT_EQ(UserController::FailedRewardHst(), "1");
    Url::SetMain(server.Url());
    engine::scenes::LoadNow("Home");
    s = hometest::Current();
  }
}

}  // namespace
