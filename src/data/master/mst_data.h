// The master tables: stages, story steps, photo posts, chats, treasure chests and the login-bonus
// cycle, built at first use and read-only for the rest of the run. Lookups scan a table in order and
// give none for an id that no row has.
#pragma once

#include <string>
#include <vector>

#include "data/master/mst_records.h"

class MstData {
 public:
  MstData() = delete;

  // The app's store page, which the review and update prompts open: the settings' "store_page".
  static std::string StoreURL();

  static const std::vector<MstStage>& Stages();
  static const std::vector<MstStory>& Storys();
  static const std::vector<MstPost>& Posts();
  static const std::vector<MstMessage>& Messages();
  static const std::vector<MstTreasure>& Treasures();
  static const std::vector<MstLoginBonus>& LoginBonuses();

  static const MstStage* GetStage(int id);
  // The stage with the highest id.
  static const MstStage& GetLastStage();
  static const MstStory* GetStory(int id);
  // The first PostSNS step that makes this post.
  static const MstStory* GetPostStory(int postId);
  static const MstPost* GetPost(int id);
  // The posts, in table order, that the story steps up to storyProgress have made.
  static std::vector<const MstPost*> GetPosts(int storyProgress);
  static const MstMessage* GetMessage(int id);
  // The chats, in table order, that the story steps up to storyProgress have opened.
  static std::vector<const MstMessage*> GetMessages(int storyProgress);
  static std::vector<const MstMessage*> GetFriendMessages(int friendId, int storyProgress);
  static const MstTreasure* GetTreasure(int id);
};
