// The server's general settings drive three stored numbers that outlive the run.
#include "server/general/general_manager.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "platform/msgpack_record.h"
#include "platform/network.h"
#include "server/fake_server.h"
#include "server/general/server_config.h"
#include "server/network/url.h"
#include "support/frames.h"
#include "support/log_lines.h"

namespace {

using namespace std::chrono_literals;
using Orbelle::GeneralManager;
using Orbelle::ServerConfig;
using Orbelle::Api::ServerShared::General::GeneralDto;
using Orbelle::Api::ServerShared::General::GeneralMpo;
using testserver::FakeServer;

// Must equal the requested path exactly; for any other path the fake server sends its default nil
// reply and the rows prepared here would never arrive.
const std::string kPath = "/Android/General/GetGeneral";
const std::string kFailure = "GeneralManager.GetGeneral : Failed GeneralController.GetGeneral()";

// Encodes with the same record code the client decodes with, so these tests are about how rows are
// applied; the exact bytes are pinned in the record tests.
std::string Answer(const GeneralMpo& mpo) {
  auto bytes = platform::msgpack::EncodeAs(mpo);
  return std::string(bytes.begin(), bytes.end());
}

// Fills only the members the tests look at; the rest keep the defaults of GeneralDto.
GeneralDto Row(int id, int int1, int int2 = 0, bool active = true) {
  GeneralDto row;
  row.id = id;
  row.int1 = int1;
  row.int2 = int2;
  row.active = active;
  return row;
}

TEST(GeneralManager, WithoutANetworkTheDefaultsHoldAndTheFailureIsLogged) {
  FakeServer server;
  Url::SetMain(server.Base());
  testenv::LogLines log;
  // The switch is global, so it is turned back on before the checks; otherwise a failed one could
  // leave later code offline.
  platform::network::SetOffline(true);
  GeneralManager manager;
  // The result is true although the fetch failed: it does not tell success from failure, and the
  // log is where the failure shows.
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);
  platform::network::SetOffline(false);
  EXPECT_EQ(log.At(engine::LogLevel::Error), std::vector<std::string>{kFailure});
  EXPECT_TRUE(manager.GeneralList().empty());
  // Needs a store without numbers from another test. The next test saves 15, 4 and 12, and later
  // ones expect the defaults again.
  EXPECT_EQ(ServerConfig::RateDialogFirstOpenStageNum(), 10);
  EXPECT_EQ(ServerConfig::RateDialogInterval(), 5);
  EXPECT_EQ(ServerConfig::FirstAdShowStageId(), 5);
}

TEST(GeneralManager, RowsTwoAndThreeAreStoredAndTheLastOfAnIdWins) {
  FakeServer server;
  Url::SetMain(server.Base());
  GeneralMpo mpo;
  // The list is optional and starts out absent, so it has to be created before rows can be pushed
  // through it.
  mpo.generalList.emplace();
  // Id 2 comes twice: 8 and 3 are overwritten by 15 and 4, even though the later row is inactive.
  // Rows 1 and 9 stay in the list but change none of the three numbers.
  for (const GeneralDto& row : {Row(1, 0), Row(2, 8, 3), Row(3, 12), Row(2, 15, 4, false), Row(9, 99)})
    mpo.generalList->push_back(row);
  server.Answer(kPath, {.body = Answer(mpo)});
  GeneralManager manager;
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);
  EXPECT_EQ(manager.GeneralList().size(), 5u);
  EXPECT_EQ(ServerConfig::RateDialogFirstOpenStageNum(), 15);
  EXPECT_EQ(ServerConfig::RateDialogInterval(), 4);
  EXPECT_EQ(ServerConfig::FirstAdShowStageId(), 12);

  // A later run without a network keeps them.
  platform::network::SetOffline(true);
  // A new manager with no rows of its own, so the 12 read afterwards can only come from the store.
  EXPECT_TRUE(testenv::Run(GeneralManager().GetGeneral()).value);
  platform::network::SetOffline(false);
  EXPECT_EQ(ServerConfig::FirstAdShowStageId(), 12);
}

TEST(GeneralManager, AnAnswerWithoutRowsChangesNothingQuietly) {
  FakeServer server;
  Url::SetMain(server.Base());
  testenv::LogLines log;
  // Two replies in turn: a record whose list is nil, then the default reply, whose whole body is
  // nil. Neither counts as a failure.
  server.Answer(kPath, {{.body = testserver::Bytes({0x91, 0xc0})}, {}});
  GeneralManager manager;
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);  // a nil answer
  EXPECT_TRUE(manager.GeneralList().empty());
  EXPECT_TRUE(log.At(engine::LogLevel::Error).empty());
}

// An empty row makes the answer a bad one: the rows before it are applied, the rows after it are
// not, and the list keeps the rows of the last good answer.
TEST(GeneralManager, AnEmptyRowStopsTheRowsAfterItAndTheListStaysAsItWas) {
  FakeServer server;
  Url::SetMain(server.Base());
  testenv::LogLines log;
  GeneralMpo good;
  good.generalList.emplace();
  good.generalList->push_back(Row(1, 0));
  GeneralMpo bad;
  bad.generalList.emplace();
  bad.generalList->push_back(Row(3, 7));
  // Encoded as nil, which makes this an entry without a row rather than a row of zeros.
  bad.generalList->push_back(std::nullopt);
  bad.generalList->push_back(Row(2, 20, 2));
  server.Answer(kPath, {{.body = Answer(good)}, {.body = Answer(bad)}});
  GeneralManager manager;
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);
  EXPECT_EQ(log.At(engine::LogLevel::Error), std::vector<std::string>{kFailure});
  ASSERT_EQ(manager.GeneralList().size(), 1u);
  EXPECT_EQ(manager.GeneralList()[0]->id, 1);
  // Row 3 stands before the empty one, so its 7 is kept; row 2 stands after it, so the next number
  // is still the default 10 and not 20.
  EXPECT_EQ(ServerConfig::FirstAdShowStageId(), 7);
  EXPECT_EQ(ServerConfig::RateDialogFirstOpenStageNum(), 10);
}

// The wall clock moves 1/60 s a frame, as in the driver, so the five seconds are three hundred frames.
TEST(GeneralManager, AServerThatTakesSixSecondsIsGivenUpAfterFive) {
  FakeServer server;
  Url::SetMain(server.Base());
  testenv::LogLines log;
  server.Answer(kPath, {.delay = 6s});
  // From here the engine's clock moves only when the loop advances it, while the server's six
  // seconds run in real time.
  engine::clock::SetManual(engine::clock::Now());
  auto started = engine::clock::Now();
  GeneralManager manager;
  auto outcome = testenv::Start(manager.GetGeneral());
  // The limit of 600 frames, ten seconds of engine time, ends the loop if the call never gives up.
  for (int frame = 0; frame < 10 * 60 && !outcome->done; ++frame) {
    // Rounded up from 1/60 s, so that 300 frames come to 5.0000001 s and reach the limit; rounded
    // down they would fall just short.
    engine::clock::Advance(std::chrono::nanoseconds(16'666'667));
    testenv::Frame();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(outcome->done);
  EXPECT_TRUE(outcome->value);
  auto waited = engine::clock::Now() - started;
  EXPECT_GE(waited, 5s);
  // Leaves room for a few frames after the limit: 305 still pass, while 306 come to slightly more
  // than 5.1 s.
  EXPECT_LT(waited, 5100ms);
  EXPECT_EQ(log.At(engine::LogLevel::Error), std::vector<std::string>{kFailure});
}

// No address is set here. The missing address must end as a logged failure, not as an exception
// that reaches the caller.
TEST(GeneralManager, WithoutAnAddressTheFetchFailsLikeAnyOtherAndIsLogged) {
  testenv::LogLines log;
  GeneralManager manager;
  EXPECT_TRUE(testenv::Run(manager.GetGeneral()).value);
  EXPECT_EQ(log.At(engine::LogLevel::Error), std::vector<std::string>{kFailure});
  EXPECT_EQ(ServerConfig::FirstAdShowStageId(), 5);
}

}  // namespace
