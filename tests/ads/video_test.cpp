/*
 * Follows requests for a rewarded video through the AdVideo player, then through the dialog that
 * offers one. A request carries three callbacks, close, reward and failed, whose order and number
 * the tests read from one trail. A video request waits for its load, up to 30 seconds of frame
 * time, before it gives up. The simulated network's behaviour is global, so a test sets it before
 * the load or show it is meant to affect. The dialog tests use simulated clients and call the
 * button's handler directly.
 */
#include <gtest/gtest.h>

#include <string>

#include "ad_fixture.h"
#include "ads/video_check_dialog.h"
#include "data/user/user_data.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/loading_effect.h"
#include "scenes/kit/kit.h"

namespace {

using namespace adtest;
namespace screen = platform::ads::screen;

using Video = Players;

// close exactly once on every path; failed only after it; reward at most once.
void ExpectOneEnd(const Calls& calls, bool failed, bool rewarded) {
  // The place of the reward is not checked here because it differs: a video watched on screen
  // rewards before its close, a simulated one after it. Tests that care about it compare the trail
  // themselves.
  EXPECT_EQ(calls.Count("close"), 1) << ::testing::PrintToString(calls.trail);
  EXPECT_EQ(calls.Count("failed"), failed ? 1 : 0) << ::testing::PrintToString(calls.trail);
  EXPECT_EQ(calls.Count("reward"), rewarded ? 1 : 0) << ::testing::PrintToString(calls.trail);
  if (failed) EXPECT_EQ(calls.trail.back(), "failed");
}

// All three callbacks write to the same trail, so their order can be compared and not just their
// counts.
void Request(Calls& calls) { AdVideo::Show(calls.Note("close"), calls.Note("reward"), calls.Note("failed")); }

TEST_F(Video, RequestsThatEndAtOnce) {
  Calls early;
  // None of the three requests in this test is followed by a frame, so close and failed must both
  // run inside Show, in that order.
  Request(early);  // no player has started
  EXPECT_EQ(early.trail, (std::vector<std::string>{"close", "failed"}));

  Build(Table({{2, 0, 0}}));  // the draw gives no video
  Calls noClient;
  Request(noClient);
  EXPECT_EQ(noClient.trail, (std::vector<std::string>{"close", "failed"}));
  EXPECT_TRUE(log.Has("AdVideo : LoadAndShow : adClient == null"));
  EXPECT_EQ(video->adClient(), nullptr);

  platform::network::SetOffline(true);
  Calls offline;
  Request(offline);
  EXPECT_EQ(offline.trail, (std::vector<std::string>{"close", "failed"}));
  EXPECT_EQ(videoClient->adStatus(), AdStatus::None) << "nothing was loaded";
}

TEST_F(Video, AVideoStillLoadingIsWaitedForAndAWatchedOneRewardsOnce) {
  Build();
  auto behaviour = platform::ads::CurrentBehaviour();
  // Slow enough that the request below arrives while the preload is still out and has to wait for
  // it.
  behaviour.loadSeconds = 0.3;
  platform::ads::SetBehaviour(behaviour);
  video->Initialize();
  Calls calls;
  Request(calls);
  ASSERT_TRUE(FramesUntil([] { return screen::Current().kind == screen::Kind::Video; }));
  EXPECT_TRUE(calls.trail.empty());
  // Moves the video and the game on together, so what happens on screen reaches the player as it
  // plays. Closing only once it has finished is what earns the reward.
  while (!screen::Current().finished) {
    screen::Play(kFrame);
    Frame();
  }
  screen::Close();
  ASSERT_TRUE(FramesUntil([&] { return calls.Count("close") > 0; }));
  // Gives a second close or reward time to appear before the counts are checked.
  Frames(5);
  ExpectOneEnd(calls, false, true);
  EXPECT_EQ(calls.trail.front(), "reward") << "the viewer earned it before closing";
  EXPECT_TRUE(FramesUntil([&] { return videoClient->adStatus() == AdStatus::Loaded; })) << "preloaded again";
  EXPECT_TRUE(log.Has("AdVideo : Load"));
  EXPECT_EQ(log.Starting("AdVideo : Show " + std::string(videoClient->ClassName()) + ", Time = "), 1);
}

TEST_F(Video, ASkippedVideoOnlyCloses) {
  Build();
  video->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return videoClient->adStatus() == AdStatus::Loaded; }));
  Calls calls;
  Request(calls);
  ASSERT_TRUE(FramesUntil([] { return screen::Current().kind == screen::Kind::Video; }));
  // Closed before its end, the video earns nothing, but this does not count as a failure either:
  // the trail holds close alone.
  screen::Play(2.0);
  screen::Close();
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
  Frames(5);
  ExpectOneEnd(calls, false, false);
}

TEST_F(Video, ALoadThatFailsDuringTheWaitEndsOnceAndShowsNothingLater) {
  Build();
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.failLoads = true;
  platform::ads::SetBehaviour(behaviour);
  Calls calls;
  // There was no Initialize, so this request starts the load itself and its outcome depends on the
  // behaviour set just above.
  Request(calls);
  Frame();  // the request's load goes out, and will fail
  // The failure preloads again; this time the network has a video, which must not reach the screen
  // for the request that has already failed.
  behaviour.failLoads = false;
  platform::ads::SetBehaviour(behaviour);
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
  ASSERT_TRUE(
      FramesUntil([&] { return videoClient->adStatus() == AdStatus::Loaded; }, std::chrono::seconds(3)));
  // A request wrongly kept alive would put the newly loaded video on screen during these frames.
  Frames(10);
  ExpectOneEnd(calls, true, false);
  EXPECT_EQ(screen::Current().kind, screen::Kind::None);
}

TEST_F(Video, ALoadSlowerThanThirtySecondsTimesOutAndServesTheNextRequest) {
  Build();
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.holdLoads = true;  // the network answers only once 30 seconds of frame time have passed
  platform::ads::SetBehaviour(behaviour);
  Calls calls;
  Request(calls);
  // About 33 seconds of frame time in 100 steps, enough to pass the limit while the load is still
  // held back.
  Frames(100, 1.0 / 3);
  EXPECT_TRUE(log.Has("AdVideo : TimeOut"));
  ExpectOneEnd(calls, true, false);
  // The answer now comes too late for its request. It is logged as an error and calls nothing, but
  // the client keeps the video, and the next request shows it.
  behaviour.holdLoads = false;
  platform::ads::SetBehaviour(behaviour);
  // The network's thread sets the status before it tells the player, so the line may follow a little.
  auto lateLoads = [&] {
    return log.Starting("AdVideo.OnAdLoaded : TimeOut : Client = video : Time = ", engine::LogLevel::Error);
  };
  ASSERT_TRUE(FramesUntil([&] { return lateLoads() > 0; }));
  Frames(5);
  EXPECT_EQ(lateLoads(), 1);
  EXPECT_EQ(videoClient->adStatus(), AdStatus::Loaded);
  ExpectOneEnd(calls, true, false);

  Calls next;
  Request(next);
  ASSERT_TRUE(FramesUntil([] { return screen::Current().kind == screen::Kind::Video; }));
  screen::Close();
  ASSERT_TRUE(FramesUntil([&] { return !next.trail.empty(); }));
  // The second video was closed without being played, so it brings a close and no reward.
  ExpectOneEnd(next, false, false);
}

TEST_F(Video, AVideoThatCannotBeShownClosesAndFails) {
  Build();
  auto behaviour = platform::ads::CurrentBehaviour();
  // Only the show fails. The load succeeds, so the request is past its wait and has to be ended
  // from the refused show.
  behaviour.failShows = true;
  platform::ads::SetBehaviour(behaviour);
  video->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return videoClient->adStatus() == AdStatus::Loaded; }));
  Calls calls;
  Request(calls);
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
  Frames(5);
  ExpectOneEnd(calls, true, false);
}

TEST_F(Video, ASimulatedVideoClosesBeforeItRewards) {
  Build(DefaultTable(), true);
  video->Initialize();
  Calls calls;
  Request(calls);
  ASSERT_TRUE(FramesUntil([&] { return calls.trail.size() >= 2; }));
  // Close comes first here, so a player that let go of its callbacks at the close would lose the
  // reward.
  EXPECT_EQ(calls.trail, (std::vector<std::string>{"close", "reward"}));
}

}  // namespace

namespace {

using namespace adtest;

// Builds the dialog inside a bare popup on top of the Players fixture. BuildDialog has to run
// first in each test, as check is null until then.
class VideoCheck : public Players {
 protected:
  void BuildDialog() {
    // Simulated clients load and play within a call, so no test here has to work the video screen.
    Build(DefaultTable(), true);
    engine::Node& parent = engine::scenes::Active()->root();
    auto popup = kit::MakePopup(parent, "videoCheckDialog");
    check = &popup.root.Add<VideoCheckDialog>();
    // The dialog's parts are wired by hand before the first frame runs.
    check->checkDialog = &popup.dialog;
    check->defaultBonusNumText = &kit::Label(popup.window, "defaultBonusNumText");
    check->doubleBonusNumText = &kit::Label(popup.window, "doubleBonusNumText");
    Frame();
  }
  // Lets a dialog that is opening or closing come to rest before its state is read.
  void Settle() { Frames(40); }
  VideoCheckDialog* check = nullptr;
};

TEST_F(VideoCheck, WithoutARewardNothingOpens) {
  BuildDialog();
  // The second argument is the reward; without one there is nothing to offer, and the question
  // stays closed.
  check->VideoShowCheck(nullptr, nullptr, nullptr, true);
  Settle();
  EXPECT_FALSE(check->checkDialog->IsOpened());
}

// The offer shows what the reception grants (the login-bonus tests hold the reception at the same
// counts): before a login is counted, nothing, where it once showed the seventh day's coins.
TEST_F(VideoCheck, TheLoginBonusShowsTodaysCoinsAndTwiceAsMany) {
  BuildDialog();
  struct Case {
    int totalLogin;
    const char* coins;
    const char* twice;
  };
  // The coins repeat every seven logins, so the 8th pays 5 like the 1st. The case of -6 guards the
  // arithmetic: (-6 - 1) % 7 is 0 in C++, the same remainder as for the first day, so without a
  // check for counts below one it would show ×5.
  for (const Case& c : {Case{0, "×0", "×0"}, Case{1, "×5", "×10"}, Case{3, "×15", "×30"},
                        Case{7, "×20", "×40"}, Case{8, "×5", "×10"}, Case{-6, "×0", "×0"}}) {
    SCOPED_TRACE(c.totalLogin);
    UserData::SetTotalLogin(c.totalLogin);
    // The empty reward is needed for the dialog to open at all. It is not closed between cases, so
    // each call has to refresh both texts.
    check->VideoShowCheck(nullptr, [] {}, nullptr, true);
    Settle();
    EXPECT_TRUE(check->checkDialog->IsOpened());
    EXPECT_EQ(check->defaultBonusNumText->GetText(), c.coins);
    EXPECT_EQ(check->doubleBonusNumText->GetText(), c.twice);
  }
}

TEST_F(VideoCheck, AWatchedVideoGrantsTheRewardAndClosesTheQuestion) {
  BuildDialog();
  video->Initialize();
  Calls calls;
  check->VideoShowCheck(calls.Note("close"), calls.Note("reward"), calls.Note("failed"), false);
  Settle();
  check->TapVideoShowButton();
  // Read straight after the tap, before any frame: the loading effect is up at once, and the
  // callbacks follow on later frames.
  EXPECT_TRUE(LoadingEffect::IsLoading());
  // Waits for two entries because the simulated reward follows the close; stopping at the first
  // could miss it.
  ASSERT_TRUE(FramesUntil([&] { return calls.trail.size() >= 2; }));
  Settle();
  EXPECT_EQ(calls.trail, (std::vector<std::string>{"close", "reward"}));
  EXPECT_FALSE(LoadingEffect::IsLoading());
  EXPECT_FALSE(check->checkDialog->IsOpened());
}

TEST_F(VideoCheck, AFailedVideoLeavesTheQuestionOpen) {
  BuildDialog();
  Calls calls;
  check->VideoShowCheck(calls.Note("close"), calls.Note("reward"), calls.Note("failed"), false);
  Settle();
  // Goes offline only once the question is open, so it is the tap that fails and not the offer.
  platform::network::SetOffline(true);
  check->TapVideoShowButton();
  Settle();
  EXPECT_EQ(calls.trail, (std::vector<std::string>{"close", "failed"}));
  // The loading effect must go away on the failing path too, or it would stay up over a question
  // that is still open.
  EXPECT_FALSE(LoadingEffect::IsLoading());
  EXPECT_TRUE(check->checkDialog->IsOpened());
}

}  // namespace
