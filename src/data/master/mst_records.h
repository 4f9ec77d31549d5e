// The rows of the master tables: the game's fixed content, compiled in and never changed at run time,
// so every caller is handed the same read-only rows.
#pragma once

#include <array>
#include <string>

struct MstStage {
  int Id = 0;
  std::string Data;  // the stage's layout text
  int Deposit = 0;   // coins that a clear adds to the coin deposit
};

enum class StoryType : int { Test = 0, SeedPlant = 1, Watering = 2, PostSNS = 3, Message = 4 };

struct MstStory {
  int Id = 0;
  int ReleasePuzzle = 0;  // the puzzle progress that the step needs
  StoryType Type = StoryType::Test;
  // The sprout picture (1 or 2) of a SeedPlant or Watering step, the post of a PostSNS step, the
  // message of a Message step.
  int TypeId = 0;
  int HomeBg = 0;    // the home background once the step is done
  int FlowerBG = 0;  // the photo background of a PostSNS step; -1 elsewhere

  // The flower icon of a Watering step; empty otherwise.
  std::string GetSpriteName(bool icon) const;
};

// A photo post: what each of its four notice steps adds. A step's kind is 1 for likes, 2 for followers.
struct MstPost {
  int Id = 0;
  int Notice_1 = 0, Follower_1 = 0, Like_1 = 0;
  int Notice_2 = 0, Follower_2 = 0, Like_2 = 0;
  int Notice_3 = 0, Follower_3 = 0, Like_3 = 0;
  int Notice_4 = 0, Follower_4 = 0, Like_4 = 0;
  float Fluctuation = 0;

  // Minutes after the post at which steps 1 to 4 fall due.
  static constexpr std::array<int, 4> NoticeTimes{1, 10, 60, 1440};

  std::array<int, 4> Notices() const { return {Notice_1, Notice_2, Notice_3, Notice_4}; }
  std::array<int, 4> Followers() const { return {Follower_1, Follower_2, Follower_3, Follower_4}; }
  std::array<int, 4> Likes() const { return {Like_1, Like_2, Like_3, Like_4}; }
};

// One chat: a friend's message and the player's reply, as localisation keys.
struct MstMessage {
  int Id = 0;
  int FriendId = 0;
  std::string MyKey;
  std::string FriendKey;
};

struct MstTreasure {
  int Id = 0;
  int ReleasePuzzle = 0;  // the puzzle progress that opens the chest
  std::string ItemData;   // goods text; the chest pays its first good
};

// One day of the seven-day cycle, addressed by position.
struct MstLoginBonus {
  int id = 0;
  std::string ItemData;
};
