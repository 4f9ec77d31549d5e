/*
 * Takes ads through loading, showing and closing and compares the events they raise with the
 * expected list. A Recorder supplies the callbacks and collects the events under a mutex, since
 * they arrive on the network's thread, while the test thread waits in real time. The behaviour is
 * shared by the whole network, so a test sets it before it makes its ad. The screen functions play
 * the part of the player, and there is one screen for all ads.
 */
#include "platform/ad_network.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::ads::Ad;
using platform::ads::Format;
namespace screen = platform::ads::screen;

// What an ad reported, and on which thread, as the network's thread writes it.
class Recorder {
 public:
  // The callbacks hold this, so the Recorder must outlive the ad it is given to. The tests declare
  // the Recorder before the Ad, and the ad is therefore destroyed first.
  platform::ads::Events Events() {
    return {
        .loaded = [this] { Add("loaded"); },
        .failedToLoad = [this](const std::string& why) { Add("failedToLoad: " + why); },
        .opening = [this] { Add("opening"); },
        .failedToShow = [this](const std::string& why) { Add("failedToShow: " + why); },
        .earnedReward = [this] { Add("earnedReward"); },
        .closed = [this] { Add("closed"); },
    };
  }
  std::vector<std::string> Seen() const {
    std::lock_guard lock(mutex_);
    return seen_;
  }
  bool OffMainThread() const {
    std::lock_guard lock(mutex_);
    return offMain_;
  }
  // Waits in real time until n events have come, or a generous deadline has passed.
  bool WaitFor(std::size_t n, std::chrono::milliseconds limit = 3s) const {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
      if (Seen().size() >= n) return true;
      std::this_thread::sleep_for(2ms);
    }
    // A last look, for an event that came during the final sleep.
    return Seen().size() >= n;
  }

 private:
  void Add(std::string what) {
    std::lock_guard lock(mutex_);
    seen_.push_back(std::move(what));
    // Once set, the flag stays set: a single event from another thread is enough.
    if (std::this_thread::get_id() != main_) offMain_ = true;
  }
  mutable std::mutex mutex_;
  std::vector<std::string> seen_;
  // Taken when the Recorder is made, so it has to be made on the test's own thread.
  std::thread::id main_ = std::this_thread::get_id();
  bool offMain_ = false;
};

// Loads take 10 ms, so that the tests need not wait long. The other settings keep their defaults.
platform::ads::Behaviour Quick() {
  platform::ads::Behaviour b;
  b.loadSeconds = 0.01;
  return b;
}

TEST(AdNetwork, StartsAndReportsItsAdapterFromItsOwnThread) {
  std::mutex mutex;
  std::vector<platform::ads::AdapterStatus> report;
  std::thread::id thread;
  platform::ads::Initialize([&](const std::vector<platform::ads::AdapterStatus>& status) {
    std::lock_guard lock(mutex);
    report = status;
    thread = std::this_thread::get_id();
  });
  // Looks up to 1000 times with 2 ms between, so it gives up after about two seconds.
  for (int i = 0; i < 1000; ++i) {
    {
      // The lock is released before the sleep. Held through it, it would keep the callback from
      // writing its report for most of the time.
      std::lock_guard lock(mutex);
      if (!report.empty()) break;
    }
    std::this_thread::sleep_for(2ms);
  }
  std::lock_guard lock(mutex);
  ASSERT_EQ(report.size(), 1u);
  EXPECT_TRUE(report[0].ready);
  EXPECT_NE(thread, std::this_thread::get_id());
}

TEST(AdNetwork, LoadsAfterAMomentOnItsOwnThread) {
  platform::ads::SetBehaviour(Quick());
  Recorder events;
  Ad ad(Format::Interstitial, "unit", events.Events());
  ad.Load();
  // Load returns before the ad is ready, so the request counts as under way until its event has
  // come.
  EXPECT_EQ(platform::ads::InFlight(), 1u);
  ASSERT_TRUE(events.WaitFor(1));
  EXPECT_EQ(events.Seen(), std::vector<std::string>{"loaded"});
  EXPECT_TRUE(events.OffMainThread());
  EXPECT_EQ(platform::ads::InFlight(), 0u);
}

TEST(AdNetwork, AFailureTakesASecond) {
  auto behaviour = Quick();
  behaviour.failLoads = true;
  platform::ads::SetBehaviour(behaviour);
  Recorder events;
  Ad ad(Format::RewardedVideo, "unit", events.Events());
  auto start = std::chrono::steady_clock::now();
  ad.Load();
  ASSERT_TRUE(events.WaitFor(1));
  // The load time is set to 10 ms, yet a failed load must still take about a second. The 50 ms
  // below that are tolerance.
  EXPECT_GE(std::chrono::steady_clock::now() - start, 950ms);
  EXPECT_EQ(events.Seen(), std::vector<std::string>{"failedToLoad: No fill from the ad network"});
}

TEST(AdNetwork, AVideoThatIsNotLoadedCannotBeShown) {
  platform::ads::SetBehaviour(Quick());
  Recorder events;
  Ad ad(Format::RewardedVideo, "unit", events.Events());
  // Without a Load, Show reports the refusal through the ad's events.
  ad.Show();
  ASSERT_TRUE(events.WaitFor(1));
  EXPECT_EQ(events.Seen(), std::vector<std::string>{"failedToShow: The ad is not loaded"});
}

// A loaded ad shown, what the player does with the screen, and every event it raised.
TEST(AdNetwork, AShownAdReportsWhatThePlayerDid) {
  // Each case loads and shows one ad, then watch acts as the player. seen is the full list of
  // events in order, the first "loaded" included.
  struct Case {
    const char* name;
    Format format;
    bool failShows;
    std::function<void(Recorder&)> watch;
    std::vector<std::string> seen;
  } cases[] = {
      {"a video watched to its end earns its reward before it closes",
       Format::RewardedVideo,
       false,
       [](Recorder& events) {
         EXPECT_EQ(screen::Current().kind, screen::Kind::Video);
         EXPECT_DOUBLE_EQ(screen::Current().length, 5.0);
         screen::Play(2.5);
         EXPECT_DOUBLE_EQ(screen::Current().played, 2.5);
         EXPECT_FALSE(screen::Current().finished);
         // 2.5 and 3.0 seconds make 5.5, past the length of 5.0, so the video counts as finished.
         screen::Play(3.0);
         EXPECT_TRUE(screen::Current().finished);
         // The third event is the reward. Waiting for it before Close shows that it comes from
         // reaching the end and not from closing.
         ASSERT_TRUE(events.WaitFor(3));
         screen::Close();
       },
       {"loaded", "opening", "earnedReward", "closed"}},
      {"a skipped video closes without a reward",
       Format::RewardedVideo,
       false,
       [](Recorder&) {
         // 4.9 of 5.0 seconds is not the end, so no reward is due.
         screen::Play(4.9);
         screen::Close();
         // If this still counted, 4.9 and 1.0 would pass 5.0 and earn a reward after the close.
         screen::Play(1.0);  // nothing is on screen any more
       },
       {"loaded", "opening", "closed"}},
      {"an interstitial is a card until its close button",
       Format::Interstitial,
       false,
       [](Recorder&) {
         EXPECT_EQ(screen::Current().kind, screen::Kind::Interstitial);
         // The second ad has a Recorder of its own, so its refusal does not appear in the first
         // ad's list.
         Recorder second;
         Ad another(Format::Interstitial, "unit", second.Events());
         another.Load();
         // The second ad is loaded before it is shown, so the refusal can only be about the
         // occupied screen.
         ASSERT_TRUE(second.WaitFor(1));
         another.Show();  // one card at a time
         ASSERT_TRUE(second.WaitFor(2));
         EXPECT_EQ(second.Seen()[1], "failedToShow: Another ad is on screen");
         screen::Close();
       },
       {"loaded", "opening", "closed"}},
      {"a video that cannot be played says so",
       Format::RewardedVideo,
       true,
       [](Recorder&) {},
       {"loaded", "failedToShow: The video could not be played"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto behaviour = Quick();
    // Only showing fails in such a case. The load still succeeds, and "opening" never comes.
    behaviour.failShows = c.failShows;
    platform::ads::SetBehaviour(behaviour);
    Recorder events;
    Ad ad(c.format, "unit", events.Events());
    ad.Load();
    ASSERT_TRUE(events.WaitFor(1));
    ad.Show();
    c.watch(events);
    // Waiting for the expected number alone would miss a surplus event, hence the short sleep
    // before the exact comparison.
    ASSERT_TRUE(events.WaitFor(c.seen.size()));
    std::this_thread::sleep_for(20ms);  // for an event that should not come
    EXPECT_EQ(events.Seen(), c.seen);
    EXPECT_EQ(screen::Current().kind, screen::Kind::None);
  }
}

TEST(AdNetwork, ADestroyedAdRaisesNothingMore) {
  auto behaviour = Quick();
  // The load takes 50 ms, so the ad is gone before it can finish. The later wait of 150 ms is
  // three times that, enough for a stray event to show.
  behaviour.loadSeconds = 0.05;
  platform::ads::SetBehaviour(behaviour);
  Recorder events;
  {
    Ad ad(Format::Interstitial, "unit", events.Events());
    ad.Load();
    EXPECT_EQ(platform::ads::InFlight(), 1u);
  }
  // Destroying the ad withdraws its load at once, not when the load time has run out.
  EXPECT_EQ(platform::ads::InFlight(), 0u);
  std::this_thread::sleep_for(150ms);
  EXPECT_TRUE(events.Seen().empty());
}

}  // namespace
