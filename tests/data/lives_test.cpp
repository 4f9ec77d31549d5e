/*
 * Runs UserData's life counter on a manual clock that each test starts at the same instant. A test
 * leaves a count and a recovery base time, then moves the clock or changes the count. It then
 * checks that the count, the base and the time to the next life still agree. A recovery period is
 * 1800 seconds, and recovery normally stops at five lives. The later tests cover goods added by
 * category and counts at the ends of the int range.
 */
#include <gtest/gtest.h>

#include <limits>

#include "data/goods/item.h"
#include "data/player_clock.h"
#include "data/user/user_data.h"
#include "platform/preference_store.h"

namespace {

using testclock::Ago;
using testclock::Move;
using testclock::Now;
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

class Lives : public ::testing::Test {
 protected:
  void SetUp() override { testclock::Start(); }

  // Lives as an earlier change left them: a count and its recovery base time.
  static void Left(int life, double secondsAgo) {
    UserData::SetLife(life);
    // Ago reads the clock at this call, so a Move made after Left adds to the age of the base.
    UserData::SetLifeDateTime(UtcTime{Ago(secondsAgo)});
  }
  static std::int64_t BaseSecondsAgo() {
    // Integer division drops a part of a second; a base ahead of the clock gives a negative or
    // zero result.
    return (Now() - UserData::LifeDateTime().ticks) / testclock::kTicksPerSecond;
  }
};

TEST_F(Lives, RecoveryMovesWholePeriodsFromTheClockIntoTheCount) {
  // 75 minutes hold two periods of 30 and 15 minutes over: 3 + 2 = 5, and the base ends 15 minutes
  // ago.
  Left(3, 75 * 60);
  EXPECT_EQ(UserData::GetLife(), 5);
  EXPECT_EQ(BaseSecondsAgo(), 15 * 60)
      << "two whole periods moved; the base moves by whole periods even when capped";
  EXPECT_EQ(UserData::Life(), 5);

  // One second short of a period gives nothing yet. Move(1) completes it, so the count rises to 3
  // and a whole 1800 seconds lie ahead.
  Left(2, 29 * 60 + 59);
  EXPECT_EQ(UserData::GetLife(), 2);
  EXPECT_EQ(UserData::GetLifeRecoveryTime(), 1);
  Move(1);
  EXPECT_EQ(UserData::GetLife(), 3);
  EXPECT_EQ(UserData::GetLifeRecoveryTime(), 1800);
}

TEST_F(Lives, SpendingFromFullStartsTheClockAndSpendingWhileRecoveringKeepsIt) {
  // The base is six periods old. Had spending kept it, the spent life would come back at once.
  Left(5, 3 * 3600);
  UserData::AddLife(-1, true);
  EXPECT_EQ(UserData::Life(), 4);
  EXPECT_EQ(UserData::LifeDateTime().ticks, Now());
  EXPECT_EQ(UserData::GetLifeRecoveryTime(), 1800);

  // 1200 of the 1800 seconds have passed, and spending another life must not lose them, so 600
  // remain.
  Left(4, 20 * 60);
  UserData::AddLife(-1, true);
  EXPECT_EQ(UserData::Life(), 3);
  EXPECT_EQ(UserData::GetLifeRecoveryTime(), 600);
}

TEST_F(Lives, TheCapHoldsOnlyForCountsOfFiveOrLess) {
  struct Case {
    int life;
    int value;
    bool exceed;
    int expected;
  };
  // 3 + 4 is cut to 5 without exceed, but 6 + 1 gives 7 because the count was already above five.
  // 0 - 1 gives -1, so zero is no floor.
  const Case cases[] = {
      {5, 1, false, 5}, {5, 1, true, 6}, {6, 1, false, 7},  {6, -1, true, 5},
      {3, 4, false, 5}, {3, 4, true, 7}, {0, -1, true, -1},
  };
  for (const Case& c : cases) {
    Left(c.life, 0);
    UserData::AddLife(c.value, c.exceed);
    EXPECT_EQ(UserData::Life(), c.expected) << c.life << " + " << c.value << (c.exceed ? " exceeding" : "");
  }
  Left(6, 0);
  UtcTime base = UserData::LifeDateTime();
  Move(90);
  UserData::AddLife(-1, true);
  EXPECT_EQ(UserData::LifeDateTime(), base) << "6 to 5 stays in the full range";
  UserData::AddLife(1, false);
  EXPECT_EQ(UserData::Life(), 5);
}

TEST_F(Lives, AClockSetBackTakesPeriodsAwayAndSettingItForwardGivesThemBack) {
  Left(2, 0);
  // 3600 seconds back are two periods, so 2 - 2 = 0 and the base lands on the new present.
  Move(-3600);
  EXPECT_EQ(UserData::GetLife(), 0);
  EXPECT_EQ(UserData::Life(), 0);
  EXPECT_EQ(BaseSecondsAgo(), 0) << "the base moved back with the two periods";
  Move(-600);
  EXPECT_EQ(UserData::GetLife(), 0) << "a part of a period takes nothing";
  EXPECT_EQ(UserData::GetLifeRecoveryTime(), 2400) << "more than a period while the clock is behind";
  // The base lay 600 seconds ahead, so 4200 forward puts it 3600 behind: two periods, two lives.
  Move(4200);
  EXPECT_EQ(UserData::GetLife(), 2);
}

TEST_F(Lives, GrantsFillLivesAndUnlimitedTimeStacksOnARunningPeriod) {
  Left(0, 0);
  UserData::AddItem(ItemCategory::MaxLife, 1);
  EXPECT_EQ(UserData::GetLife(), 5);
  // MaxLife adds five to what is there, past the cap: 3 + 5 = 8.
  Left(3, 0);
  UserData::AddItem(ItemCategory::MaxLife, 1);
  EXPECT_EQ(UserData::GetLife(), 8);

  Left(2, 0);
  UserData::SetUnlimitedLifeTimeLeft(300);
  UserData::AddUnlimitedLifeTime(1800);
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 2100);
  EXPECT_EQ(UserData::Life(), 5);
  EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, Now());

  // A negative rest means no period is running, so the grant counts from zero: 1800, not 1760.
  UserData::SetUnlimitedLifeTimeLeft(-40);
  UserData::AddItem({ItemCategory::UnlimitedLife, 1800});
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 1800);
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::UnlimitedLife), 0);
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::MaxLife), 0);
}

TEST_F(Lives, GoodsAreAddedByCategoryAndCountedBack) {
  UserData::AddItem(Item::Create("1_150,3_2,4_1,5_3,6_4,2_2,9_100"));
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::Coin), 150);
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::Shuffle), 2);
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::Bomb), 1);
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::ReleaseBarrier), 3);
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::BreakBlock), 4);
  // The five lives of a first run plus the two from "2_2"; goods are not held to the cap of five.
  EXPECT_EQ(UserData::GetItemNum(ItemCategory::Life), 7);
  EXPECT_EQ(UserData::GetItemNum(static_cast<ItemCategory>(9)), 0);
  UserData::AddItem(ItemCategory::Bomb, -1);
  EXPECT_EQ(UserData::Bomb(), 0);
}

TEST_F(Lives, CountsStopAtTheEndsOfTheirRange) {
  UserData::SetCoin(kMax - 5);
  UserData::AddItem(ItemCategory::Coin, 10);
  EXPECT_EQ(UserData::Coin(), kMax);
  UserData::SetCoin(kMin + 5);
  UserData::AddItem(ItemCategory::Coin, -10);
  EXPECT_EQ(UserData::Coin(), kMin);

  for (ItemCategory item :
       {ItemCategory::Shuffle, ItemCategory::Bomb, ItemCategory::ReleaseBarrier, ItemCategory::BreakBlock}) {
    UserData::AddItem(item, kMax);
    // The second add starts from the largest int, where a plain sum would overflow.
    UserData::AddItem(item, kMax);
    EXPECT_EQ(UserData::GetItemNum(item), kMax) << static_cast<int>(item);
  }

  Left(kMax - 1, 0);
  UserData::AddItem(ItemCategory::Life, 5);
  EXPECT_EQ(UserData::Life(), kMax);
  Left(kMin + 1, 0);
  Move(1800);
  // With or without the period that has passed, taking five would go below the smallest int, so
  // the count stops there.
  UserData::AddLife(-5, true);
  EXPECT_EQ(UserData::Life(), kMin);

  UserData::SetUnlimitedLifeTimeLeft(kMax - 10);
  UserData::AddUnlimitedLifeTime(604800);
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), kMax);
  // The limited value must be in the store too, not just in the running countdown.
  EXPECT_EQ(platform::Prefs().GetInt(UserData::UnlimitedLifeTimeLeftKey), kMax);
}

}  // namespace
