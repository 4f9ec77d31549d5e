/*
 * Follows posts through their four timed notices on the manual clock. CreatePost puts a post into
 * the current list, and GetUnconfirmedPost hands out the steps that have come due and records them
 * as shown. After the last step, a post with a master row moves to the past list. Some tests write
 * the list texts straight into the store, which must happen before UserData first reads them,
 * because the lists stay in memory afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/master/mst_data.h"
#include "data/player_clock.h"
#include "data/user/post_data.h"
#include "data/user/user_data.h"
#include "platform/preference_store.h"

namespace {

using testclock::Move;
using testclock::Now;
using testclock::Stored;

std::vector<int> Steps(const std::vector<PostNotice>& notices) {
  std::vector<int> steps;
  for (const PostNotice& notice : notices) steps.push_back(notice.step);
  return steps;
}

// Builds the stored form of one entry: id, creation ticks and the last confirmed step, joined by
// underscores.
std::string Entry(int id, std::int64_t ticks, int confirm) {
  return std::to_string(id) + "_" + std::to_string(ticks) + "_" + std::to_string(confirm);
}

class Posts : public ::testing::Test {
 protected:
  void SetUp() override { testclock::Start(); }
};

TEST(PostData, AListTextKeepsItsGoodEntries) {
  struct Case {
    const char* text;
    std::vector<PostData> posts;
  };
  // An entry needs three readable numbers; fields after the third are dropped, and a negative
  // confirm reads as 0. Ticks must lie between 0 and 3155378975999999999, the last tick of the
  // year 9999, so one more loses the entry. A bad entry does not harm its neighbours.
  const Case cases[] = {
      {"", {}},
      {"5,5_100,5_x_0,", {}},
      {"5_100_2_9", {{5, {100}, 2}}},
      {"3_7_1,5_8_0,", {{3, {7}, 1}, {5, {8}, 0}}},
      {"4_10_-2", {{4, {10}, 0}}},
      {"1_-1_0,2_3155378976000000000_0,3_3155378975999999999_4", {{3, {3155378975999999999}, 4}}},
      {"1_2_x,2__0,3_4_5", {{3, {4}, 5}}},
  };
  for (const Case& c : cases) EXPECT_EQ(PostData::ConvertToPostData(c.text), c.posts) << c.text;
  std::vector<PostData> posts{{3, {7}, 1}, {5, {8}, 0}};
  // The writer puts commas only between entries, although the reader accepts one at the end.
  EXPECT_EQ(PostData::ConvertToSaveData(posts), "3_7_1,5_8_0");
  EXPECT_EQ(PostData::ConvertToSaveData({}), "");
}

TEST_F(Posts, APostBringsItsNoticesOverADay) {
  const MstPost& post = *MstData::GetPost(3);
  // Taken before the post is made; the clock stands still in between, so this is also the tick
  // stored in the entry.
  std::int64_t made = Now();
  UserData::CreatePost(post);
  EXPECT_EQ(UserData::PostSaveData(), Entry(3, made, 0));

  Move(30);
  // After 30 seconds nothing is due, and all four steps are still to come, the last one 1440
  // minutes after creation.
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 0);
  std::vector<PostNotice> coming = UserData::GetPushNoticePostInfo();
  EXPECT_EQ(Steps(coming), (std::vector<int>{1, 2, 3, 4}));
  // Compares addresses: the notice points at the master row itself.
  EXPECT_EQ(coming[0].post, &post);
  EXPECT_EQ(coming[3].due.ticks, made + 1440LL * 60 * testclock::kTicksPerSecond);

  Move(31);
  // Counting leaves the step unconfirmed. The GetUnconfirmedPost call below confirms it, so the
  // count then drops to 0 and the entry ends in 1.
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 1);
  EXPECT_EQ(Steps(UserData::GetUnconfirmedPost()), std::vector<int>{1});
  EXPECT_EQ(UserData::PostSaveData(), Entry(3, made, 1));
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 0);
  EXPECT_EQ(Steps(UserData::GetPushNoticePostInfo()), (std::vector<int>{2, 3, 4}));

  // Read after step 1 was shown, so that the differences below leave its share out.
  int followers = UserData::FollowerCount();
  int likes = UserData::LikeCount();
  // Two days pass every due time, so the remaining steps arrive in one call and the entry leaves
  // the current list.
  Move(2 * 86400);
  std::vector<PostNotice> due = UserData::GetUnconfirmedPost();
  EXPECT_EQ(Steps(due), (std::vector<int>{4, 3, 2})) << "latest due first";
  EXPECT_EQ(UserData::PostSaveData(), "");
  EXPECT_EQ(UserData::PastPostSaveData(), Entry(3, made, 4));
  EXPECT_EQ(UserData::FollowerCount(), followers + post.Follower_4);
  EXPECT_EQ(UserData::LikeCount(), likes + post.Like_4);
  EXPECT_TRUE(UserData::GetUnconfirmedPost().empty()) << "every step shows once";
  EXPECT_EQ(UserData::GetPostData(3)->Confirm, 4) << "found among the past posts";
}

TEST_F(Posts, StepsOfSeveralPostsComeInOrderOfTheirDueTimes) {
  UserData::CreatePost(*MstData::GetPost(1));
  Move(5 * 60);
  UserData::CreatePost(*MstData::GetPost(2));
  Move(20 * 60);  // post 1: 25 min, steps 1 and 2; post 2: 20 min, steps 1 and 2
  std::vector<PostNotice> due = UserData::GetUnconfirmedPost();
  ASSERT_EQ(due.size(), 4u);
  // Post 2 is five minutes younger, so its second step came due five minutes after that of post 1
  // and leads the list. Both first steps are older still.
  EXPECT_EQ(due[0].post->Id, 2);
  EXPECT_EQ(due[0].step, 2);
  EXPECT_EQ(due[1].post->Id, 1);
  EXPECT_EQ(due[1].step, 2);
  EXPECT_EQ(due[2].post->Id, 2);
  EXPECT_EQ(due[3].post->Id, 1);
  // Coming notices run the other way, nearest due time first.
  std::vector<PostNotice> coming = UserData::GetPushNoticePostInfo();
  EXPECT_EQ(coming[0].post->Id, 1) << "post 1's third step comes first";
  EXPECT_EQ(coming[1].post->Id, 2);
}

TEST_F(Posts, NothingDueWritesNothing) {
  UserData::CreatePost(*MstData::GetPost(1));
  // Taken after CreatePost, so a save made there is not counted against the read below.
  std::int64_t commits = platform::Prefs().Commits();
  EXPECT_TRUE(UserData::GetUnconfirmedPost().empty());
  EXPECT_EQ(platform::Prefs().Commits(), commits);
}

TEST_F(Posts, ProgressCountsTheDueStepsOfEveryPostShownOrNot) {
  std::int64_t day = 86400LL * testclock::kTicksPerSecond;
  std::int64_t fifteenMinutes = 15LL * 60 * testclock::kTicksPerSecond;
  Stored(UserData::PastPostSaveDataKey, Entry(1, Now() - 3 * day, 4));
  // At 15 minutes post 2 has reached steps 1 and 2, though none was shown. Entry 99 has no master
  // row and must add nothing.
  Stored(UserData::PostSaveDataKey, Entry(2, Now() - fifteenMinutes, 0) + "," + Entry(99, Now() - day, 0));
  const MstPost& one = *MstData::GetPost(1);
  const MstPost& two = *MstData::GetPost(2);
  auto [followers, likes] = UserData::GetProgressPostValue();
  // Followers come from the even steps and likes from the odd ones: all four steps of post 1, but
  // only the first two of post 2.
  EXPECT_EQ(followers, one.Follower_2 + one.Follower_4 + two.Follower_2);
  EXPECT_EQ(likes, one.Like_1 + one.Like_3 + two.Like_1);
  EXPECT_EQ(UserData::FollowerCount(), 0) << "the banked counts are not read";
  EXPECT_EQ(UserData::GetPostData(1)->Id, 1);
  EXPECT_EQ(UserData::GetPostData(7), nullptr);
}

TEST_F(Posts, APostWithoutAMasterRowShowsButNeverMovesToThePast) {
  Stored(UserData::PostSaveDataKey, Entry(99, Now() - 2 * 86400LL * testclock::kTicksPerSecond, 0));
  std::vector<PostNotice> due = UserData::GetUnconfirmedPost();
  ASSERT_EQ(due.size(), 4u);
  // Callers must expect a notice without a master row. Its steps are still confirmed up to 4,
  // which is why the second call returns nothing.
  EXPECT_EQ(due[0].post, nullptr);
  EXPECT_EQ(UserData::PostSaveData(), Entry(99, Now() - 2 * 86400LL * testclock::kTicksPerSecond, 4));
  EXPECT_EQ(UserData::PastPostSaveData(), "");
  EXPECT_EQ(UserData::FollowerCount(), 0);
  EXPECT_TRUE(UserData::GetUnconfirmedPost().empty());
}

TEST_F(Posts, ListsAreReadOnceAndServedFromMemory) {
  Stored(UserData::PostSaveDataKey, Entry(1, Now(), 0));
  // The list stays null until something needs it; the count on the next line loads it.
  EXPECT_EQ(UserData::PostDatas(), nullptr);
  EXPECT_EQ(UserData::GetUnconfimedNoticeCount(), 0);
  ASSERT_NE(UserData::PostDatas(), nullptr);
  // Empties the store behind UserData's back; the one entry left in memory shows that no second
  // read took place.
  Stored(UserData::PostSaveDataKey, "");
  EXPECT_EQ(UserData::PostDatas()->size(), 1u) << "the store is read only the first time";
}

}  // namespace
