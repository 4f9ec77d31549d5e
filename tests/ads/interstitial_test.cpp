/*
 * Follows interstitial requests through the AdInterstitial player and checks that the finish
 * callback runs exactly once, whatever happens to the ad. Initialize preloads a client, Show draws
 * for the given spot and puts up the loaded card, and closing the card runs the callback and
 * starts the next preload. A request that cannot show a card finishes without one, mostly before
 * Show returns. The tests run frames to let events reach the player, use the screen functions as
 * the viewer's hand and record callbacks in a Calls trail.
 */
#include <gtest/gtest.h>

#include "ad_fixture.h"

namespace {

using namespace adtest;
namespace screen = platform::ads::screen;
// Show takes the spot as an int, matched against the first number of a table row: the tests give
// the clear spot its share in rows of 1 and the failure spot in rows of 3.
constexpr int kClear = static_cast<int>(AdInterstitial::InterstitialType::ResultClear);
constexpr int kFailure = static_cast<int>(AdInterstitial::InterstitialType::ResultFailure);

using Interstitial = Players;

TEST_F(Interstitial, WithoutAStartedPlayerTheRequestEndsAtOnce) {
  Calls calls;
  // No player has been built and no frame runs before the check, so the callback has to come from
  // inside Show.
  AdInterstitial::Show(calls.Note("finish"), kClear);
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
}

TEST_F(Interstitial, APreloadedInterstitialShowsAndFinishesOnceAfterItsClose) {
  // A full share makes the draw certain; anything less would let some requests end without a card.
  Build(Table({{1, 0, 100}}));
  interstitial->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return interstitialClient->adStatus() == AdStatus::Loaded; }));
  Calls calls;
  AdInterstitial::Show(calls.Note("finish"), kClear);
  ASSERT_TRUE(FramesUntil([] { return screen::Current().kind == screen::Kind::Interstitial; }));
  // A second request while the card is up ends at once, even before the network's thread has
  // reported it open; the card keeps its own.
  Calls second;
  AdInterstitial::Show(second.Note("finish"), kClear);
  EXPECT_EQ(second.trail, std::vector<std::string>{"finish"});
  Frames(10);
  EXPECT_TRUE(calls.trail.empty()) << "the card is still up";

  screen::Close();
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
  EXPECT_TRUE(FramesUntil([&] { return interstitialClient->adStatus() == AdStatus::Loaded; }))
      << "a new preload starts after the close";
  // Further frames after the end would bring out a second finish, for instance from the new
  // preload's events.
  Frames(5);
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
  EXPECT_TRUE(log.Has("AdInterstitial : OnAdClosed"));
  // The interstitial's own lines: its show without the client's name, and no load steps.
  EXPECT_EQ(log.Starting("AdInterstitial : Show , Time = "), 1);
  EXPECT_FALSE(log.Has("AdInterstitial : Load"));
  EXPECT_EQ(log.Starting("AdInterstitial . ShowAd : adStatus"), 0);
}

TEST_F(Interstitial, NoAdByTheDrawEndsAtOnceAndKeepsThePreload) {
  Build(Table({{1, 0, 0}}));  // a zero share is drawn only at exactly zero
  interstitial->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return interstitialClient->adStatus() == AdStatus::Loaded; }));
  int ended = 0;
  for (int i = 0; i < 20; ++i) AdInterstitial::Show([&] { ++ended; }, kClear);
  // Checked before any frame runs and again after three: all 20 requests ended inside their own
  // call, and none of them ended twice.
  EXPECT_EQ(ended, 20);
  Frames(3);
  EXPECT_EQ(ended, 20);
  EXPECT_EQ(interstitialClient->adStatus(), AdStatus::Loaded);
}

TEST_F(Interstitial, ALoadStillUnderwayEndsTheRequestAndItsLaterFailureCallsNothing) {
  Build(Table({{1, 0, 100}}));
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.failLoads = true;
  platform::ads::SetBehaviour(behaviour);
  interstitial->Initialize();
  Calls calls;
  // The preload is still out at this point. An interstitial request does not wait for it, whereas
  // a video request does.
  AdInterstitial::Show(calls.Note("finish"), kClear);
  Frames(3);
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
  // Once this line is logged, the player has heard of the failure, so an unchanged trail
  // afterwards shows that the ended request was not called again.
  ASSERT_TRUE(FramesUntil([&] { return log.Has("AdInterstitial : OnAdFailedToLoad"); }));
  Frames(3);
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
  EXPECT_EQ(interstitialClient->adStatus(), AdStatus::Loading) << "the failure loads again";
}

TEST_F(Interstitial, WithoutNetworkTheRequestEndsAtOnce) {
  Build(Table({{1, 0, 100}}));
  interstitial->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return interstitialClient->adStatus() == AdStatus::Loaded; }));
  // Goes offline only after the preload has finished: a card is ready, and the request still ends
  // without showing it.
  platform::network::SetOffline(true);
  Calls calls;
  AdInterstitial::Show(calls.Note("finish"), kClear);
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
  Frames(5);
  EXPECT_EQ(calls.trail.size(), 1u);
  EXPECT_EQ(screen::Current().kind, screen::Kind::None);
}

TEST_F(Interstitial, TheFailureSpotDrawsItsOwnShareButShowsThePreloadedCard) {
  // Spot 1 would give no ad and spot 3 always gives one, so a card on screen proves that the share
  // comes from the spot passed to Show. The card itself is the one Initialize preloaded, as there
  // is no load per spot.
  Build(Table({{1, 0, 0}, {3, 0, 100}}));
  interstitial->Initialize();
  ASSERT_TRUE(FramesUntil([&] { return interstitialClient->adStatus() == AdStatus::Loaded; }));
  Calls calls;
  AdInterstitial::Show(calls.Note("finish"), kFailure);
  ASSERT_TRUE(FramesUntil([] { return screen::Current().kind == screen::Kind::Interstitial; }));
  screen::Close();
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
}

TEST_F(Interstitial, ADeveloperShowOfAClientThatNeverLoadsTimesOutOnce) {
  Build(Table({{1, 0, 100}}));
  auto behaviour = platform::ads::CurrentBehaviour();
  behaviour.holdLoads = true;  // the network answers only once 30 seconds of frame time have passed
  platform::ads::SetBehaviour(behaviour);
  Calls calls;
  // Names the client itself and so skips the draw. Initialize has not been called, so the load
  // starts with this request.
  AdInterstitial::LoadAndShow(interstitialClient, calls.Note("finish"), true);
  // 100 frames of a third of a second make about 33 seconds of frame time, past the 30 second
  // limit without a real wait.
  Frames(100, 1.0 / 3);
  EXPECT_TRUE(log.Has("AdInterstitial : TimeOut"));
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
  EXPECT_TRUE(interstitial->isTimeOut());
  // Lets the held load be answered after its request has ended. The player must log it as late and
  // must not run finish a second time.
  behaviour.holdLoads = false;
  platform::ads::SetBehaviour(behaviour);
  // The network's thread sets the status before it tells the player, so the line may follow a little.
  auto lateLoads = [&] {
    return log.Starting("AdInterstitial.OnAdLoaded : TimeOut : Client = interstitial : Time = ",
                        engine::LogLevel::Error);
  };
  ASSERT_TRUE(FramesUntil([&] { return lateLoads() > 0; }));
  Frames(5);
  EXPECT_EQ(lateLoads(), 1);
  EXPECT_EQ(calls.trail.size(), 1u);
}

TEST_F(Interstitial, AShowTheNetworkRefusesStillEndsTheRequest) {
  Build(Table({{1, 0, 100}, {2, 0, 100}}));
  interstitial->Initialize();
  video->Initialize();
  ASSERT_TRUE(FramesUntil([&] {
    return interstitialClient->adStatus() == AdStatus::Loaded && videoClient->adStatus() == AdStatus::Loaded;
  }));
  Calls videoCalls, calls;
  AdVideo::Show(videoCalls.Note("close"), nullptr, nullptr);
  ASSERT_TRUE(FramesUntil([] { return screen::Current().kind == screen::Kind::Video; }));
  // The client is loaded and the draw is certain, so the request gets as far as the show itself
  // and is refused there. No close event will follow, and the refusal has to run finish instead.
  AdInterstitial::Show(calls.Note("finish"), kClear);  // the video is in the way
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
  Frames(5);
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
  // Ends the video's request too, so that its callback runs while videoCalls is still in scope.
  screen::Close();
  ASSERT_TRUE(FramesUntil([&] { return !videoCalls.trail.empty(); }));
}

TEST_F(Interstitial, ASimulatedClientClosesInsideItsShow) {
  // With simulated clients the close reaches the player while its own call to show is still
  // running. Finish must be neither lost nor run twice because of that.
  Build(Table({{1, 0, 100}}), true);
  interstitial->Initialize();
  EXPECT_EQ(interstitialClient->adStatus(), AdStatus::Loaded)
      << "a simulated load is loaded before it returns";
  Calls calls;
  AdInterstitial::Show(calls.Note("finish"), kClear);
  ASSERT_TRUE(FramesUntil([&] { return !calls.trail.empty(); }));
  EXPECT_TRUE(log.Has("AdInterstitial : OnAdClosed"));
  EXPECT_EQ(calls.trail, std::vector<std::string>{"finish"});
}

}  // namespace
