/*
 * Checks the master tables of MstData and the FAQ list against rules worked out here again, so a
 * wrong row shows up with its id. Lookups by id are tried at both ends of their range, where they
 * must return null beyond the last row. The stage test skips itself when the stage table is empty.
 * The store page and FAQ tests write their own files into the test data folder and load them
 * before they read any result.
 */
#include "data/master/mst_data.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/goods/item.h"
#include "data/master/faq_mst.h"
#include "frame/asset_folder.h"
#include "platform/settings.h"
#include "support/test_env.h"

std::span<const std::string_view> FixtureStageLayouts();

namespace {

// Takes a list of row pointers and keeps its order, so a comparison checks the sequence as well as
// the members. No pointer may be null.
std::vector<int> Ids(const auto& rows) {
  std::vector<int> ids;
  for (const auto* row : rows) ids.push_back(row->Id);
  return ids;
}

TEST(StageLayouts, TheBuildCompilesOneLayoutALineInOrder) {
  std::span<const std::string_view> layouts = FixtureStageLayouts();
  ASSERT_EQ(layouts.size(), 3u) << "Windows line ends and the blank last line are no layouts";
  EXPECT_EQ(layouts[0], "0A1&0B1");
  EXPECT_EQ(layouts[1], "A1,11&C1_x");
  // The long third layout is checked by its length alone, which shows that it arrives uncut.
  EXPECT_EQ(layouts[2].size(), 759u);
}

TEST(MstData, TheStageTableHoldsTheBuiltInLayoutsWithTheirDeposits) {
  const std::vector<MstStage>& stages = MstData::Stages();
  if (stages.empty()) GTEST_SKIP() << "this build has no stages file";
  // ASSERT rather than EXPECT, because the lookups below dereference their rows without a null
  // check.
  ASSERT_EQ(stages.size(), 500u);
  for (std::size_t i = 0; i < stages.size(); ++i) {
    ASSERT_EQ(stages[i].Id, static_cast<int>(i) + 1);
    ASSERT_FALSE(stages[i].Data.empty());
  }
  EXPECT_EQ(MstData::GetStage(0), nullptr);
  EXPECT_EQ(MstData::GetStage(501), nullptr);
  // The ids sit on both sides of each change: 10 at stage 5, 20 from 6 to 10, 30 from 11 on.
  EXPECT_EQ(MstData::GetStage(5)->Deposit, 10);
  EXPECT_EQ(MstData::GetStage(6)->Deposit, 20);
  EXPECT_EQ(MstData::GetStage(10)->Deposit, 20);
  EXPECT_EQ(MstData::GetStage(11)->Deposit, 30);
  EXPECT_EQ(MstData::GetStage(500)->Deposit, 30);
  EXPECT_EQ(MstData::GetLastStage().Id, 500);
}

TEST(MstData, TheStoryFollowsItsStepRules) {
  const std::vector<MstStory>& story = MstData::Storys();
  ASSERT_EQ(story.size(), 88u);
  // Indexed by group, starting over after twelve: group 13 takes the first entry again.
  const int flowerBgCycle[] = {1, 3, 5, 7, 9, 11, 2, 4, 6, 8, 10, 12};
  // (last Id of a run, step added to ReleasePuzzle within it)
  const std::pair<int, int> steps[] = {{18, 2}, {28, 3}, {36, 4}, {44, 5},  {52, 6},
                                       {60, 7}, {68, 8}, {76, 9}, {84, 10}, {88, 12}};
  // Listed from the highest start down, since the loop below stops at the first start that the id
  // has reached. In rising order, 1 would match every row.
  const std::pair<int, int> homeBgFrom[] = {{88, 7}, {72, 6}, {56, 5}, {40, 4}, {24, 3}, {12, 2}, {1, 1}};
  // A running total carried from row to row, so the rows must come in id order. It is 6 at row 6,
  // 30 at row 18 after twelve steps of 2, and 500 at row 88.
  int release = 0;
  for (const MstStory& row : story) {
    int id = row.Id;
    // Four rows make a group: ids 1 to 4 are group 1, and 85 to 88 are group 22.
    int group = (id - 1) / 4 + 1;
    SCOPED_TRACE(id);
    if (id <= 6) {
      release = id;
    } else {
      // The first run whose last id is not below this one gives the step, so the runs must stay in
      // rising order and the loop must break after one match.
      for (auto [last, step] : steps)
        if (id <= last) {
          release += step;
          break;
        }
    }
    EXPECT_EQ(row.ReleasePuzzle, release);
    EXPECT_EQ(static_cast<int>(row.Type), (id - 1) % 4 + 1);
    bool sprout = row.Type == StoryType::SeedPlant || row.Type == StoryType::Watering;
    // Sprout rows choose between two kinds, 1 in groups 1 and 21 and 2 elsewhere; the other rows
    // carry their group number.
    EXPECT_EQ(row.TypeId, sprout ? (group == 1 || group == 21 ? 1 : 2) : group);
    EXPECT_EQ(row.FlowerBG, row.Type == StoryType::PostSNS ? flowerBgCycle[(group - 1) % 12] : -1);
    for (auto [from, bg] : homeBgFrom)
      if (id >= from) {
        EXPECT_EQ(row.HomeBg, bg);
        break;
      }
  }
  EXPECT_EQ(MstData::GetStory(89), nullptr);
  EXPECT_EQ(MstData::GetStory(88)->Type, StoryType::Message);
  EXPECT_EQ(MstData::GetStory(88)->ReleasePuzzle, 500);
  EXPECT_EQ(MstData::GetStory(88)->HomeBg, 7);
  // Rows 2 and 6 are sprout rows with TypeId 1 and 2, and the sprite name follows that number. Row
  // 5 starts its group and has no sprite even when asked with true.
  EXPECT_EQ(MstData::GetStory(2)->GetSpriteName(true), "icon_flower01");
  EXPECT_EQ(MstData::GetStory(6)->GetSpriteName(true), "icon_flower02");
  EXPECT_EQ(MstData::GetStory(6)->GetSpriteName(false), "");
  EXPECT_EQ(MstData::GetStory(5)->GetSpriteName(true), "");
}

TEST(MstData, PostsAndChatsOpenWithTheStory) {
  // Each group has one post row, its third, so post 1 belongs to story row 3. The last post is 22,
  // hence null for 23.
  EXPECT_EQ(MstData::GetPostStory(1), MstData::GetStory(3));
  EXPECT_EQ(MstData::GetPostStory(23), nullptr);
  EXPECT_TRUE(MstData::GetPosts(0).empty());
  // Story row 2 is one short of the first post; row 3 opens it.
  EXPECT_TRUE(MstData::GetPosts(2).empty());
  EXPECT_EQ(Ids(MstData::GetPosts(3)), std::vector<int>{1});
  std::vector<int> all(22);
  for (int i = 0; i < 22; ++i) all[i] = i + 1;
  EXPECT_EQ(Ids(MstData::GetPosts(88)), all);

  // Chats open one row later than posts, with the fourth row of the group.
  EXPECT_TRUE(MstData::GetMessages(3).empty());
  EXPECT_EQ(Ids(MstData::GetMessages(4)), std::vector<int>{1});
  EXPECT_EQ(Ids(MstData::GetFriendMessages(2, 88)), (std::vector<int>{4, 5, 6}));
  EXPECT_EQ(Ids(MstData::GetFriendMessages(3, 88)), (std::vector<int>{7, 8, 9, 10}));
  EXPECT_TRUE(MstData::GetFriendMessages(7, 88).empty());
  EXPECT_EQ(MstData::GetMessage(1)->FriendKey, "msg1");
  EXPECT_EQ(MstData::GetMessage(1)->MyKey, "msg2");
  // Each chat has two keys, the friend's first: chat 1 has msg1 and msg2, so chat 22 starts at 2 *
  // 22 - 1 = 43.
  EXPECT_EQ(MstData::GetMessage(22)->FriendKey, "msg43");
  EXPECT_EQ(MstData::GetMessage(22)->FriendId, 6);
}

TEST(MstData, PostsGainLikesOnOddStepsAndFollowersOnEvenOnes) {
  ASSERT_EQ(MstData::Posts().size(), 22u);
  for (const MstPost& post : MstData::Posts()) {
    // Index 0 is step 1, so likes sit at indexes 0 and 2 and followers at 1 and 3.
    EXPECT_EQ(post.Notices(), (std::array<int, 4>{1, 2, 1, 2}));
    EXPECT_EQ(post.Followers()[0], 0);
    EXPECT_EQ(post.Followers()[2], 0);
    EXPECT_EQ(post.Likes()[1], 0);
    EXPECT_EQ(post.Likes()[3], 0);
  }
  const MstPost& first = *MstData::GetPost(1);
  EXPECT_EQ(first.Likes(), (std::array<int, 4>{1, 0, 3, 0}));
  EXPECT_EQ(first.Followers(), (std::array<int, 4>{0, 1, 0, 2}));
  const MstPost& last = *MstData::GetPost(22);
  EXPECT_EQ(last.Likes(), (std::array<int, 4>{954, 0, 1049, 0}));
  EXPECT_EQ(last.Followers(), (std::array<int, 4>{0, 532, 0, 798}));
  EXPECT_EQ(MstData::GetPost(11)->Like_3, 140);
  EXPECT_EQ(MstData::GetPost(23), nullptr);
}

TEST(MstData, ChestsAndLoginDaysPayTheirGoods) {
  EXPECT_EQ(MstData::GetTreasure(0), nullptr);
  EXPECT_EQ(MstData::GetTreasure(56), nullptr);
  // The two ids around a change of step: chest 10 opens at 50 and chest 11 at 60. Steps of ten
  // from there reach 500 at chest 55.
  EXPECT_EQ(MstData::GetTreasure(10)->ReleasePuzzle, 50);
  EXPECT_EQ(MstData::GetTreasure(11)->ReleasePuzzle, 60);
  EXPECT_EQ(MstData::GetTreasure(55)->ReleasePuzzle, 500);
  // The goods repeat every six chests, and the seventh entry shows the restart. Chest 54 is
  // therefore the sixth of its round and pays "4_1"; chest 55 would otherwise pay "8_1800".
  const char* expected[] = {"8_1800", "1_15", "3_1", "8_1800", "1_15", "4_1", "8_1800"};
  for (int id = 1; id <= 7; ++id) EXPECT_EQ(MstData::GetTreasure(id)->ItemData, expected[id - 1]) << id;
  EXPECT_EQ(MstData::GetTreasure(54)->ItemData, "4_1");
  EXPECT_EQ(MstData::GetTreasure(55)->ItemData, "1_15") << "the last chest breaks the cycle";
  for (const MstTreasure& chest : MstData::Treasures())
    EXPECT_TRUE(Item::Create(chest.ItemData).at(0).CheckValid());

  std::vector<std::string> days;
  for (const MstLoginBonus& day : MstData::LoginBonuses()) days.push_back(day.ItemData);
  EXPECT_EQ(days, (std::vector<std::string>{"1_5", "1_10", "1_15", "1_5", "1_10", "1_15", "1_20"}));
}

TEST(MstData, TheStorePageComesFromTheSettings) {
  std::string path = testenv::DataDir() + "/settings.json";
  // The unnamed stream closes at the end of the statement, so the whole text is on disk before
  // Load opens the file.
  std::ofstream(path) << R"({"store_page": "https://store.example/orbelle"})";
  ASSERT_TRUE(platform::settings::Load(path));
  EXPECT_EQ(MstData::StoreURL(), "https://store.example/orbelle");
}

TEST(FAQMst, FourGroupsOfTwelveEntriesByKey) {
  std::string folder = testenv::DataDir() + "/assets";
  std::filesystem::create_directories(folder + "/data");
  // Only faq1 gets a row here. The other titles and details come back as their keys, which lets
  // the checks below see which entry went where.
  std::ofstream(folder + "/data/localization.tsv") << "key\tja\ten\nfaq1\tはじめに\tFirst steps\n";
  // Must come before BuildFaqList, which looks up its texts while it builds the groups.
  frame::SetAssetFolder(folder);
  std::vector<FAQMst> groups = BuildFaqList();
  ASSERT_EQ(groups.size(), 4u);
  EXPECT_EQ(groups[0].title, "はじめに");
  std::vector<std::size_t> sizes;
  for (const FAQMst& group : groups) sizes.push_back(group.faqMstChildList.size());
  // 2 + 4 + 4 + 2 makes twelve entries, so the second group starts at entry 3 and the last one
  // ends at entry 12.
  EXPECT_EQ(sizes, (std::vector<std::size_t>{2, 4, 4, 2}));
  EXPECT_EQ(groups[1].faqMstChildList[0].title, "faq3_1");
  EXPECT_EQ(groups[1].faqMstChildList[0].detail, "faq3_2");
  EXPECT_EQ(groups[3].faqMstChildList[1].detail, "faq12_2");
}

}  // namespace
