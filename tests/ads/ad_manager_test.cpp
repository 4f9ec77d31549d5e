/*
 * Runs AdManager against a loopback server and the preference store to pin down which ad table it
 * uses and how it draws from it. A test builds a manager, scripts the server's answer, runs the
 * load to its end through the LoadAd helper and reads the table in use back through Spots. The
 * stored table and its version sit in preferences under two keys that share one cache key, so a
 * second manager in the same test starts from what the first one stored. The draw test needs no
 * server: it seeds the random source and counts results.
 */
#include "ads/ad_manager.h"

#include <gtest/gtest.h>

#include "ad_fixture.h"
#include "engine/core/random.h"
#include "platform/device.h"
#include "platform/preference_store.h"
#include "support/loopback.h"

namespace {

using namespace adtest;
using testenv::Loopback;
using Trevik::Ad::Mpo::AdInfoesMpo;

constexpr const char* kKey = "NRKJ2wHO95Kw1OQ2ipcktWpPluBIPS8h";
// Both entries end in the same cache key, which lets the tests plant or inspect them without going
// through a manager.
const std::string kTableKey = std::string(AdManager::kCacheKeyPrefix) + kKey;
const std::string kVersionKey = std::string(AdManager::kDataVerKeyPrefix) + kKey;
constexpr const char* kAdList = "/Android/Ad/GetAdList";

AdInfoesMpo TableOf(std::vector<AdInfoMpo> rows, int ver) {
  AdInfoesMpo table;
  // Filling the optional makes the list present even when rows is empty; a default-constructed
  // AdInfoesMpo has no list at all, which the last test relies on.
  table.AdInfoes.emplace(rows.begin(), rows.end());
  table.ver = ver;
  return table;
}

// Runs the load to its end; the failure's text, or none.
std::optional<std::string> LoadAd(AdManager& manager) {
  std::optional<std::string> error;
  bool done = false;
  // The manager and the two results go in as parameters, not captures: parameters are kept in the
  // coroutine's frame, while captures would live in the lambda object, a temporary that is gone
  // once this statement ends, even if the load is still suspended.
  engine::Detach([](AdManager& m, std::optional<std::string>& e, bool& d) -> engine::Task<> {
    try {
      co_await m.LoadAd();
    } catch (const std::exception& x) {
      e = x.what();
    }
    // Set after the try block, so a load that throws ends the wait just as one that succeeds.
    d = true;
  }(manager, error, done));
  EXPECT_TRUE(FramesUntil([&] { return done; }));
  return error;
}

// The tests recognise a table by these percents: 40 at spot 1 means the defaults, another number
// the table a test had the server send.
std::vector<int> Spots(const AdManager& manager, int spot) {
  std::vector<int> percents;
  for (const auto& info : manager.GetAdInfoes(spot)) percents.push_back(info.percent);
  return percents;
}

class Manager : public ::testing::Test {
 protected:
  // Runs after the test body's own managers are gone but while the server and the fixture's other
  // members still exist.
  void TearDown() override { engine::scenes::Shutdown(); }
  Loopback server;
  platform::PreferenceStore& prefs = platform::Prefs();
};

// With nothing stored, the constructor writes the defaults but no version, so the request says
// ver=0 and the server's version 3 counts as newer.
TEST_F(Manager, AFirstRunStoresTheDefaultsAndAdoptsANewerServerTable) {
  AdManager manager(server.Url(), DefaultTable(), kKey);
  EXPECT_EQ(prefs.GetString(kTableKey), "146,147,147,1,0,40,147,2,0,100,147,3,0,40,0");
  EXPECT_FALSE(prefs.HasKey(kVersionKey));

  server.Answer(kAdList, platform::msgpack::EncodeAs(TableOf(Table({{1, 0, 70}, {3, 0, 10}}), 3)));
  // Taken after the constructor has stored the defaults, so the difference below counts the
  // adoption alone.
  auto commits = prefs.Commits();
  EXPECT_EQ(LoadAd(manager), std::nullopt);
  ASSERT_EQ(server.Hits().size(), 1u);
  EXPECT_EQ(server.Hits()[0].body, "ver=0&app_ver=" + platform::device::AppVersion() +
                                       "&language=" + platform::device::LanguageName());
  EXPECT_EQ(Spots(manager, 1), std::vector<int>{70});
  EXPECT_EQ(prefs.GetInt(kVersionKey), 3);
  EXPECT_EQ(prefs.GetString(kTableKey), AdManager::CacheText(manager.AdInfoMpoes()));
  EXPECT_EQ(prefs.Commits(), commits + 1) << "the version and its table are one commit";

  // A later run starts from the stored table and asks with its version.
  AdManager later(server.Url(), DefaultTable(), kKey);
  EXPECT_EQ(Spots(later, 1), std::vector<int>{70});
  EXPECT_EQ(LoadAd(later), std::nullopt);
  EXPECT_TRUE(server.Hits().back().body.starts_with("ver=3&"));
}

// Adoption needs a strictly greater version: 0 against nothing stored and 4 against 4 are both
// refused. A refusal is not an error, so LoadAd still returns normally, and the percent stays at
// 40 instead of the 5 that was sent.
TEST_F(Manager, ATableThatIsNotNewerIsTurnedAway) {
  AdManager manager(server.Url(), DefaultTable(), kKey);
  server.Answer(kAdList, platform::msgpack::EncodeAs(TableOf(Table({{1, 0, 5}}), 0)));
  EXPECT_EQ(LoadAd(manager), std::nullopt);
  EXPECT_EQ(Spots(manager, 1), std::vector<int>{40}) << "version 0 is never adopted";

  // Planted after the manager was built, so the refusal below holds only if the load compares with
  // the stored version and not with one remembered from construction.
  prefs.SetInt(kVersionKey, 4);
  server.Answer(kAdList, platform::msgpack::EncodeAs(TableOf(Table({{1, 0, 5}}), 4)));
  EXPECT_EQ(LoadAd(manager), std::nullopt);
  EXPECT_EQ(Spots(manager, 1), std::vector<int>{40});
}

TEST_F(Manager, AFailedFetchKeepsTheStoredTableAndReachesTheCaller) {
  {
    AdManager first(server.Url(), DefaultTable(), kKey);
    server.Answer(kAdList, platform::msgpack::EncodeAs(TableOf(Table({{1, 0, 90}}), 2)));
    ASSERT_EQ(LoadAd(first), std::nullopt);
  }
  AdManager manager(server.Url(), DefaultTable(), kKey);
  // The answers fail at different stages, from the status to the decoding. The last one announces
  // a huge list and sends none of it, so the decoder has to fail on the missing data.
  struct Case {
    const char* name;
    Loopback::Handler answer;
  } cases[] = {
      {"an error status", [](auto&, httplib::Response& res) { res.status = 500; }},
      {"an empty body", [](auto&, httplib::Response& res) { res.set_content("", "application/x-msgpack"); }},
      {"nil", [](auto&, httplib::Response& res) { res.set_content("\xc0", "application/x-msgpack"); }},
      {"a wrong type",
       [](auto&, httplib::Response& res) { res.set_content("\x92\xa1x\x01", "application/x-msgpack"); }},
      {"four billion elements",
       [](auto&, httplib::Response& res) {
         res.set_content("\xdd\xff\xff\xff\xff", "application/x-msgpack");
       }},
  };
  for (const auto& c : cases) {
    server.On(kAdList, c.answer);
    // Puts a different table in memory first. Seeing 90 afterwards, not 1, proves that a failed
    // load goes back to the stored table and does not merely leave memory alone.
    manager.SetAdInfoMpoes(TableOf(Table({{1, 0, 1}}), 9));
    EXPECT_NE(LoadAd(manager), std::nullopt) << c.name;
    EXPECT_EQ(Spots(manager, 1), std::vector<int>{90}) << c.name;
  }
  platform::network::SetOffline(true);
  EXPECT_NE(LoadAd(manager), std::nullopt);
  // Still the version stored by the first manager: neither the bad answers nor the offline attempt
  // touched it.
  EXPECT_EQ(prefs.GetInt(kVersionKey), 2);
}

// The table and its version are deleted together, so the next run's defaults can take the server's
// table again; with the version kept, no table of that version would ever be adopted.
TEST_F(Manager, AnUnreadableStoredTableIsDeletedWithItsVersion) {
  // The texts are broken in different ways, among them a piece that is no number and an empty
  // piece. The constructor throws for each, yet it must have deleted both entries before the
  // exception leaves it.
  for (const char* text : {"146,147,x,1", "146,147", "300,1", "146,,1"}) {
    prefs.SetString(kTableKey, text);
    prefs.SetInt(kVersionKey, 5);
    EXPECT_ANY_THROW(AdManager(server.Url(), DefaultTable(), kKey)) << text;
    EXPECT_FALSE(prefs.HasKey(kTableKey)) << text;
    EXPECT_FALSE(prefs.HasKey(kVersionKey)) << text;
  }
  AdManager manager(server.Url(), DefaultTable(), kKey);
  server.Answer(kAdList, platform::msgpack::EncodeAs(TableOf(Table({{1, 0, 60}}), 5)));
  EXPECT_EQ(LoadAd(manager), std::nullopt);
  EXPECT_EQ(Spots(manager, 1), std::vector<int>{60});
}

TEST_F(Manager, WithoutACacheKeyNothingIsStored) {
  AdManager manager(server.Url(), DefaultTable(), "");
  EXPECT_EQ(Spots(manager, 2), std::vector<int>{100});
  // Compared with zero and not with an earlier count, so even the constructor's storing of the
  // defaults must not happen here.
  EXPECT_EQ(prefs.Commits(), 0);
  EXPECT_EQ(manager.DataVer(), 0);
}

// Shares over many seeded draws.
std::map<int, double> Shares(const AdManager& manager, int spot, bool force) {
  // A fixed seed repeats the same sequence on each run. Over 20000 draws a share of 0.4 has a
  // standard deviation of about 0.0035, so the tolerance of 0.02 used below is wide.
  engine::random::Seed(7);
  std::map<int, double> count;
  constexpr int kDraws = 20000;
  // A type that is never drawn gets no entry in the map, which is why the test can ask for a count
  // of zero for -1.
  for (int i = 0; i < kDraws; ++i) ++count[force ? manager.ForceGetAdType(spot) : manager.GetAdType(spot)];
  for (auto& [type, n] : count) n /= kDraws;
  return count;
}

TEST_F(Manager, TheDrawGivesEachEntryItsShare) {
  // Rows are spot, type and percent. Spot 1 gives 40 to type 0 and leaves 60 for -1, no ad. At
  // spot 2 the first 70 is taken whole and the second entry gets only the 30 that remain.
  AdManager manager("", Table({{1, 0, 40}, {2, 0, 70}, {2, 1, 70}, {3, 0, 0}, {3, 1, 0}}), "");
  auto one = Shares(manager, 1, false);
  EXPECT_NEAR(one[0], 0.4, 0.02);
  EXPECT_NEAR(one[-1], 0.6, 0.02);
  auto two = Shares(manager, 2, false);
  EXPECT_NEAR(two[0], 0.7, 0.02);
  EXPECT_NEAR(two[1], 0.3, 0.02);
  EXPECT_EQ(two.count(-1), 0u) << "entries over 100 leave no occasion without an ad";
  EXPECT_EQ(Shares(manager, 3, true), (std::map<int, double>{{0, 1.0}})) << "all zero: the first entry";
  // A forced draw leaves no room for -1: the 60 percent without an ad at spot 1 disappears and its
  // only entry takes everything.
  auto forced = Shares(manager, 1, true);
  EXPECT_EQ(forced, (std::map<int, double>{{0, 1.0}}));
  // Forcing cannot invent an entry, so a spot without rows gives -1 both ways.
  EXPECT_EQ(manager.GetAdType(4), -1);
  EXPECT_EQ(manager.ForceGetAdType(4), -1);

  AdInfoesMpo nilList;
  manager.SetAdInfoMpoes(nilList);
  EXPECT_EQ(manager.GetAdType(1), -1);
  EXPECT_EQ(manager.ForceGetAdType(1), -1);
  EXPECT_TRUE(manager.GetAdInfoes(1).empty());
}

}  // namespace
