/*
 * Reads and writes the player's values through small typed helpers over the preference store, each
 * of which first makes sure that the one-time setup has run. Setup brings the unlimited-life
 * seconds up to date, initializes the localisation and starts the save loop. From then on the
 * countdown lives in memory: Update lowers it each frame, and Save regularly stores it with the
 * current time, from which the next start works out how long the game was away. Values that must
 * not be separated by a kill are written under one Scope.
 */
#include "data/user/user_data.h"

#include <cmath>

#include "data/master/mst_data.h"
#include "data/shared/shared_enums.h"
#include "data/user/counts.h"
#include "data/user/user_store.h"
#include "engine/core/log.h"
#include "engine/core/task.h"
#include "frame/localization.h"
#include "platform/device.h"
#include "platform/local_time.h"
#include "platform/preference_store.h"

namespace shared = Orbelle::Api::ServerShared::Data;

namespace user_store {
namespace {

// Stands for a missing entry; it is below zero because IsUnlimitedLife takes only a count above 0
// as a running period.
constexpr int kNoUnlimitedLife = -1;

void Flush() { platform::Prefs().Save(); }

// action is taken by value so that the coroutine keeps its own copy across the waits. The wait
// comes first: nothing runs until one whole span has passed.
engine::Task<> RoutineLoop(std::function<void()> action, int spanSecond) {
  while (true) {
    co_await engine::Seconds(spanSecond);
    if (action) action();
  }
}

}  // namespace

Memory& State() {
  static Memory memory;
  return memory;
}

void EnsureSetUp() {
  Memory& memory = State();
  if (memory.initialized) return;
  // Set before the work, because the reads and writes below call EnsureSetUp themselves and would
  // otherwise recurse without end.
  memory.initialized = true;
  {
    // The stored seconds and their time belong together: a kill between them would count the
    // catch-up twice at the next start.
    platform::PreferenceStore::Scope together;
    UtcTime now = UtcTime::Now();
    // With no stored time, UnlimitedLifeDateTime gives the present, so no whole second counts as
    // elapsed.
    double elapsed = now.SecondsSince(UserData::UnlimitedLifeDateTime());
    int stored = ReadInt(UserData::UnlimitedLifeTimeLeftKey, kNoUnlimitedLife);
    // Whole seconds only: 600 stored and 90.7 elapsed leave 510. A clock set back gives a negative
    // elapsed and takes nothing off. The subtraction is 64 bits wide and then clamped, so a long
    // absence can't wrap round.
    if (elapsed > 0)
      stored = counts::Clamp(static_cast<std::int64_t>(stored) - static_cast<std::int64_t>(elapsed));
    // Also fills the countdown in memory, which setup loads from nowhere else.
    UserData::SetUnlimitedLifeTimeLeft(stored);
    UserData::SetUnlimitedLifeDateTime(now);
  }
  // Needs the setup flag already set, since Language() goes through the store and on a first start
  // writes the device's language there.
  Localization::Initialize(UserData::Language());
  UserData::Routine(&UserData::Save, UserData::SaveSpanSeconds);
}

bool Has(std::string_view key) {
  EnsureSetUp();
  return platform::Prefs().HasKey(key);
}

int ReadInt(std::string_view key, int fallback) {
  EnsureSetUp();
  return platform::Prefs().GetInt(key, fallback);
}

void WriteInt(std::string_view key, int value) {
  EnsureSetUp();
  platform::Prefs().SetInt(key, value);
  Flush();
}

std::string ReadText(std::string_view key) {
  EnsureSetUp();
  return platform::Prefs().GetString(key);
}

void WriteText(std::string_view key, std::string_view value) {
  EnsureSetUp();
  platform::Prefs().SetString(key, value);
  Flush();
}

// Only a stored 1 reads as true; other numbers, such as 2, read as false. The fallback goes
// through the same comparison.
bool ReadFlag(std::string_view key, bool fallback) { return ReadInt(key, fallback ? 1 : 0) == 1; }

void WriteFlag(std::string_view key, bool value) { WriteInt(key, value ? 1 : 0); }

// A missing key and a text that does not parse both give no value, so callers that fall back to
// the present treat them alike.
std::optional<UtcTime> ReadTime(std::string_view key) {
  if (!Has(key)) return std::nullopt;
  return UtcTime::Parse(platform::Prefs().GetString(key));
}

void WriteTime(std::string_view key, UtcTime value) { WriteText(key, value.ToText()); }

// The key reads as its fallback from now on. Copies held in State() are not touched, which is why
// SetSaveData clears the cached life time itself.
void Delete(std::string_view key) {
  EnsureSetUp();
  platform::Prefs().DeleteKey(key);
  Flush();
}

}  // namespace user_store

using namespace user_store;

std::string UserData::TakeoverId() { return ReadText(TakeoverIdKey); }
void UserData::SetTakeoverId(std::string_view value) { WriteText(TakeoverIdKey, value); }
std::string UserData::GenerateId() { return ReadText(GenerateIdKey); }
void UserData::SetGenerateId(std::string_view value) { WriteText(GenerateIdKey, value); }
std::string UserData::PublicId() { return ReadText(PublicIdKey); }
void UserData::SetPublicId(std::string_view value) { WriteText(PublicIdKey, value); }

// Without a stored count the player starts with full lives.
int UserData::Life() { return ReadInt(LifeKey, LifeMax); }
void UserData::SetLife(int value) { WriteInt(LifeKey, value); }

UtcTime UserData::LifeDateTime() {
  EnsureSetUp();
  Memory& memory = State();
  // Zero ticks mark the cache as empty. The fallback to the present is cached but not stored, so
  // the base stands still during the run; a fresh present at every read would keep the elapsed
  // time at zero and no life would come back.
  if (memory.lifeDateTime.ticks != 0) return memory.lifeDateTime;
  memory.lifeDateTime = ReadTime(LifeDateTimeKey).value_or(UtcTime::Now());
  return memory.lifeDateTime;
}
void UserData::SetLifeDateTime(UtcTime value) {
  EnsureSetUp();
  State().lifeDateTime = value;
  WriteTime(LifeDateTimeKey, value);
}

// Reads the stored whole seconds, which lag behind the running countdown in State() between two
// saves.
double UserData::UnlimitedLifeTimeLeft() { return ReadInt(UnlimitedLifeTimeLeftKey, kNoUnlimitedLife); }
void UserData::SetUnlimitedLifeTimeLeft(double value) {
  // Setup has to come before the assignment: if WriteInt were the first to trigger it, setup would
  // overwrite the new countdown with the stored one. Memory keeps fractions that the store drops,
  // so 12.9 is stored as 12.
  EnsureSetUp();
  State().unlimitedLifeTimeLeft = value;
  WriteInt(UnlimitedLifeTimeLeftKey, counts::Truncate(value));
}

UtcTime UserData::UnlimitedLifeDateTime() {
  return ReadTime(UnlimitedLifeDateTimeKey).value_or(UtcTime::Now());
}
void UserData::SetUnlimitedLifeDateTime(UtcTime value) { WriteTime(UnlimitedLifeDateTimeKey, value); }

int UserData::Coin() { return ReadInt(CoinKey, 0); }
void UserData::SetCoin(int value) { WriteInt(CoinKey, value); }
int UserData::Deposit() { return ReadInt(DepositKey, 0); }
void UserData::SetDeposit(int value) { WriteInt(DepositKey, value); }
int UserData::FreeCoinCount() { return ReadInt(FreeCoinCountKey, DailyFreeCoinCount); }
void UserData::SetFreeCoinCount(int value) { WriteInt(FreeCoinCountKey, value); }
int UserData::TotalLogin() { return ReadInt(TotalLoginKey, 0); }
void UserData::SetTotalLogin(int value) { WriteInt(TotalLoginKey, value); }
int UserData::PuzzleProgress() { return ReadInt(PuzzleProgressKey, 0); }
void UserData::SetPuzzleProgress(int value) { WriteInt(PuzzleProgressKey, value); }
int UserData::StoryProgress() { return ReadInt(StoryProgressKey, 0); }
void UserData::SetStoryProgress(int value) { WriteInt(StoryProgressKey, value); }
int UserData::FollowerCount() { return ReadInt(FollowerCountKey, 0); }
void UserData::SetFollowerCount(int value) { WriteInt(FollowerCountKey, value); }
int UserData::LikeCount() { return ReadInt(LikeCountKey, 0); }
void UserData::SetLikeCount(int value) { WriteInt(LikeCountKey, value); }
int UserData::Bomb() { return ReadInt(BombKey, 0); }
void UserData::SetBomb(int value) { WriteInt(BombKey, value); }
int UserData::Shuffle() { return ReadInt(ShuffleKey, 0); }
void UserData::SetShuffle(int value) { WriteInt(ShuffleKey, value); }
int UserData::ReleaseBarrier() { return ReadInt(ReleaseBarrierKey, 0); }
void UserData::SetReleaseBarrier(int value) { WriteInt(ReleaseBarrierKey, value); }
int UserData::BreakBlock() { return ReadInt(BreakBlockKey, 0); }
void UserData::SetBreakBlock(int value) { WriteInt(BreakBlockKey, value); }
std::string UserData::PostSaveData() { return ReadText(PostSaveDataKey); }
void UserData::SetPostSaveData(std::string_view value) { WriteText(PostSaveDataKey, value); }
std::string UserData::PastPostSaveData() { return ReadText(PastPostSaveDataKey); }
void UserData::SetPastPostSaveData(std::string_view value) { WriteText(PastPostSaveDataKey, value); }

int UserData::Language() {
  // The choice is stored on the first read, so a later change of the device's language does not
  // change the game's.
  if (!Has(LanguageKey)) {
    bool japanese = platform::device::Language() == platform::device::SystemLanguage::Japanese;
    WriteInt(LanguageKey,
             static_cast<int>(japanese ? shared::Language::Japanese : shared::Language::English));
  }
  return ReadInt(LanguageKey, 0);
}
void UserData::SetLanguage(int value) { WriteInt(LanguageKey, value); }

int UserData::CollectTreasure() { return ReadInt(CollectTreasureKey, 0); }
void UserData::SetCollectTreasure(int value) { WriteInt(CollectTreasureKey, value); }
int UserData::TileDesign() { return ReadInt(TileDesignKey, 0); }
void UserData::SetTileDesign(int value) { WriteInt(TileDesignKey, value); }
bool UserData::Notice() { return ReadFlag(NoticeKey, true); }
void UserData::SetNotice(bool value) { WriteFlag(NoticeKey, value); }
int UserData::TutorialCategory() { return ReadInt(TutorialCategoryKey, 0); }
void UserData::SetTutorialCategory(int value) { WriteInt(TutorialCategoryKey, value); }
int UserData::TutorialId() { return ReadInt(TutorialIdKey, 0); }
void UserData::SetTutorialId(int value) { WriteInt(TutorialIdKey, value); }
int UserData::LastStageId() { return ReadInt(LastStageIdKey, 0); }
void UserData::SetLastStageId(int value) { WriteInt(LastStageIdKey, value); }
bool UserData::IsPurchased() { return ReadFlag(IsPurchasedKey, false); }
void UserData::SetIsPurchased(bool value) { WriteFlag(IsPurchasedKey, value); }
bool UserData::IsAppRated() { return ReadFlag(IsAppRatedKey, false); }
void UserData::SetIsAppRated(bool value) { WriteFlag(IsAppRatedKey, value); }
int UserData::AppRateShowedStageId() { return ReadInt(AppRateShowedStageIdKey, 0); }
void UserData::SetAppRateShowedStageId(int value) { WriteInt(AppRateShowedStageIdKey, value); }

// With the last stage 40, a progress of 12 gives 13 and a progress of 40 stays at 40.
int UserData::NextPuzzleStage() {
  return std::min(counts::Add(PuzzleProgress(), 1), MstData::GetLastStage().Id);
}

// Touches memory only, so that no frame writes to the store. Setup must have run first, or it
// would later replace the countdown and lose the time taken off here.
void UserData::Update(double deltaTime) {
  EnsureSetUp();
  State().unlimitedLifeTimeLeft -= deltaTime;
}

// The loop is detached and no handle is returned, so a caller can't stop it.
void UserData::Routine(std::function<void()> routineAction, int spanSecond) {
  engine::Detach(RoutineLoop(std::move(routineAction), spanSecond));
}

void UserData::Save() {
  EnsureSetUp();
  engine::log::Info("セーブ");
  platform::PreferenceStore::Scope together;
  // Passes the countdown back to its own setter, which leaves memory as it is and stores the
  // truncated seconds. Time that runs after this save and before a kill is not lost: the next
  // start subtracts it as elapsed time.
  SetUnlimitedLifeTimeLeft(State().unlimitedLifeTimeLeft);
  SetUnlimitedLifeDateTime(UtcTime::Now());
}

void UserData::DailyReset() {
  constexpr int kMonthDigits = 100;
  constexpr int kDayDigits = 100;
  platform::LocalDateTime now = platform::LocalNow();
  // Packs the date into one int by shifting two decimal digits at a time, so month 3 and day 7 end
  // the number in 0307.
  int today = (now.year * kMonthDigits + now.month) * kDayDigits + now.day;
  if (DailyResetDay() == today) return;
  // The count and the day are stored together; a kill after the count alone would let the same day
  // reset again.
  platform::PreferenceStore::Scope together;
  SetFreeCoinCount(DailyFreeCoinCount);
  WriteInt(DailyResetDayKey, today);
}

int UserData::DailyResetDay() { return ReadInt(DailyResetDayKey, 0); }
// Without the key DailyResetDay reads 0, which equals no packed date, so the next DailyReset goes
// through.
void UserData::ForgetDailyReset() { Delete(DailyResetDayKey); }
