// The social network's screen: the unread-notice badges, the notices as they come due, the profile's
// counts and photos, and its sub-tabs.
#include <gtest/gtest.h>

#include <fmt/format.h>
#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/core/format.h"
#include "home/social/chat_friend.h"
#include "home/social/chat_manager.h"
#include "home/social/chat_message.h"
#include "home/social/chat_notice.h"
#include "home/social/chat_profile.h"

#include "platform/local_time.h"
#include "story_fixture.h"

namespace {

using engine::Node;
using std::chrono::minutes;
using std::chrono::seconds;
using storytest::screens;

// These tests drive the social network through its manager and read the result back from its
// lists, texts and images. A test usually makes a post, moves the wall clock with Later, then runs
// frames so that the screen can react to what came due. The post data in UserData and the global
// screens are shared by the helpers and the screens, so a post, a look at the notices or a closing
// changes what later checks see. Played sounds are drained on reading, and OpenHome drains them
// once before a test body starts.
class Social : public storytest::HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    // Progress is set before OpenHome, so the scene is built and runs its first frames with it.
    UserData::SetStoryProgress(3);
    OpenHome();
  }
  static ChatManager& Sns() { return screens.chat->manager; }
  static ChatNotice& Notices() { return *Sns().chatNotice; }
  static ChatProfile& Profile() { return screens.chat->profile; }
  // This is not the opposite of BadgesHidden: with one badge on and one off both return false, and
  // with an empty list both return true.
  static bool BadgesShown() {
    for (Node* badge : Sns().noticeBatchList)
      if (!badge->ActiveSelf()) return false;
    return true;
  }
  static bool BadgesHidden() {
    for (Node* badge : Sns().noticeBatchList)
      if (badge->ActiveSelf()) return false;
    return true;
  }
  static std::vector<std::string> NoticeTexts() {
    std::vector<std::string> texts;
    for (ChatNoticeNode* row : Notices().nodeList) texts.push_back(row->text->GetText());
    return texts;
  }
  // The expected text goes through the same localization entry and formatter as the game's text,
  // so the checks don't depend on one language's wording.
  static std::string Likes(int n) { return engine::Format(Localization::GetText("114"), {std::int64_t{n}}); }
  static std::string Followers(int n) {
    return engine::Format(Localization::GetText("115"), {std::int64_t{n}});
  }
  // The first photo's post, made now, as the photo step makes it.
  static void Post() {
    // The post must be stored first, because the notice list on the next line is read back from
    // UserData.
    UserData::CreatePost(*MstData::GetPost(1));
    Sns().SetNoticeList(UserData::GetPushNoticePostInfo());
  }
};

TEST_F(Social, TheBadgesComeWithTheFirstDueNoticeAndSoundOnce) {
  Post();
  // Without this check an empty list would let both badge helpers pass.
  ASSERT_EQ(Sns().noticeBatchList.size(), 2u);  // the sub-tab's and the tab button's
  // The first notice is due one minute after the post. Two frames add only about 0.03 s to the 59
  // s, so the badges must still be hidden.
  Later(seconds(59));
  Frames(2);
  EXPECT_TRUE(BadgesHidden());
  Later(seconds(1));
  Frames(1);
  EXPECT_TRUE(BadgesShown());
  Frames(30);
  // This brings the post to ten minutes, when its second notice is due. It raises the unconfirmed
  // count to 2 but makes no second sound, as the badges are already showing.
  Later(minutes(9));
  Frames(30);
  EXPECT_EQ(Count(Played(), "notification"), 1);
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 2);
}

TEST_F(Social, TheNoticeViewListsWhatCameDueSinceItLastLookedNewestFirst) {
  Post();
  Later(minutes(10));
  Sns().Open();
  Sns().OpenNotice();
  Frames(2);
  // The like came due at one minute and the follower at ten, so the follower is on top.
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{Followers(1), Likes(1)}));
  EXPECT_EQ(SpriteOf(Notices().nodeList[0]->icon), "image_heroine");
  EXPECT_FALSE(Notices().nodeList[0]->flowerIconBg->node().ActiveSelf());
  EXPECT_EQ(SpriteOf(Notices().nodeList[1]->icon), "image_flower01_l");
  EXPECT_EQ(SpriteOf(Notices().nodeList[1]->flowerIconBg), "image_flower_bg01");
  EXPECT_TRUE(BadgesHidden());
  EXPECT_FALSE(Notices().nothingObj->ActiveSelf());

  // Going to the profile and back makes this a new look, and the notices listed last time are not
  // listed again.
  Sns().OpenProfile();
  Sns().OpenNotice();
  Frames(2);
  EXPECT_TRUE(NoticeTexts().empty());
  EXPECT_TRUE(Notices().nothingObj->ActiveSelf());
}

TEST_F(Social, ANoticeThatComesDueWhileTheViewIsOpenJoinsBelowTheOthers) {
  Post();
  Later(minutes(10));
  Sns().Open();
  Sns().OpenNotice();
  Frames(2);
  // Drops the sounds so far, so that the count below covers only the notice due at 60 minutes.
  Played();
  Later(minutes(50));
  Frames(2);
  EXPECT_EQ(NoticeTexts(), (std::vector<std::string>{Followers(1), Likes(1), Likes(3)}));
  EXPECT_EQ(Count(Played(), "notification"), 1);
  // A notice that arrives in the open view still sounds, but counts as seen at once.
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 0);
}

TEST_F(Social, NoticesThatComeDueWhileTheScreenIsClosedWaitForTheNextLook) {
  Post();
  Later(minutes(10));
  Sns().Open();
  Sns().OpenNotice();
  Frames(30);
  // The notice view was the last one open, yet once the screen is closed a new notice stays
  // unconfirmed.
  Sns().Close();
  Frames(30);
  Later(minutes(50));
  Frames(2);
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 1);
  EXPECT_TRUE(BadgesShown());
}

TEST_F(Social, AFinishedPostStillCountsOnTheProfile) {
  Post();
  Later(minutes(70));
  Sns().Open();
  Frames(2);
  EXPECT_EQ(Profile().followerText->GetText(), "1");
  // Likes add up over the notices: 1 from the first and 3 from the one at 60 minutes make 4.
  EXPECT_EQ(Profile().likeText->GetText(), "4");
  Later(minutes(1440));
  Sns().OpenNotice();
  Frames(2);
  // Nobody has looked at the notices before, so the three due by 70 minutes are listed together
  // with the last one.
  EXPECT_EQ(NoticeTexts().size(), 4u);
  EXPECT_TRUE(UserData::PostDatas()->empty());
  Sns().OpenProfile();
  Frames(2);
  // The post has left PostDatas by now, so these totals can't come from the posts still in
  // progress.
  EXPECT_EQ(Profile().followerText->GetText(), "3");
  EXPECT_EQ(Profile().likeText->GetText(), "4");
}

TEST_F(Social, ThePhotosArePostedFlowersAndEnlargeWithTheirTime) {
  UserData::SetStoryProgress(8);  // the photos of flowers 1 and 2
  UserData::CreatePost(*MstData::GetPost(1));
  Sns().Open();
  Frames(3);
  ASSERT_EQ(Profile().photoList.size(), 2u);
  EXPECT_EQ(SpriteOf(Profile().photoList[1]->photoImage), "image_flower02_l");
  EXPECT_EQ(SpriteOf(Profile().photoList[1]->photoBG), "image_flower_bg03");
  EXPECT_EQ(Profile().photoMarginObj->SiblingIndex(), Profile().photoList.back()->node().SiblingIndex() + 1);

  // Only three frames have run since the post and the clock started on a whole hour, so the
  // current minute is also the post's minute. Converting to local time keeps the check valid in
  // any time zone.
  platform::LocalDateTime local = platform::LocalTime(engine::clock::Now());
  Profile().photoList[0]->TapPhotoButton();
  Frames(40);
  PhotoButton& first = *Profile().photoList[0];
  EXPECT_TRUE(first.photoBigDialog->IsOpened());
  EXPECT_EQ(SpriteOf(first.photoBigImage), "image_flower01_l");
  EXPECT_EQ(first.postTimeText->GetText(), fmt::format("{:04d}/{:02d}/{:02d} {:02d}:{:02d}", local.year,
                                                       local.month, local.day, local.hour, local.minute));
  // Flower 2 was never posted (a restored save): the time shown stays as it was.
  Profile().photoList[1]->TapPhotoButton();
  // "YYYY/MM/DD hh:mm" has 16 characters, so the earlier time is still there. Reading through the
  // first cell works because the cells share one enlarged view.
  EXPECT_EQ(first.postTimeText->GetText().size(), 16u);
  EXPECT_EQ(SpriteOf(first.photoBigImage), "image_flower02_l");
}

TEST_F(Social, ASubTabAlreadyShownDoesNothing) {
  UserData::SetStoryProgress(8);
  Sns().Open();
  Frames(3);
  std::vector<PhotoButton*> cells = Profile().photoList;
  // An alpha that the tab code would not set itself serves as a marker: if OpenProfile ran again,
  // it would paint over it. The unchanged cell pointers show that the photos were not rebuilt
  // either.
  Sns().profileTabImage->SetAlpha(0.2f);
  Sns().OpenProfile();
  Frames(2);
  EXPECT_EQ(Profile().photoList, cells);
  EXPECT_FLOAT_EQ(Sns().profileTabImage->GetColor().a, 0.2f);
  Sns().OpenFriend();
  EXPECT_FLOAT_EQ(Sns().messageTabImage->GetColor().a, 1);
  // Despite its name, selectedTabImageAlpha is what the tab just left gets; the tab now shown gets
  // 1.
  EXPECT_FLOAT_EQ(Sns().profileTabImage->GetColor().a, Sns().selectedTabImageAlpha);
  EXPECT_FALSE(Profile().IsShown());
}

TEST_F(Social, OpenThisMessageCountsPositionsFromZero) {
  UserData::SetStoryProgress(88);
  struct Case {
    int position;
    // At this progress the positions run from 0 to 21, so 22 is the first one past the end.
    int friendId;  // 0: nothing opens
  } cases[] = {{0, 1}, {21, 6}, {22, 0}, {-1, 0}};
  for (Case c : cases) {
    Sns().chatMessage->Close();
    // Clearing the id and closing the view keep one case's result from passing for the next one's.
    Sns().chatMessage->friendId = 0;
    Sns().OpenThisMessage(c.position);
    EXPECT_EQ(Sns().chatMessage->IsShown(), c.friendId != 0) << c.position;
    EXPECT_EQ(Sns().chatMessage->friendId, c.friendId) << c.position;
  }
}

TEST_F(Social, EachDeveloperPostHasItsOwnFourSteps) {
  Sns().DebugPostPhoto();
  Sns().DebugPostPhoto();
  EXPECT_EQ(UserData::PostDatas()->size(), 2u);
  // Two posts with four notices each: the second call adds to the list and does not replace it.
  EXPECT_EQ(Notices().noticeList.size(), 8u);
}

TEST_F(Social, TheTutorialLiftsTheFirstPhotoInPlaceAndPutsItBack) {
  Sns().Open();
  Frames(3);
  // The filter is a parent outside the photo list, so the position checks show that the move
  // between parents keeps the photo's place on the screen.
  Node& filter = kit::Fill(screens.chat->profileView.scene()->root(), "filter");
  filter.Add<engine::Canvas>();
  engine::Vec2 before = Profile().photoList.front()->node().rect().Position();
  Profile().SetTutorialPhoto(&filter);
  Frames(2);
  PhotoButton& photo = *Profile().photoList.front();
  EXPECT_EQ(photo.node().parent(), &filter);
  EXPECT_FALSE(photo.Enabled());
  EXPECT_NEAR(photo.node().rect().Position().x, before.x, 0.01f);
  EXPECT_NEAR(photo.node().rect().Position().y, before.y, 0.01f);
  photo.TapPhotoButton();
  EXPECT_FALSE(photo.photoBigDialog->IsOpened());
  Profile().BackTutorialPhoto();
  // The photo goes back under the parent it shares with photoButton, not just anywhere in the
  // profile.
  EXPECT_EQ(photo.node().parent(), Profile().photoButton->node().parent());
  EXPECT_NEAR(photo.node().rect().Position().y, before.y, 0.01f);
}

TEST_F(Social, AStoryAheadOfItsPostsAndPostsWeDoNotKnowShowWhatTheyCan) {
  UserData::SetStoryProgress(9999);
  UserData::SetPostSaveData("1_0_0,77_0_0,-3_0_9,abc");
  UserData::SetSaveData(std::nullopt);
  Later(minutes(2000));
  Sns().Open();
  Sns().OpenNotice();
  Sns().OpenFriend();
  Sns().OpenProfile();
  Frames(5);
  // With progress far past the story's end, the photo count stops at the number of posts in the
  // master data.
  EXPECT_EQ(Profile().photoList.size(), MstData::Posts().size());
  Sns().OpenNotice();
  Frames(2);
  // The one error allowed here is the presents box failing to load; an error from reading the odd
  // post data fails the test.
  for (const std::string& line : log.At(engine::LogLevel::Error))
    EXPECT_NE(line.find("LoadPresentList"), std::string::npos) << line;
}

}  // namespace
