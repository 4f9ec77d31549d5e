/*
 * Expands compact constant tables and the built-in layouts into rows of master data, then answers
 * lookups from them. The first call to Master builds everything, and later calls share that one
 * set. Ids come from positions, so the order of the constants is itself data: inserting a row in
 * the middle renumbers all rows after it. Story steps tie the tables together, since their TypeId
 * names the post or chat they bring, and a player's story progress therefore decides which posts
 * and chats are listed.
 */
#include "data/master/mst_data.h"

#include <algorithm>
#include <array>
#include <set>

#include "data/master/stage_layouts.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "platform/settings.h"

namespace {

// Coins that a clear adds to the deposit: the first stages pay less.
int StageDeposit(int stageId) {
  if (stageId <= 5) return 10;
  if (stageId <= 10) return 20;
  return 30;
}

// Each flower's four story steps: plant, water, photograph, chat.
struct FlowerSteps {
  // Indexed by step, like homeBg. The values rise within a flower and from one flower to the next,
  // so steps come due in the order of their ids.
  std::array<int, 4> releasePuzzle;
  int sprout;    // the sprout picture of the planting and watering steps
  int flowerBg;  // the photo's background
  std::array<int, 4> homeBg;
};

// Row n is flower n, counted from 1. That number also becomes the TypeId of its photo and chat
// steps.
constexpr std::array<FlowerSteps, 22> kFlowers{{
    {{1, 2, 3, 4}, 1, 1, {1, 1, 1, 1}},          {{5, 6, 8, 10}, 2, 3, {1, 1, 1, 1}},
    {{12, 14, 16, 18}, 2, 5, {1, 1, 1, 2}},      {{20, 22, 24, 26}, 2, 7, {2, 2, 2, 2}},
    {{28, 30, 33, 36}, 2, 9, {2, 2, 2, 2}},      {{39, 42, 45, 48}, 2, 11, {2, 2, 2, 3}},
    {{51, 54, 57, 60}, 2, 2, {3, 3, 3, 3}},      {{64, 68, 72, 76}, 2, 4, {3, 3, 3, 3}},
    {{80, 84, 88, 92}, 2, 6, {3, 3, 3, 3}},      {{97, 102, 107, 112}, 2, 8, {3, 3, 3, 4}},
    {{117, 122, 127, 132}, 2, 10, {4, 4, 4, 4}}, {{138, 144, 150, 156}, 2, 12, {4, 4, 4, 4}},
    {{162, 168, 174, 180}, 2, 1, {4, 4, 4, 4}},  {{187, 194, 201, 208}, 2, 3, {4, 4, 4, 5}},
    {{215, 222, 229, 236}, 2, 5, {5, 5, 5, 5}},  {{244, 252, 260, 268}, 2, 7, {5, 5, 5, 5}},
    {{276, 284, 292, 300}, 2, 9, {5, 5, 5, 5}},  {{309, 318, 327, 336}, 2, 11, {5, 5, 5, 6}},
    {{345, 354, 363, 372}, 2, 2, {6, 6, 6, 6}},  {{382, 392, 402, 412}, 2, 4, {6, 6, 6, 6}},
    {{422, 432, 442, 452}, 1, 6, {6, 6, 6, 6}},  {{464, 476, 488, 500}, 2, 8, {6, 6, 6, 7}},
}};

// What a post's likes (steps 1 and 3) and followers (steps 2 and 4) grow by.
struct PostGains {
  int like1, follower2, like3, follower4;
};

// Row n is the post of flower n, so this table needs as many rows as kFlowers. Its length also
// sets how many chats are built.
constexpr std::array<PostGains, 22> kPostGains{{
    {1, 1, 3, 2},         {6, 3, 10, 5},         {12, 8, 13, 10},      {22, 12, 24, 18},
    {43, 20, 47, 30},     {52, 27, 57, 40},      {62, 35, 68, 52},     {74, 41, 81, 61},
    {89, 50, 97, 75},     {107, 60, 117, 90},    {128, 72, 140, 108},  {154, 86, 169, 129},
    {185, 103, 203, 154}, {222, 124, 244, 186},  {266, 149, 292, 223}, {319, 178, 350, 267},
    {383, 214, 421, 321}, {460, 257, 506, 385},  {552, 308, 607, 462}, {663, 370, 729, 555},
    {795, 444, 874, 666}, {954, 532, 1049, 798},
}};
constexpr int kLikesNotice = 1;
constexpr int kFollowersNotice = 2;
constexpr float kPostFluctuation = 0.001f;

// Which friend sends each chat: the first Id of each friend's run of chats.
constexpr std::array<int, 6> kFirstMessageOfFriend{1, 4, 7, 11, 15, 19};

constexpr std::array<const char*, 7> kLoginBonusGoods{"1_5", "1_10", "1_15", "1_5", "1_10", "1_15", "1_20"};
// The last chest opens at 50 + 10 * (55 - 10) = 500, the same progress that the last story step
// needs.
constexpr int kTreasureCount = 55;

// The lookups hand out pointers into these vectors. They stay valid because nothing adds or
// removes rows once the constructor has finished.
struct Tables {
  std::vector<MstStage> stages;
  std::vector<MstStory> storys;
  std::vector<MstPost> posts;
  std::vector<MstMessage> messages;
  std::vector<MstTreasure> treasures;
  std::vector<MstLoginBonus> loginBonuses;

  Tables() {
    int stageId = 0;
    for (std::string_view layout : BuiltInStageLayouts()) {
      // Stage ids start at 1 and follow the order of the layouts.
      ++stageId;
      stages.push_back({stageId, std::string(layout), StageDeposit(stageId)});
    }

    // Story ids run on across the flowers, four to each: flower 1 has steps 1 to 4, flower 2 has 5
    // to 8, and the 22 flowers give 88 steps.
    int storyId = 0;
    for (std::size_t f = 0; f < kFlowers.size(); ++f) {
      const FlowerSteps& flower = kFlowers[f];
      int flowerId = static_cast<int>(f) + 1;
      // This order must match the order of the four values in releasePuzzle and homeBg, which are
      // read with the same index.
      const std::array<StoryType, 4> types{StoryType::SeedPlant, StoryType::Watering, StoryType::PostSNS,
                                           StoryType::Message};
      for (std::size_t step = 0; step < types.size(); ++step) {
        bool sprout = types[step] == StoryType::SeedPlant || types[step] == StoryType::Watering;
        // TypeId changes its meaning with the step. Flower 3 gives steps 9 to 12 the TypeIds 2, 2,
        // 3, 3: the sprout picture twice, then its own number for the post and the chat. Only step
        // 11 gets a photo background, 5.
        storys.push_back({++storyId, flower.releasePuzzle[step], types[step],
                          sprout ? flower.sprout : flowerId, flower.homeBg[step],
                          types[step] == StoryType::PostSNS ? flower.flowerBg : -1});
      }
    }

    for (std::size_t p = 0; p < kPostGains.size(); ++p) {
      const PostGains& gains = kPostGains[p];
      // The values fill MstPost by position, as notice kind, followers and likes for each step.
      // The zeros stand for the count that the step leaves alone: post 1 adds 1 like, 1 follower,
      // 3 likes and 2 followers.
      posts.push_back({static_cast<int>(p) + 1, kLikesNotice, 0, gains.like1, kFollowersNotice,
                       gains.follower2, 0, kLikesNotice, 0, gains.like3, kFollowersNotice, gains.follower4, 0,
                       kPostFluctuation});
    }

    for (int id = 1; id <= static_cast<int>(kPostGains.size()); ++id) {
      // upper_bound counts the runs that start at or before this id, and that count is the
      // friend's number: ids 1 to 3 give friend 1, id 4 gives 2, and id 22 gives 6. The starts
      // must stay sorted.
      int friendId =
          static_cast<int>(std::upper_bound(kFirstMessageOfFriend.begin(), kFirstMessageOfFriend.end(), id) -
                           kFirstMessageOfFriend.begin());
      // Each chat uses two keys, the friend's message before the reply: chat 1 has "msg1" from the
      // friend and "msg2" from the player.
      messages.push_back({id, friendId, "msg" + std::to_string(2 * id), "msg" + std::to_string(2 * id - 1)});
    }

    // Chests every 5 stages up to 50, then every 10; their goods cycle through unlimited lives, coins
    // and an item (shuffle and bomb in turn), except that the last chest holds coins.
    for (int id = 1; id <= kTreasureCount; ++id) {
      // Chest 10 opens at 50 and chest 11 at 60, so the two spacings join without a gap or a
      // repeat.
      int release = id <= 10 ? 5 * id : 50 + 10 * (id - 10);
      // Chests 1, 2 and 3 hold 1800 seconds of unlimited life, 15 coins and a shuffle; chest 6
      // holds a bomb, as 6 / 3 is even.
      const char* goods = id % 3 == 1 ? "8_1800" : id % 3 == 2 ? "1_15" : (id / 3) % 2 == 1 ? "3_1" : "4_1";
      // By the cycle chest 55 would hold unlimited life, since 55 % 3 is 1.
      if (id == kTreasureCount) goods = "1_15";
      treasures.push_back({id, release, goods});
    }

    // The row's id counts from 1, while LoginBonusCycle finds a day by its position from 0.
    for (std::size_t day = 0; day < kLoginBonusGoods.size(); ++day)
      loginBonuses.push_back({static_cast<int>(day) + 1, kLoginBonusGoods[day]});
  }
};

// The function-local static is built once, even when threads make the first call together.
const Tables& Master() {
  static const Tables tables;
  return tables;
}

template <class Row>
const Row* FindById(const std::vector<Row>& rows, int id) {
  auto found = std::find_if(rows.begin(), rows.end(), [id](const Row& row) { return row.Id == id; });
  return found == rows.end() ? nullptr : &*found;
}

// The TypeIds of the story steps of a kind up to storyProgress.
std::set<int> StoryTypeIds(StoryType type, int storyProgress) {
  // With progress 7, the photo steps 3 and 7 are reached, which gives posts 1 and 2.
  std::set<int> ids;
  for (const MstStory& story : Master().storys)
    if (story.Type == type && story.Id <= storyProgress) ids.insert(story.TypeId);
  return ids;
}

}  // namespace

std::string MstStory::GetSpriteName(bool icon) const {
  if (!icon || Type != StoryType::Watering) return {};
  // For a Watering step TypeId is the sprout picture, 1 or 2, not the flower's number.
  return "icon_flower" + engine::TwoDigits(TypeId);
}

std::string MstData::StoreURL() { return platform::settings::Text("store_page"); }

const std::vector<MstStage>& MstData::Stages() { return Master().stages; }
const std::vector<MstStory>& MstData::Storys() { return Master().storys; }
const std::vector<MstPost>& MstData::Posts() { return Master().posts; }
const std::vector<MstMessage>& MstData::Messages() { return Master().messages; }
const std::vector<MstTreasure>& MstData::Treasures() { return Master().treasures; }
const std::vector<MstLoginBonus>& MstData::LoginBonuses() { return Master().loginBonuses; }

const MstStage* MstData::GetStage(int id) { return FindById(Master().stages, id); }

const MstStage& MstData::GetLastStage() {
  const std::vector<MstStage>& stages = Master().stages;
  // max_element would return the end iterator here, which must not be dereferenced. The
  // placeholder is static because the caller gets a reference; its Id is 0, which no built stage
  // has.
  if (stages.empty()) {
    // Only a build without its stages file gets here.
    static const MstStage kNoStage;
    engine::log::Once(engine::LogLevel::Error, "no-stages", "The game was built without stage layouts");
    return kNoStage;
  }
  return *std::max_element(stages.begin(), stages.end(),
                           [](const MstStage& a, const MstStage& b) { return a.Id < b.Id; });
}

const MstStory* MstData::GetStory(int id) { return FindById(Master().storys, id); }

// The type must be checked along with TypeId, because planting and watering steps use the same
// small numbers for sprout pictures.
const MstStory* MstData::GetPostStory(int postId) {
  for (const MstStory& story : Master().storys)
    if (story.Type == StoryType::PostSNS && story.TypeId == postId) return &story;
  return nullptr;
}

const MstPost* MstData::GetPost(int id) { return FindById(Master().posts, id); }

std::vector<const MstPost*> MstData::GetPosts(int storyProgress) {
  std::set<int> made = StoryTypeIds(StoryType::PostSNS, storyProgress);
  std::vector<const MstPost*> posts;
  for (const MstPost& post : Master().posts)
    if (made.contains(post.Id)) posts.push_back(&post);
  return posts;
}

const MstMessage* MstData::GetMessage(int id) { return FindById(Master().messages, id); }

std::vector<const MstMessage*> MstData::GetMessages(int storyProgress) {
  std::set<int> opened = StoryTypeIds(StoryType::Message, storyProgress);
  std::vector<const MstMessage*> messages;
  for (const MstMessage& message : Master().messages)
    if (opened.contains(message.Id)) messages.push_back(&message);
  return messages;
}

std::vector<const MstMessage*> MstData::GetFriendMessages(int friendId, int storyProgress) {
  std::vector<const MstMessage*> messages = GetMessages(storyProgress);
  // This drops pointers from the list and leaves the table's rows alone. For friend 2 at progress
  // 20, chats 4 and 5 remain, opened by steps 16 and 20.
  std::erase_if(messages, [friendId](const MstMessage* message) { return message->FriendId != friendId; });
  return messages;
}

const MstTreasure* MstData::GetTreasure(int id) { return FindById(Master().treasures, id); }
