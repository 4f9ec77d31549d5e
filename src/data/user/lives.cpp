// Lives and their recovery over time, unlimited-life periods, and goods grants.
#include <cmath>

#include "data/user/counts.h"
#include "data/user/user_data.h"
#include "data/user/user_store.h"
#include "platform/preference_store.h"

namespace {

// Whole seconds from the recovery base time to now; negative when the clock was set back.
std::int64_t SecondsSinceLifeBase() {
  return static_cast<std::int64_t>(std::trunc(UtcTime::Now().SecondsSince(UserData::LifeDateTime())));
}

}  // namespace

int UserData::GetLife() {
  int life = Life();
  if (life >= LifeMax) return life;
  std::int64_t periods = SecondsSinceLifeBase() / LifeRecoveryTime;
  life = std::min(counts::Clamp(life + periods), LifeMax);
  // The count and its base move together, or a kill between them would hand the periods out twice.
  platform::PreferenceStore::Scope together;
  SetLife(life);
  SetLifeDateTime(LifeDateTime().AddSeconds(periods * LifeRecoveryTime));
  return life;
}

void UserData::AddLife(int value, bool isExceedLimit) {
  platform::PreferenceStore::Scope together;
  int current = GetLife();
  int sum = counts::Add(Life(), value);
  int life = isExceedLimit || sum <= LifeMax || current > LifeMax ? sum : LifeMax;
  // Recovery starts the moment the count leaves the full range.
  if (current >= LifeMax && life < LifeMax) SetLifeDateTime(UtcTime::Now());
  SetLife(life);
}

int UserData::GetLifeRecoveryTime() {
  return static_cast<int>(LifeRecoveryTime - SecondsSinceLifeBase() % LifeRecoveryTime);
}

void UserData::SetMaxLife() {
  if (Life() < LifeMax) SetLife(LifeMax);
}

bool UserData::IsUnlimitedLife() {
  user_store::EnsureSetUp();
  return user_store::State().unlimitedLifeTimeLeft > 0;
}

int UserData::GetUnlimitedLifeTime() {
  user_store::EnsureSetUp();
  return counts::Truncate(user_store::State().unlimitedLifeTimeLeft);
}

void UserData::AddUnlimitedLifeTime(int second) {
  platform::PreferenceStore::Scope together;
  SetMaxLife();
  // The stored seconds are those of the last save, at most a save span old.
  int stored = counts::Truncate(UnlimitedLifeTimeLeft());
  int left = stored > 0 ? counts::Add(stored, second) : second;
  SetUnlimitedLifeTimeLeft(left);
  SetUnlimitedLifeDateTime(UtcTime::Now());
}

void UserData::AddItem(ItemCategory category, int volume) {
  switch (category) {
    case ItemCategory::Coin:
      SetCoin(counts::Add(Coin(), volume));
      return;
    case ItemCategory::Life:
      AddLife(volume, true);
      return;
    case ItemCategory::Shuffle:
      SetShuffle(counts::Add(Shuffle(), volume));
      return;
    case ItemCategory::Bomb:
      SetBomb(counts::Add(Bomb(), volume));
      return;
    case ItemCategory::ReleaseBarrier:
      SetReleaseBarrier(counts::Add(ReleaseBarrier(), volume));
      return;
    case ItemCategory::BreakBlock:
      SetBreakBlock(counts::Add(BreakBlock(), volume));
      return;
    case ItemCategory::MaxLife:
      AddLife(LifeMax, true);
      return;
    case ItemCategory::UnlimitedLife:
      AddUnlimitedLifeTime(volume);
      return;
  }
}

void UserData::AddItem(const Item& item) { AddItem(item.category, item.volume); }

void UserData::AddItem(const std::vector<Item>& items) {
  platform::PreferenceStore::Scope together;
  for (const Item& item : items) AddItem(item);
}

int UserData::GetItemNum(ItemCategory category) {
  switch (category) {
    case ItemCategory::Coin:
      return Coin();
    case ItemCategory::Life:
      return GetLife();
    case ItemCategory::Shuffle:
      return Shuffle();
    case ItemCategory::Bomb:
      return Bomb();
    case ItemCategory::ReleaseBarrier:
      return ReleaseBarrier();
    case ItemCategory::BreakBlock:
      return BreakBlock();
    case ItemCategory::MaxLife:
    case ItemCategory::UnlimitedLife:
      break;
  }
  return 0;
}
