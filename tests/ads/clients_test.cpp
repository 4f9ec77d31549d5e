/*
 * Checks the ad clients through the two things they expose, their status and the events they send
 * to a receiver, and then how the players pick a client from the table. Clients that go through
 * the network answer on its thread, so those tests poll with WaitFor, while simulated ones answer
 * inside the call. An AdEventHandle stands between client and receiver, and detaching it cuts the
 * receiver off. The last tests use the Players fixture and run frames instead.
 */
#include <gtest/gtest.h>

#include "ad_fixture.h"

namespace {

using namespace adtest;
using Trevik::Ad::AdEventHandle;
using Trevik::Ad::AdUnit;
using Trevik::Ad::DummyAdClient;
using Trevik::Ad::NetworkInterstitial;
using Trevik::Ad::NetworkVideo;

// A receiver that writes down what reaches it, from whichever thread.
class Receiver : public Trevik::Ad::IAdEvent {
 public:
  void OnAdLoaded(const std::string& name) override { Add("loaded " + name); }
  void OnAdFailedToLoad() override { Add("failed"); }
  void OnAdOpening() override { Add("opening"); }
  void OnAdClosed() override { Add("closed"); }
  void OnAdRewarded() override { Add("rewarded"); }
  // Returns a copy made under the lock, so a test can compare it while the network's thread may
  // still be adding events.
  std::vector<std::string> Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }

 private:
  void Add(std::string what) {
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(what));
  }
  mutable std::mutex mutex_;
  std::vector<std::string> seen_;
};

// Gives up after five seconds instead of hanging, and asks once more at the end so that a
// condition met right at the deadline still counts. It runs no frames, as these clients report
// straight from the network's thread.
bool WaitFor(const std::function<bool()>& done) {
  auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (!done() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return done();
}

class Clients : public ::testing::Test {
 protected:
  void SetUp() override {
    // The behaviour is global, so each test starts from a fresh one and does not inherit, say,
    // failing loads from the test before. A load of 0.05 seconds leaves time to see Loading right
    // after Load.
    platform::ads::Behaviour behaviour;
    behaviour.loadSeconds = 0.05;
    platform::ads::SetBehaviour(behaviour);
  }
};

TEST_F(Clients, ANetworkClientThatIsLoadingKeepsItsFirstReceiver) {
  auto client = std::make_shared<NetworkInterstitial>("shared", AdUnit{.android = "unit"}, false);
  Receiver first, second;
  AdEventHandle firstHandle(first), secondHandle(second);
  client->Load(firstHandle);
  EXPECT_EQ(client->adStatus(), AdStatus::Loading);
  // A load requested while one is out is dropped together with its handle: it neither queues up
  // nor replaces the first receiver.
  client->Load(secondHandle);
  // The network's thread sets the status before it tells the receiver.
  ASSERT_TRUE(WaitFor([&] { return !first.Seen().empty(); }));
  EXPECT_EQ(client->adStatus(), AdStatus::Loaded);
  client->Load(secondHandle);  // loaded: ignored as well
  EXPECT_EQ(first.Seen(), std::vector<std::string>{"loaded NetworkInterstitial"});
  EXPECT_TRUE(second.Seen().empty());
}

TEST_F(Clients, SimulatedClientsReportAtOnceOnTheCallersThread) {
  Receiver receiver;
  AdEventHandle handle(receiver);
  auto interstitial = std::make_shared<NetworkInterstitial>("i", AdUnit{}, true);
  interstitial->Load(handle);
  EXPECT_EQ(interstitial->adStatus(), AdStatus::Loaded);
  EXPECT_EQ(receiver.Seen(), std::vector<std::string>{"loaded NetworkInterstitial"})
      << "before Load returned";
  // A simulated show opens and closes before it returns, so Show is never seen as the status here,
  // only Closed.
  interstitial->Show();
  EXPECT_EQ(interstitial->adStatus(), AdStatus::Closed);

  Receiver videoReceiver;
  AdEventHandle videoHandle(videoReceiver);
  auto video = std::make_shared<NetworkVideo>("v", AdUnit{}, true);
  video->Load(videoHandle);
  video->Show();
  // The simulated video sends its reward after its close, so whoever listens must not stop at the
  // close.
  EXPECT_EQ(videoReceiver.Seen(),
            (std::vector<std::string>{"loaded NetworkVideo", "opening", "closed", "rewarded"}));
  EXPECT_EQ(video->adStatus(), AdStatus::Closed);
}

TEST_F(Clients, AVideosStartCountsAsItsOpening) {
  Receiver receiver;
  AdEventHandle handle(receiver);
  auto video = std::make_shared<NetworkVideo>("v", AdUnit{}, true);
  video->Load(handle);
  // Called directly in place of the network. The receiver has no event for a start, so it arrives
  // as the opening.
  video->OnAdStarted();
  EXPECT_EQ(video->adStatus(), AdStatus::Show);
  EXPECT_EQ(receiver.Seen(), (std::vector<std::string>{"loaded NetworkVideo", "opening"}));
}

TEST_F(Clients, TheDummyIsAlwaysLoadedAndClosesWithoutOpening) {
  Receiver receiver;
  AdEventHandle handle(receiver);
  auto dummy = std::make_shared<DummyAdClient>("dummy", AdUnit{});
  // Loading reports nothing, neither the first time nor the second. A caller has to look at the
  // status, because a wait for OnAdLoaded would not end.
  dummy->Load(handle);
  dummy->Load(handle);
  EXPECT_EQ(dummy->adStatus(), AdStatus::Loaded);
  EXPECT_TRUE(receiver.Seen().empty());
  dummy->Show();
  EXPECT_EQ(receiver.Seen(), std::vector<std::string>{"closed"});
}

TEST_F(Clients, AFailedLoadIsReportedAndLoadsAgainOnTheNextCall) {
  // Starts from the current behaviour to keep the short load time and change only the outcome.
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.failLoads = true;
  platform::ads::SetBehaviour(behaviour);
  Receiver receiver;
  AdEventHandle handle(receiver);
  auto video = std::make_shared<NetworkVideo>("v", AdUnit{.useTest = true, .test = "test-unit"}, false);
  video->Load(handle);
  ASSERT_TRUE(WaitFor([&] { return video->adStatus() == AdStatus::FailedLoaded; }));
  // Waited for separately, because the status changes before the receiver is told.
  ASSERT_TRUE(WaitFor([&] { return !receiver.Seen().empty(); }));
  EXPECT_EQ(receiver.Seen(), std::vector<std::string>{"failed"});
  // FailedLoaded does not block a new load, unlike Loading and Loaded, where a further call is
  // ignored.
  video->Load(handle);
  EXPECT_EQ(video->adStatus(), AdStatus::Loading);
}

TEST_F(Clients, AReceiverThatDetachedHearsNothingAndAGoneClientIsNotReached) {
  Receiver receiver;
  AdEventHandle handle(receiver);
  auto client = std::make_shared<NetworkInterstitial>("i", AdUnit{.android = "unit"}, false);
  client->Load(handle);
  // Cuts off only the reporting: the client's load goes on and still reaches Loaded below.
  handle.Detach();
  auto gone = std::make_shared<NetworkVideo>("v", AdUnit{.android = "unit"}, false);
  gone->Load(handle);
  gone.reset();  // the network's thread still has its load to answer
  ASSERT_TRUE(WaitFor([&] { return client->adStatus() == AdStatus::Loaded; }));
  // The wait above covers only the first client. These 100 ms, twice the load time, let the answer
  // meant for the dropped client arrive while the receiver still exists.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_TRUE(receiver.Seen().empty());
}

using Choice = Players;

TEST_F(Choice, ClientsComeFromTheTableOrNotAtAll) {
  // Shares of 100 take chance out of the draw, so the results depend only on the lookup. The type
  // is an index into the player's client list, and one outside the list must give null, not a read
  // past its end.
  Build(Table({{1, 0, 100}, {2, 1, 100}, {3, -1, 100}}));
  EXPECT_EQ(interstitial->GetAdClient(1), interstitialClient);
  EXPECT_EQ(interstitial->GetAdClient(2), nullptr) << "type 1 is past a list of one";
  EXPECT_EQ(interstitial->GetAdClient(3), nullptr) << "a negative type";
  EXPECT_EQ(interstitial->GetAdClient(4), nullptr) << "a spot without entries";
  EXPECT_EQ(interstitial->ForceGetAdClient(4), nullptr);
  EXPECT_TRUE(interstitial->CheckDispAd(1));
  EXPECT_FALSE(interstitial->CheckDispAd(4));
  // Takes away first the clients and then the table, while spot 1 still has its full share:
  // CheckDispAd needs both.
  interstitial->androidClients.clear();
  EXPECT_FALSE(interstitial->CheckDispAd(1)) << "no clients";
  interstitial->adManager = nullptr;
  EXPECT_FALSE(interstitial->CheckDispAd(1)) << "no table yet";
  EXPECT_EQ(video->GetAdClient(2), nullptr);
}

TEST_F(Choice, APlayerDestroyedWhileItsLoadIsOutIsNotReached) {
  Build();
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.loadSeconds = 0.1;
  platform::ads::SetBehaviour(behaviour);
  interstitial->Initialize();
  video->Initialize();
  // Destroys the players while both loads are out. The clients live on because the fixture holds
  // them too, so their answers do arrive, at players that are gone.
  engine::scenes::Shutdown();
  ASSERT_TRUE(FramesUntil([&] {
    return interstitialClient->adStatus() == AdStatus::Loaded && videoClient->adStatus() == AdStatus::Loaded;
  }));
  // The status turns Loaded before the report goes out, so a few more frames give a stray report
  // the chance to show up in the log.
  Frames(3);
  EXPECT_FALSE(log.Has("AdInterstitial : OnAdLoaded NetworkInterstitial"));
}

}  // namespace
