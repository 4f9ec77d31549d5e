// The Home tab and the tab bar: counters, buttons, story playback and the arrival sequence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/draw/sprite.h"
#include "frame/localization.h"
#include "home/scene/home_manager.h"
#include "home_fixture.h"
#include "platform/open_url.h"
#include "server/general/server_config.h"
#include "server/network/url.h"
#include "support/log_lines.h"

namespace {

using hometest::Frames;
using Tab = HomeSceneManager::TabType;

// Loads the Home scene and taps its buttons through their handler methods, then reads the texts,
// sprites and dialogs that result. The scene takes its numbers from UserData, so a test sets those
// first and calls Load afterwards. Where a button would start a game, a story or the shop, the
// test swaps the matching callback for one that records the call. SetUp leaves no reachable server
// and a tutorial category of 8, with which Home stays in place; the last test lowers it to 3 and
// ends up in the guided scene. The rate prompt's table needs no scene and runs outside the
// fixture.
class Home : public ::testing::Test {
 protected:
  void SetUp() override {
    // The next stage and the last stage come from the stage table.
    if (MstData::Stages().empty()) GTEST_SKIP() << "the game was built without its stages";
    // No server: every call fails at once and the screens must carry on.
    Url::SetMain("http://127.0.0.1:9");
    UserData::SetTutorialCategory(8);
    hometest::Register();
  }
  void TearDown() override { engine::scenes::Shutdown(); }

  // The one frame after the load lets the new scene run before its parts are collected. A Scene
  // value describes the load it was taken from, so take the returned one after each reload.
  hometest::Scene Load(const char* scene = "Home") {
    engine::scenes::LoadNow(scene);
    Frames(1);
    return hometest::Current();
  }
};

// A missing image or an image without a sprite gives an empty name, so the comparison fails with a
// readable message instead of a null access.
std::string Sprite(engine::Image* image) {
  return image && image->GetSprite() ? image->GetSprite()->name : "";
}

TEST_F(Home, CountersShowTheWayToTheNextChestStoryStepAndStage) {
  struct Case {
    int progress, collected, story, deposit, freeCoins;
    const char* treasure;
    bool treasureDue;
    const char* story_;
    bool storyDue;
    const char* background;
    bool depositEffect;
  };
  // The chest counter fits five stages for each chest already collected, capped at five: 20 stages
  // with 3 chests leave 20 - 15 = 5, shown as "5/5", and 12 with 2 leave "2/5". The deposit effect
  // separates 249 from 250, and the free coin button needs a count above zero.
  const Case cases[] = {
      {0, 0, 0, 0, 2, "0/5", false, "0/1", false, "bg_01", false},
      {4, 0, 1, 249, 0, "4/5", false, "1/1", true, "bg_01", false},
      {5, 0, 1, 250, 1, "5/5", true, "1/1", true, "bg_01", true},
      {20, 3, 12, 400, 1, "5/5", true, "2/2", true, "bg_02", true},
      // A story ahead of the stages (a restored save) counts from nothing.
      {12, 2, 11, 0, 1, "2/5", false, "0/2", false, "bg_01", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.progress);
    UserData::SetPuzzleProgress(c.progress);
    UserData::SetCollectTreasure(c.collected);
    UserData::SetStoryProgress(c.story);
    UserData::SetDeposit(c.deposit);
    UserData::SetFreeCoinCount(c.freeCoins);
    HomeManager& home = *Load().home;
    EXPECT_EQ(home.treasureProgressText->GetText(), c.treasure);
    EXPECT_EQ(home.treasureEffect->ActiveSelf(), c.treasureDue);
    EXPECT_EQ(home.storyProgressText->GetText(), c.story_);
    EXPECT_EQ(home.storyEffect->ActiveSelf(), c.storyDue);
    EXPECT_EQ(home.stageNumText->GetText(), "Level " + std::to_string(c.progress + 1));
    EXPECT_EQ(Sprite(home.backGroundImage), c.background);
    EXPECT_EQ(home.depositEffect->ActiveSelf(), c.depositEffect);
    EXPECT_EQ(home.depositNumText->GetText(), std::to_string(c.deposit));
    EXPECT_EQ(home.freeCoinButton->ActiveSelf(), c.freeCoins > 0);
  }
}

TEST_F(Home, TheStoryIconShowsTheNextStepsKindAndTheGardenCoversTheScreen) {
  // The index is the number of steps already played, so the icon belongs to the step after it: a
  // progress of 0 shows the first entry.
  const char* icons[] = {"icon_sprite03", "icon_sprite01", "icon_flower01", "icon_message_1"};
  for (int story = 0; story < 4; ++story) {
    UserData::SetStoryProgress(story);
    EXPECT_EQ(Sprite(Load().home->storyIcon), icons[story]) << story;
  }
  // A sprite of 1000 x 1600 units on the 720 x 1280 screen: the height decides.
  engine::Vec2 size = hometest::Current().home->backGroundImage->rect().SizeDelta();
  // Filling the height takes a scale of 1280 / 1600 = 0.8, which makes the width 800. Fitting the
  // width instead would scale by 0.72 and give a height of only 1152, leaving part of the screen
  // uncovered.
  EXPECT_FLOAT_EQ(size.y, 1280);
  EXPECT_FLOAT_EQ(size.x, 800);
}

TEST_F(Home, WithEverythingCollectedTheirButtonsHide) {
  UserData::SetPuzzleProgress(500);
  UserData::SetCollectTreasure(55);
  UserData::SetStoryProgress(88);
  HomeManager& home = *Load().home;
  EXPECT_FALSE(home.treasureChestButton->ActiveSelf());
  EXPECT_FALSE(home.storyButton->ActiveSelf());
  // The label is normally progress + 1, but it stops at the last stage instead of promising a
  // Level 501.
  EXPECT_EQ(home.stageNumText->GetText(), "Level 500");
  EXPECT_EQ(Sprite(home.backGroundImage), "bg_07");
}

TEST_F(Home, AChestOrStepNotYetReachedShowsTheShortageNotice) {
  // One stage short of the first chest, the "4/5" state of the counter table.
  UserData::SetPuzzleProgress(4);
  UserData::SetStoryProgress(4);
  hometest::Scene s = Load();
  s.home->TapTreasureChestButton();
  EXPECT_TRUE(s.shortage->dialog->IsOpened());
  EXPECT_EQ(s.shortage->text->GetText(), Localization::GetText("158"));
  EXPECT_FALSE(s.chest->dialog->IsOpened());
  // Both buttons use the same notice, so it must be closed here for the last check to prove that
  // the story button opened it again.
  s.shortage->dialog->Close();
  int played = 0;
  s.home->openGrowStory = [&](HomeManager::Action) { ++played; };
  s.home->TapStoryButton();
  EXPECT_EQ(played, 0);
  EXPECT_TRUE(s.shortage->dialog->IsOpened());
}

TEST_F(Home, TabsChangeOneAtATimeAndTheSocialNetworkWaitsForTheFirstPost) {
  // Two steps are one too few for the social network; a progress of 3 opens it further down.
  UserData::SetStoryProgress(2);
  hometest::Scene s = Load();
  EXPECT_EQ(Sprite(s.tabs->homeButton->node().Get<engine::Image>()), "bt_home_on");
  EXPECT_NE(s.tabs->snsButtonImage->GetColor(), engine::Color::White());
  s.tabs->TapSNSButton();
  EXPECT_EQ(s.tabs->NowTab(), Tab::Home);
  EXPECT_EQ(s.shortage->text->GetText(), Localization::GetText("170"));

  // With animations, taps wait until the old tab has closed.
  s.shopDialog->openAnimType = Dialog::AnimType::PoppingScale;
  s.tabs->TapShopButton();
  EXPECT_TRUE(s.tabs->IsChanging());
  // This tap falls in the middle of the change to the shop and is dropped, not queued: the current
  // tab is still the shop afterwards.
  s.tabs->TapHelpButton();
  EXPECT_EQ(s.tabs->NowTab(), Tab::Shop);
  EXPECT_EQ(Sprite(s.tabs->shopButton->node().Get<engine::Image>()), "bt_shop_on");
  EXPECT_EQ(Sprite(s.tabs->homeButton->node().Get<engine::Image>()), "bt_home_off");
  // The tab bar already names the shop as current while Home's dialog is still open, so NowTab
  // alone does not tell that a change is over; IsChanging does.
  EXPECT_TRUE(s.home->homeDialog->IsOpened());
  Frames(60);
  EXPECT_FALSE(s.tabs->IsChanging());
  EXPECT_FALSE(s.home->homeDialog->IsOpened());
  EXPECT_EQ(s.shopDialog->node().SiblingIndex(), static_cast<int>(s.tabs->node().ChildCount()) - 1);

  // A plus button on the Shop tab only scrolls the shop.
  int shopOpens = 0;
  // Replacing the callback keeps the shop from really opening and counts the requests. The shop is
  // already the current tab, so no tab change may begin.
  s.tabs->openShop = [&](ShopCategory, bool) { ++shopOpens; };
  s.tabs->TapCoinAddButton();
  EXPECT_EQ(shopOpens, 1);
  EXPECT_FALSE(s.tabs->IsChanging());

  UserData::SetStoryProgress(3);
  s.tabs->SetSNSButtonImage();
  EXPECT_EQ(s.tabs->snsButtonImage->GetColor(), engine::Color::White());
  s.tabs->TapSNSButton();
  EXPECT_EQ(s.tabs->NowTab(), Tab::SNS);
  EXPECT_TRUE(s.chatDialog->IsOpened());
  EXPECT_FALSE(s.shopDialog->IsOpened());
  s.tabs->TapHomeButton();
  EXPECT_TRUE(s.home->homeDialog->IsOpened());
}

TEST_F(Home, PlayStartsTheNextStageOrOffersLivesWhenNoneAreLeft) {
  UserData::SetPuzzleProgress(7);
  hometest::Scene s = Load();
  std::vector<std::pair<int, bool>> started;
  int lifeDialogs = 0;
  s.home->startGame = [&](int stage, bool useLife) { started.emplace_back(stage, useLife); };
  s.home->openLifeDialog = [&] { ++lifeDialogs; };
  s.home->TapPlayButton();
  // Taking away exactly the current count leaves zero lives, whatever number the player started
  // with.
  UserData::AddLife(-UserData::GetLife(), false);
  s.home->TapPlayButton();
  UserData::AddItem(ItemCategory::UnlimitedLife, 1800);
  // Lives go to zero again so that only the unlimited life can let the third tap through. That
  // start carries false, as no life is to be used.
  UserData::AddLife(-UserData::GetLife(), false);
  s.home->TapPlayButton();
  EXPECT_EQ(started, (std::vector<std::pair<int, bool>>{{8, true}, {8, false}}));
  EXPECT_EQ(lifeDialogs, 1);
}

TEST_F(Home, EachStoryStepPlaysItsSceneAndAdvancesOnlyWhenItHasClosed) {
  UserData::SetPuzzleProgress(4);
  hometest::Scene s = Load();
  // Holds the action that Home hands to the story scene, so the test decides when the scene closes
  // and can look at the progress before that.
  HomeManager::Action close;
  std::vector<int> chats;
  int ended = 0;
  s.home->openGrowStory = [&](HomeManager::Action action) { close = action; };
  s.home->openCaptureStory = [&](HomeManager::Action action) { close = action; };
  s.home->openStoryMessage = [&](int id, HomeManager::Action end) {
    chats.push_back(id);
    UserData::SetStoryProgress(UserData::StoryProgress() + 1);
    end();
  };
  std::vector<PostNotice> notices;
  s.home->setNoticeList = [&](std::vector<PostNotice> list) { notices = std::move(list); };

  for (int step = 1; step <= 2; ++step) {
    s.home->TapStoryButton();
    EXPECT_EQ(UserData::StoryProgress(), step - 1);
    close();
    EXPECT_EQ(UserData::StoryProgress(), step);
  }
  // The third step is the post. It is played through PlayStory directly so that the end action can
  // be counted as well.
  s.home->PlayStory([&] { ++ended; });
  close();
  EXPECT_EQ(UserData::StoryProgress(), 3);
  ASSERT_NE(UserData::GetPostData(1), nullptr);
  EXPECT_EQ(notices.size(), 4u);
  EXPECT_EQ(s.tabs->NowTab(), Tab::SNS) << "the new post opens on the social network";
  s.tabs->TapHomeButton();
  s.home->PlayStory([&] { ++ended; });
  EXPECT_EQ(chats, std::vector<int>{1});
  EXPECT_EQ(UserData::StoryProgress(), 4);
  EXPECT_EQ(ended, 2);
}

TEST_F(Home, AStoryWithNothingLeftStillEndsSoNoGuideWaitsForEver) {
  UserData::SetStoryProgress(88);
  testenv::LogLines log;
  hometest::Scene s = Load();
  int ended = 0;
  s.home->PlayStory([&] { ++ended; });
  // The end action has run by the time PlayStory returns, without a frame in between, and the
  // progress stays at 88.
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(UserData::StoryProgress(), 88);
  EXPECT_TRUE(log.Mentions("no story step 89"));
}

TEST_F(Home, TheLastStageNoticeShowsOncePerProgressAtTheEnd) {
  UserData::SetPuzzleProgress(500);
  // An app marked as rated gets no rate prompt, which keeps that dialog out of the arrival
  // sequence here.
  UserData::SetIsAppRated(true);
  hometest::Scene s = Load();
  ASSERT_EQ(hometest::FramesUntil([&] { return s.home->lastStageDialog->IsOpened(); }), true);
  // Showing the notice records the progress it was shown for. The second load finds the same 500
  // and stays quiet.
  EXPECT_EQ(UserData::LastStageId(), 500);
  s.home->lastStageDialog->Close();
  s = Load();
  Frames(30);
  EXPECT_FALSE(s.home->lastStageDialog->IsOpened());
}

TEST(RatePrompt, OffersAtTheFirstStageAndEveryIntervalOnceEach) {
  struct Case {
    int first, interval, shown, progress;
    bool due;
  };
  // A prompt is due at the first stage and at whole intervals after it, unless it was already
  // shown at that progress. With first 10 and interval 5, progress 15 is due after a showing at
  // 10, while 12 is not. An interval of zero leaves only the first stage, and a negative one adds
  // no later stage either.
  const Case cases[] = {
      {10, 5, 0, 9, false},  {10, 5, 0, 10, true}, {10, 5, 10, 10, false}, {10, 5, 10, 12, false},
      {10, 5, 10, 15, true}, {1, 1, 3, 4, true},   {1, 1, 4, 4, false},    {3, 0, 0, 3, true},
      {3, 0, 3, 4, false},   {3, 0, 3, 8, false},  {3, -2, 0, 5, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << " " << c.interval << " " << c.shown << " " << c.progress);
    Orbelle::ServerConfig::SetRateDialogFirstOpenStageNum(c.first);
    Orbelle::ServerConfig::SetRateDialogInterval(c.interval);
    UserData::SetAppRateShowedStageId(c.shown);
    EXPECT_EQ(RateDialog::IsDue(c.progress), c.due);
  }
}

TEST_F(Home, RatingOrRefusingEndsThePromptAndLaterBringsItBack) {
  std::vector<std::string> opened;
  platform::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });
  UserData::SetPuzzleProgress(10);
  hometest::Scene s = Load();
  ASSERT_TRUE(hometest::FramesUntil([&] { return s.rate->IsOpened(); }));
  // The stage is recorded when the prompt appears, before the player answers, so choosing Later
  // does not repeat it at the same stage.
  EXPECT_EQ(UserData::AppRateShowedStageId(), 10);
  s.rate->Later();
  EXPECT_FALSE(UserData::IsAppRated());
  UserData::SetPuzzleProgress(15);
  s.home->CheckAppRateShow();
  EXPECT_TRUE(s.rate->IsOpened());
  s.rate->No();
  EXPECT_TRUE(UserData::IsAppRated());
  // Another five stages on, the interval alone would make the prompt due again; the refusal is
  // what holds it back.
  UserData::SetPuzzleProgress(20);
  s.home->CheckAppRateShow();
  EXPECT_FALSE(s.rate->IsOpened());
  // The handler refers to the local list, so it is removed before that list goes out of scope.
  platform::SetUrlHandler(nullptr);
}

TEST_F(Home, HomeHandsAnUnfinishedTutorialToTheGuidedScene) {
  UserData::SetTutorialCategory(3);
  UserData::SetTutorialId(1);
  UserData::SetPuzzleProgress(2);
  // Loaded directly because Home replaces itself with another scene; the parts are collected only
  // once the second scene is active.
  engine::scenes::LoadNow("Home");
  Frames(2);
  EXPECT_EQ(engine::scenes::ActiveName(), "TutorialHome");
  hometest::Scene s = hometest::Current();
  Frames(30);
  EXPECT_FALSE(s.bonus->IsOpened());
  EXPECT_TRUE(s.tutorial->filter->ActiveSelf());
}

}  // namespace
