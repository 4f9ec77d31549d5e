/*
 * Moves the stored count of finished steps; the step being played is that count plus one.
 */
#include "home/story/story_progress.h"

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "platform/preference_store.h"

namespace story_progress {

void Advance() { UserData::SetStoryProgress(UserData::StoryProgress() + 1); }

bool PostPhoto() {
  const MstStory* step = MstData::GetStory(UserData::StoryProgress() + 1);
  if (!step || step->Type != StoryType::PostSNS) return false;
  const MstPost* post = MstData::GetPost(step->TypeId);
  if (!post) return false;
  // Opened once both checks have passed, and held until the post and the count are written.
  platform::PreferenceStore::Scope together;
  UserData::CreatePost(*post);
  Advance();
  return true;
}

}  // namespace story_progress
