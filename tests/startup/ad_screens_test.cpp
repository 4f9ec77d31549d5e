/*
 * Boots the game against a fake server and plays its interstitial and its video through the
 * screens drawn for them. Each test shows an ad, waits for its screen to become active, presses
 * the close button and then waits for the callbacks. Those arrive in later frames, so every wait
 * runs real frames up to a time limit. The screens hang under the persistent MainManager node,
 * which exists once start-up has run.
 */
#include <gtest/gtest.h>

#include "ads/ad_interstitial.h"
#include "ads/ad_video.h"
#include "engine/controls/button.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "frame/localization.h"
#include "startup_fixture.h"
#include "support/text_lines.h"

namespace {

using namespace startuptest;
using namespace std::chrono_literals;

engine::Node& AdNode(const char* path) {
  engine::Node* node = engine::scenes::Persistent().Find(std::string("MainManager/adScreens/") + path);
  EXPECT_TRUE(node) << path;
  return *node;
}

// Fires the button's click directly, without hit-testing, so it works even if something lies over
// the button.
void TapClose(engine::Node& screen) {
  engine::Node* button = screen.FindDeep("closeButton");
  ASSERT_TRUE(button);
  button->Get<engine::Button>()->onClick.Invoke();
}

// Gives spots 1 and 2 a chance of 100 percent, so that showing an ad does not depend on luck.
class AdScreens : public StartUp {
 protected:
  void SetUp() override {
    StartUp::SetUp();
    Trevik::Ad::Mpo::AdInfoesMpo always;
    always.AdInfoes.emplace();
    for (int spot : {1, 2}) {
      Trevik::Ad::Mpo::AdInfoMpo info;
      info.spot = spot;
      info.percent = 100;
      always.AdInfoes->push_back(info);
    }
    always.ver = 2;
    // Start-up fetches the ad list, so this answer must be in place before Boot.
    server.AnswerRecord("Ad/GetAdList", always);
    ASSERT_TRUE(Boot(server.Url()));
    // Boot returns when the first scene opens, which may be before the ads have loaded. Showing
    // one earlier could find nothing to play.
    ASSERT_TRUE(RunUntil(
        [] {
          return AdInterstitial::instance()->adClient()->adStatus() == Trevik::Ad::AdStatus::Loaded &&
                 AdVideo::instance()->adClient()->adStatus() == Trevik::Ad::AdStatus::Loaded;
        },
        5s));
  }
  // Outlasts TearDown, so the server still answers while the scenes shut down.
  FakeServer server;
};

TEST_F(AdScreens, TheInterstitialCardLiesOverTheFirstSceneUntilItsCloseButton) {
  int finished = 0;
  AdInterstitial::Show([&] { ++finished; }, 1);
  ASSERT_TRUE(RunUntil([] { return AdNode("interstitial").ActiveSelf(); }, 5s));
  EXPECT_FALSE(AdNode("video").ActiveSelf());
  // Its line in English breaks with no word left alone below.
  Localization::Initialize(1);
  Frame();
  engine::Node* line = AdNode("interstitial").FindDeep("line");
  ASSERT_TRUE(line);
  std::string last = testenv::LastLine(*line->Get<engine::Text>());
  EXPECT_NE(last.find(' '), std::string::npos) << last;
  Localization::Initialize(0);
  TapClose(AdNode("interstitial"));
  ASSERT_TRUE(RunUntil([&] { return finished > 0; }, 5s));
  EXPECT_FALSE(AdNode("interstitial").ActiveSelf());
  EXPECT_EQ(finished, 1);
}

TEST_F(AdScreens, TheVideoSheetPlaysFiveSecondsThenRewards) {
  std::vector<std::string> calls;
  AdVideo::Show([&] { calls.push_back("close"); }, [&] { calls.push_back("reward"); },
                [&] { calls.push_back("failed"); });
  ASSERT_TRUE(RunUntil([] { return AdNode("video").ActiveSelf(); }, 5s));
  auto* progress = AdNode("video/track/progress").Get<engine::Image>();
  EXPECT_LT(progress->FillAmount(), 0.2f);
  EXPECT_FALSE(AdNode("video/reward").ActiveSelf());
  // At 60 frames a second, five seconds are 300 frames; ten more are to spare.
  for (int i = 0; i < 5 * 60 + 10; ++i) Frame();  // five seconds of frames
  EXPECT_FLOAT_EQ(progress->FillAmount(), 1.0f);
  EXPECT_TRUE(AdNode("video/reward").ActiveSelf());
  TapClose(AdNode("video"));
  ASSERT_TRUE(RunUntil([&] { return calls.size() >= 2; }, 5s));
  // The reward must come before the close, and the failure callback must stay silent.
  EXPECT_EQ(calls, (std::vector<std::string>{"reward", "close"}));
}

TEST_F(AdScreens, ASkippedVideoSheetGivesNoReward) {
  std::vector<std::string> calls;
  AdVideo::Show([&] { calls.push_back("close"); }, [&] { calls.push_back("reward"); }, nullptr);
  ASSERT_TRUE(RunUntil([] { return AdNode("video").ActiveSelf(); }, 5s));
  // One second of the five, too short to earn the reward.
  for (int i = 0; i < 60; ++i) Frame();
  TapClose(AdNode("video"));
  ASSERT_TRUE(RunUntil([&] { return !calls.empty(); }, 5s));
  // The wait above ends at the first callback, so these frames give a late reward the chance to
  // show up.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(calls, std::vector<std::string>{"close"});
}

}  // namespace
