// The save-data text of the player's state, and a record from the server applied over it.
#include "data/shared/save_data_formatter.h"
#include "data/user/counts.h"
#include "data/user/post_data.h"
#include "data/user/user_data.h"
#include "data/user/user_store.h"
#include "engine/core/log.h"
#include "platform/preference_store.h"

using Orbelle::Api::ServerShared::Data::SaveDataFormatter;
using Orbelle::Api::ServerShared::Data::SaveDataMpo;

namespace {

// A received time that names no possible date is stored as no time at all, so that it reads as
// absent (now) rather than as a date the clocks can't hold.
void ApplyTime(std::string_view key, std::int64_t ticks, void (*set)(UtcTime)) {
  if (UtcTime::Possible(ticks)) {
    set(UtcTime{ticks});
    return;
  }
  engine::log::Warning("Save data: the time {} of key {} is no possible date; it reads as absent", ticks,
                       key);
  user_store::Delete(key);
}

// A post list text as the game itself writes it: what does not parse is dropped, so a text that came
// from elsewhere (a server's save, the console) can't carry an "&" or a "," into the save-data text
// and change its shape.
std::string AsWritten(std::string_view posts) {
  return PostData::ConvertToSaveData(PostData::ConvertToPostData(posts));
}

}  // namespace

std::string UserData::GetSaveData() {
  SaveDataMpo mpo;
  mpo.data_ver = SaveDataFormatter::DataVersion;
  mpo.tutorial_category = TutorialCategory();
  mpo.tutorial_id = TutorialId();
  mpo.life = Life();
  mpo.life_datetime = LifeDateTime().ticks;
  mpo.unlimited_life_time_left = counts::Truncate(UnlimitedLifeTimeLeft());
  mpo.unlimited_life_datetime = UnlimitedLifeDateTime().ticks;
  mpo.coin = Coin();
  mpo.deposit = Deposit();
  mpo.free_coin_count = FreeCoinCount();
  mpo.puzzle_progress = PuzzleProgress();
  mpo.story_progress = StoryProgress();
  mpo.follower_count = FollowerCount();
  mpo.like_count = LikeCount();
  mpo.bomb = Bomb();
  mpo.shuffle = Shuffle();
  mpo.release_barrier = ReleaseBarrier();
  mpo.break_block = BreakBlock();
  mpo.post = AsWritten(PostSaveData());
  mpo.past_post = AsWritten(PastPostSaveData());
  mpo.language = Language();
  mpo.collect_treasure = CollectTreasure();
  mpo.tile_design = TileDesign();
  mpo.notice = Notice() ? 1 : 0;
  mpo.last_stage_id = LastStageId();
  mpo.is_purchased = IsPurchased() ? 1 : 0;
  return SaveDataFormatter::ConvertToString(mpo);
}

void UserData::SetSaveData(const std::optional<SaveDataMpo>& record) {
  if (!record) return;
  const SaveDataMpo& mpo = *record;
  // One commit: a kill half-way must not leave half of this save over half of the last.
  platform::PreferenceStore::Scope together;
  SetTutorialCategory(mpo.tutorial_category);
  SetTutorialId(mpo.tutorial_id);
  SetLife(mpo.life);
  if (!UtcTime::Possible(mpo.life_datetime)) user_store::State().lifeDateTime = UtcTime{};  // read afresh
  ApplyTime(LifeDateTimeKey, mpo.life_datetime, &UserData::SetLifeDateTime);
  SetUnlimitedLifeTimeLeft(mpo.unlimited_life_time_left);
  ApplyTime(UnlimitedLifeDateTimeKey, mpo.unlimited_life_datetime, &UserData::SetUnlimitedLifeDateTime);
  SetCoin(mpo.coin);
  SetDeposit(mpo.deposit);
  SetFreeCoinCount(mpo.free_coin_count);
  SetPuzzleProgress(mpo.puzzle_progress);
  SetStoryProgress(mpo.story_progress);
  SetFollowerCount(mpo.follower_count);
  SetLikeCount(mpo.like_count);
  SetBomb(mpo.bomb);
  SetShuffle(mpo.shuffle);
  SetReleaseBarrier(mpo.release_barrier);
  SetBreakBlock(mpo.break_block);
  SetPostSaveData(AsWritten(mpo.post.value_or("")));
  user_store::State().postDatas.reset();
  SetPastPostSaveData(AsWritten(mpo.past_post.value_or("")));
  user_store::State().pastPostDatas.reset();
  SetLanguage(mpo.language);
  SetCollectTreasure(mpo.collect_treasure);
  SetTileDesign(mpo.tile_design);
  SetNotice(mpo.notice == 1);
  SetLastStageId(mpo.last_stage_id);
  SetIsPurchased(mpo.is_purchased == 1);
}
