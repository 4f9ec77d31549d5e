// The coin and reward history reaches the server once, in order, whatever fails on the way.
#include <gtest/gtest.h>

#include "platform/network.h"
#include "platform/preference_store.h"
#include "server/controllers/user_controller.h"
#include "server/fake_server.h"
#include "support/frames.h"
#include "support/log_lines.h"

namespace {

using Orbelle::Controllers::UserController;
using testserver::FakeServer;

const std::string kPath = "/Android/User/InsertHistory";

// Reads by position: the player's id is field 0, the coin text 1 and the reward text 2. at()
// throws if the form is shorter, so a malformed request cannot pass unnoticed.
std::pair<std::string, std::string> SentHistory(const FakeServer::Hit& hit) {
  auto fields = testserver::FormOf(hit.body);
  return {fields.at(1).second, fields.at(2).second};
}

// The callers pass literals, whose temporary strings are gone while a started task may still be
// waiting its turn, so the task has to hold its own copies.
engine::Task<> Insert(const FakeServer& server, const std::string& coin, const std::string& reward = "") {
  return UserController(server.Base()).InsertHistory("g1", coin, reward, "1.0.0");
}

TEST(HistoryQueue, AFailedEntryGoesOutAgainInFrontOfTheNextAndTheStoreEmpties) {
  FakeServer server;
  testenv::LogLines log;
  // Two failures, then a default reply with status 200, which stays for any further request.
  server.Answer(kPath, {{.status = 500}, {.status = 500}, {}});
  // The call ends normally even though the server refused the entry; what failed shows in the
  // stored texts and the log.
  EXPECT_TRUE(testenv::Run(Insert(server, "1_5_105", "1")).value);
  EXPECT_EQ(UserController::FailedCoinHst(), "1_5_105");
  EXPECT_EQ(UserController::FailedRewardHst(), "1");
  ASSERT_EQ(log.At(engine::LogLevel::Error).size(), 1u);
  // rfind with start 0 can match only at the beginning, so this checks the prefix and leaves the
  // reason after it open.
  EXPECT_EQ(log.At(engine::LogLevel::Error)[0].rfind("Url:" + server.Base() + kPath + ", Error:", 0), 0u);

  // A second failure keeps the whole text it sent, not a doubled list.
  EXPECT_TRUE(testenv::Run(Insert(server, "7_-50_55")).value);
  // The waiting text comes first, then a comma, then the new entry. The empty reward text adds no
  // comma, so the other list stays "1".
  EXPECT_EQ(UserController::FailedCoinHst(), "1_5_105,7_-50_55");
  EXPECT_EQ(UserController::FailedRewardHst(), "1");

  EXPECT_TRUE(testenv::Run(Insert(server, "")).value);
  EXPECT_EQ(UserController::FailedCoinHst(), "");
  EXPECT_EQ(UserController::FailedRewardHst(), "");
  auto hits = server.Hits();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(SentHistory(hits[1]), (std::pair<std::string, std::string>{"1_5_105,7_-50_55", "1"}));
  // The third call brought nothing new, so it repeats exactly what the second one sent, and its
  // success empties the store.
  EXPECT_EQ(SentHistory(hits[2]), (std::pair<std::string, std::string>{"1_5_105,7_-50_55", "1"}));
}

TEST(HistoryQueue, ARedirectIsNoDeliveryTheEntryWaitsForTheNextCall) {
  FakeServer server;
  // Only the first request gets the 302. The entry stays stored and leads the next request.
  server.Answer(kPath, {{.status = 302}, {}});
  EXPECT_TRUE(testenv::Run(Insert(server, "3_15_100")).value);
  EXPECT_EQ(UserController::FailedCoinHst(), "3_15_100");
  EXPECT_TRUE(testenv::Run(Insert(server, "1_5_105", "1")).value);
  auto hits = server.Hits();
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(SentHistory(hits[1]), (std::pair<std::string, std::string>{"3_15_100,1_5_105", "1"}));
  EXPECT_EQ(UserController::FailedCoinHst(), "");
}

TEST(HistoryQueue, WithoutANetworkTheEntryWaitsAndTheReasonIsLogged) {
  FakeServer server;
  testenv::LogLines log;
  platform::network::SetOffline(true);
  EXPECT_TRUE(testenv::Run(Insert(server, "6_-30_70")).value);
  platform::network::SetOffline(false);
  EXPECT_EQ(log.At(engine::LogLevel::Error), std::vector<std::string>{"ネットワークに繋がっていません。"});
  EXPECT_EQ(UserController::FailedCoinHst(), "6_-30_70");

  // Two empty texts still go out, carrying what waits.
  EXPECT_TRUE(testenv::Run(Insert(server, "")).value);
  // One hit in all: the attempt made offline never reached the server.
  ASSERT_EQ(server.Hits().size(), 1u);
  EXPECT_EQ(SentHistory(server.Hits()[0]), (std::pair<std::string, std::string>{"6_-30_70", ""}));
}

TEST(HistoryQueue, OverlappingCallsGoOutOneAtATimeAndNeitherDropNorRepeatAnEntry) {
  FakeServer server;
  // The first request fails only after 100 ms, so the other two calls are started while it is
  // still open.
  server.Answer(kPath, {{.status = 500, .delay = std::chrono::milliseconds(100)}, {}, {}});
  auto first = testenv::Start(Insert(server, "1_5_105", "1"));
  auto second = testenv::Start(Insert(server, "6_-30_75"));
  auto third = testenv::Start(Insert(server, "2_10_85", "2"));
  ASSERT_TRUE(testenv::FramesUntil([&] { return first->done && second->done && third->done; }));
  auto hits = server.Hits();
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(SentHistory(hits[0]), (std::pair<std::string, std::string>{"1_5_105", "1"}));
  // The second call must read the store after the first has saved its failure. Had it read
  // earlier, 1_5_105 would be missing here.
  EXPECT_EQ(SentHistory(hits[1]), (std::pair<std::string, std::string>{"1_5_105,6_-30_75", "1"}));
  // The second request delivered both entries and cleared the store, so the third carries only its
  // own.
  EXPECT_EQ(SentHistory(hits[2]), (std::pair<std::string, std::string>{"2_10_85", "2"}));
  EXPECT_EQ(UserController::FailedCoinHst(), "");
}

TEST(HistoryQueue, EntriesAreWrittenAsTheServerReadsThem) {
  using Orbelle::Api::ServerShared::Data::CoinType;
  using Orbelle::Api::ServerShared::Data::RewardType;
  // The type's number and the two values are joined with underscores, and a minus sign stays with
  // its value. A reward is its number alone.
  EXPECT_EQ(UserController::CoinHistory(CoinType::FreeCoin, 5, 105), "1_5_105");
  EXPECT_EQ(UserController::CoinHistory(CoinType::ItemUse, -30, 70), "6_-30_70");
  EXPECT_EQ(UserController::RewardHistory(RewardType::LifeRecovery), "3");
}

TEST(HistoryQueue, WaitingTextsAreStoredWithoutAFlushOfTheirOwn) {
  FakeServer server;
  server.Answer(kPath, {.status = 500});
  // Counted after the server is set up and before the call, so any commit made by the failing
  // insert would change it.
  auto commits = platform::Prefs().Commits();
  EXPECT_TRUE(testenv::Run(Insert(server, "1_5_105")).value);
  EXPECT_EQ(platform::Prefs().Commits(), commits);
  // The text can be read back although nothing was committed; it goes to disk with whichever
  // commit comes next.
  EXPECT_EQ(UserController::FailedCoinHst(), "1_5_105");
}

}  // namespace
