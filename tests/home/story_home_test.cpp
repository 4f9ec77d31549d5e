// The story screens bound into a home scene with its tab bar and Home tab, as the home scene's
// builder binds them: the story button's photo step posts the photo, opens the SNS tab and hands
// over the post's notices, which come in over a day; a chat step plays on the SNS tab.
#include <gtest/gtest.h>

#include "data/master/mst_records.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "home/social/chat_manager.h"
#include "home/social/chat_notice.h"
#include "home/social/chat_profile.h"
#include "home/story/story_dialog.h"
#include "story_fixture.h"

namespace {

using engine::Node;
using std::chrono::minutes;

struct Bound {
  HomeSceneManager* tabs = nullptr;
  HomeManager* home = nullptr;
  std::optional<scenes::StoryDialogs> story;
  std::optional<scenes::ChatScreen> chat;
};
Bound bound;

void BuildBoundHome(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  Node& bar = kit::Group(shell.safe, "tabBar", {0, 80}, {720, 160}, kit::kBottom);
  engine::Button& chatButton =
      kit::Button(bar, "chatButton", {.style = kit::ButtonStyle::Icon, .icon = "bt_sns_on"});
  kit::Popup homeTab = kit::MakePopup(shell.safe, "homeDialog", {.close = false, .showTop = false});
  auto& home = scene.root().AddChild("home").Add<HomeManager>();
  home.homeDialog = &homeTab.dialog;
  auto& tabs = scene.root().AddChild("tabs").Add<HomeSceneManager>();
  tabs.home = &home;
  tabs.chatButton = &chatButton;
  // The Home tab is the one shown when the scene starts; only its closing matters here.
  homeTab.dialog.closeCompleteEvent.Add(tabs, &HomeSceneManager::CloseComplete);

  bound.story.reset();
  bound.chat.reset();
  bound.tabs = &tabs;
  bound.home = &home;
  bound.chat.emplace(scenes::AddChatScreen(shell.safe, shell.popups, {.tabs = &tabs, .home = &home}));
  bound.story.emplace(
      scenes::AddStoryDialogs(shell.popups, {.snsButton = &chatButton.node(), .home = &home}));
}

class StoryInHome : public storytest::HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    UserData::SetTutorialCategory(8);
    engine::scenes::Register("Home", BuildBoundHome);
  }
  static void OpenBoundHome() {
    OpenHome();
    bound.home->homeDialog->Open();
    Seconds(1);
  }
  static ChatManager& Sns() { return bound.chat->manager; }
  static ChatNotice& Notices() { return *Sns().chatNotice; }
};

TEST_F(StoryInHome, APhotoStepPostsTheFlowerAndItsPostCollectsItsFourNotices) {
  UserData::SetStoryProgress(2);
  OpenBoundHome();
  bool ended = false;
  bound.home->PlayStory([&] { ended = true; });
  EXPECT_TRUE(bound.story->capture.dialog->IsOpened());
  ASSERT_TRUE(FramesUntil([] { return bound.tabs->NowTab() == HomeSceneManager::TabType::SNS; }, 900));
  EXPECT_TRUE(ended);
  EXPECT_EQ(UserData::StoryProgress(), 3);
  ASSERT_EQ(UserData::PostDatas()->size(), 1u);
  EXPECT_EQ(Notices().noticeList.size(), 4u);
  Seconds(1);
  EXPECT_TRUE(Sns().SNSDialog->IsOpened());
  EXPECT_FALSE(bound.tabs->IsChanging());
  EXPECT_EQ(bound.chat->profile.photoList.size(), 1u);

  // Over the next day the notices come in, one by one; each shows once.
  Sns().OpenNotice();
  int previous = 0;
  std::size_t shown = 0;
  for (int due : MstPost::NoticeTimes) {
    Later(minutes(due - previous));
    previous = due;
    Frames(2);
    EXPECT_EQ(Notices().nodeList.size(), ++shown) << due << " minutes after the post";
  }
  EXPECT_TRUE(UserData::PostDatas()->empty()) << "the post has collected all its notices";
  Sns().OpenProfile();
  Frames(2);
  EXPECT_EQ(bound.chat->profile.followerText->GetText(), "3");
  EXPECT_EQ(bound.chat->profile.likeText->GetText(), "4");
}

TEST_F(StoryInHome, AChatStepPlaysOnTheSnsTabAndCountsItself) {
  UserData::SetStoryProgress(3);
  OpenBoundHome();
  bool ended = false;
  bound.home->PlayStory([&] { ended = true; });
  EXPECT_EQ(bound.tabs->NowTab(), HomeSceneManager::TabType::SNS);
  EXPECT_TRUE(Sns().disableTapCollider->ActiveSelf());
  ASSERT_TRUE(FramesUntil([&] { return ended; }, 900));
  EXPECT_EQ(UserData::StoryProgress(), 4);
  EXPECT_FALSE(Sns().disableTapCollider->ActiveSelf());
  Seconds(1);
  EXPECT_FALSE(bound.tabs->IsChanging());
}

}  // namespace
