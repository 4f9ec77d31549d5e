/*
 * Checks the player's saved state through two doors: UserData on one side and the raw preference
 * store on the other. A test plants values in the store, or calls a setter, then compares what
 * both sides say. UserData sets itself up on its first use, so planted values and the device's
 * locale must be in place before the first UserData call. The set-up also settles the time that
 * passed since the last save, which is why many expected values depend on the test clock.
 */
#include "data/user/user_data.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <ostream>
#include <set>
#include <string>

#include "data/master/mst_data.h"
#include "data/player_clock.h"
#include "engine/core/frame.h"
#include "frame/localization.h"
#include "platform/preference_store.h"

namespace {

using testclock::Ago;
using testclock::Stored;

class PlayerState : public ::testing::Test {
 protected:
  // Times are compared tick for tick with testclock::Now() below, so the clock has to stand still
  // unless a test moves it.
  void SetUp() override { testclock::Start(); }
};

TEST_F(PlayerState, KeysAre32LettersAndDigitsEachOfTheirOwn) {
  const std::string_view keys[] = {
      UserData::TakeoverIdKey,
      UserData::GenerateIdKey,
      UserData::PublicIdKey,
      UserData::LifeKey,
      UserData::LifeDateTimeKey,
      UserData::UnlimitedLifeTimeLeftKey,
      UserData::UnlimitedLifeDateTimeKey,
      UserData::CoinKey,
      UserData::DepositKey,
      UserData::FreeCoinCountKey,
      UserData::TotalLoginKey,
      UserData::PuzzleProgressKey,
      UserData::StoryProgressKey,
      UserData::FollowerCountKey,
      UserData::LikeCountKey,
      UserData::BombKey,
      UserData::ShuffleKey,
      UserData::ReleaseBarrierKey,
      UserData::BreakBlockKey,
      UserData::PostSaveDataKey,
      UserData::PastPostSaveDataKey,
      UserData::LanguageKey,
      UserData::CollectTreasureKey,
      UserData::TileDesignKey,
      UserData::NoticeKey,
      UserData::TutorialCategoryKey,
      UserData::TutorialIdKey,
      UserData::LastStageIdKey,
      UserData::IsPurchasedKey,
      UserData::IsAppRatedKey,
      UserData::AppRateShowedStageIdKey,
      UserData::DailyResetDayKey,
  };
  // A key used twice would make two values overwrite each other in the store; here it leaves the
  // set smaller than the array.
  std::set<std::string_view> distinct;
  for (std::string_view key : keys) {
    EXPECT_EQ(key.size(), 32u) << key;
    // The cast matters because isalnum is undefined for a negative char.
    for (char c : key) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << key;
    distinct.insert(key);
  }
  EXPECT_EQ(distinct.size(), std::size(keys));
}

TEST_F(PlayerState, AFirstRunStartsWithFullLivesTwoFreeCoinsAndNoticesOn) {
  EXPECT_EQ(UserData::Life(), 5);
  EXPECT_EQ(UserData::GetLife(), 5);
  EXPECT_EQ(UserData::FreeCoinCount(), 2);
  EXPECT_TRUE(UserData::Notice());
  EXPECT_FALSE(UserData::IsPurchased());
  EXPECT_EQ(UserData::Coin(), 0);
  EXPECT_EQ(UserData::GenerateId(), "");
  EXPECT_EQ(UserData::UnlimitedLifeTimeLeft(), -1);
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), -1);
  EXPECT_FALSE(UserData::IsUnlimitedLife());
  // Nothing but getters ran, yet a time is stored: the set-up writes it.
  EXPECT_EQ(platform::Prefs().GetString(UserData::UnlimitedLifeDateTimeKey),
            std::to_string(testclock::Now()));
}

TEST_F(PlayerState, EverySetterIsFlushedAtOnce) {
  platform::PreferenceStore& store = platform::Prefs();
  UserData::SetCoin(120);
  UserData::SetGenerateId("gen-1");
  UserData::SetNotice(false);
  // Counted after three setters, so the difference is the work of SetBomb alone.
  std::int64_t commits = store.Commits();
  UserData::SetBomb(3);
  EXPECT_EQ(store.Commits(), commits + 1);

  // A second store on the same path sees only what reached the file, not what the first holds in
  // memory.
  platform::PreferenceStore reopened(store.Path());
  EXPECT_EQ(reopened.GetInt(UserData::CoinKey), 120);
  EXPECT_EQ(reopened.GetString(UserData::GenerateIdKey), "gen-1");
  // The fallback 7 tells a stored 0 from a missing key.
  EXPECT_EQ(reopened.GetInt(UserData::NoticeKey, 7), 0);
  EXPECT_EQ(reopened.GetInt(UserData::BombKey), 3);
}

TEST_F(PlayerState, FlagsReadTrueOnlyForOneAndNeighboursKeepTheirValues) {
  // 2 is neither flag value, so a plain non-zero test would wrongly read it as true.
  Stored(UserData::NoticeKey, 2);
  Stored(UserData::IsPurchasedKey, 1);
  EXPECT_FALSE(UserData::Notice());
  EXPECT_TRUE(UserData::IsPurchased());

  // The flag and the stage id are written in turn, 40, true, 55, so a write that spilled into its
  // neighbour would show.
  UserData::SetAppRateShowedStageId(40);
  UserData::SetIsAppRated(true);
  EXPECT_EQ(UserData::AppRateShowedStageId(), 40);
  UserData::SetAppRateShowedStageId(55);
  EXPECT_TRUE(UserData::IsAppRated());
  EXPECT_EQ(UserData::AppRateShowedStageId(), 55);
}

// stored is the expected language index: 0 for the Japanese locale, 1 for the English one and also
// for the French one.
struct LanguageCase {
  const char* locale;
  int stored;
  // GoogleTest finds this by argument-dependent lookup and names the locale in a failure instead
  // of dumping bytes.
  friend void PrintTo(const LanguageCase& c, std::ostream* out) { *out << c.locale; }
};

class FirstLanguage : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(FirstLanguage, ComesFromTheDeviceOnceAndIsKept) {
  ::setenv("LC_ALL", GetParam().locale, 1);
  EXPECT_EQ(UserData::Language(), GetParam().stored);
  // The fallback is -1 because 0 is a real index and would hide a missing key.
  EXPECT_EQ(platform::Prefs().GetInt(UserData::LanguageKey, -1), GetParam().stored);
  EXPECT_EQ(Localization::Instance().GetLanguageIndex(), GetParam().stored) << "the set-up applies it";
  ::setenv("LC_ALL", GetParam().stored == 0 ? "en_US.UTF-8" : "ja_JP.UTF-8", 1);
  // The locale now points to the other language, so asking the device again would change the
  // answer.
  EXPECT_EQ(UserData::Language(), GetParam().stored) << "the device is asked only once";
}

INSTANTIATE_TEST_SUITE_P(Devices, FirstLanguage,
                         ::testing::Values(LanguageCase{"ja_JP.UTF-8", 0}, LanguageCase{"en_GB.UTF-8", 1},
                                           LanguageCase{"fr_FR.UTF-8", 1}),
                         [](const ::testing::TestParamInfo<LanguageCase>& info) {
                           // Test names allow no dot or hyphen, so only the language letters are
                           // kept: ja, en, fr. Two locales of one language would clash.
                           return std::string(info.param.locale).substr(0, 2);
                         });

TEST_F(PlayerState, AStoredLanguageIsAppliedAtSetUp) {
  Stored(UserData::LanguageKey, 1);
  // The value is thrown away; the call is there to trigger the set-up.
  UserData::Coin();
  EXPECT_EQ(Localization::Instance().MainLanguage(), "English");
}

TEST_F(PlayerState, TheSetUpSubtractsTheWholeSecondsSinceTheLastSave) {
  Stored(UserData::UnlimitedLifeTimeLeftKey, 600);
  // 100.4 seconds count as 100, so 600 becomes 500.
  Stored(UserData::UnlimitedLifeDateTimeKey, std::to_string(Ago(100.4)));
  EXPECT_EQ(UserData::UnlimitedLifeTimeLeft(), 500);
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 500);
  EXPECT_TRUE(UserData::IsUnlimitedLife());
  // The time moves up to now with the subtraction; otherwise the next run would take off the same
  // 100 seconds again.
  EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, testclock::Now());
}

TEST_F(PlayerState, TheSetUpSubtractsNothingForATimeInTheFuture) {
  Stored(UserData::UnlimitedLifeTimeLeftKey, 600);
  // Ago(-600) lies ten minutes ahead. Subtracting the negative difference would raise 600 to 1200,
  // so it counts as 0.
  Stored(UserData::UnlimitedLifeDateTimeKey, std::to_string(Ago(-600)));
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 600);
  EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, testclock::Now());
}

TEST_F(PlayerState, AnEndedPeriodKeepsFallingFromRunToRun) {
  Stored(UserData::UnlimitedLifeTimeLeftKey, -1);
  Stored(UserData::UnlimitedLifeDateTimeKey, std::to_string(Ago(3600)));
  // -1 - 3600 = -3601: an ended period is not held at -1.
  EXPECT_EQ(UserData::UnlimitedLifeTimeLeft(), -3601);
  EXPECT_FALSE(UserData::IsUnlimitedLife());
}

TEST_F(PlayerState, AnAncientStoredTimeStopsTheCountAtItsLowestInsteadOfWrapping) {
  Stored(UserData::UnlimitedLifeTimeLeftKey, -1);
  // The seconds since tick 0 exceed an int's range. Wrapping could give a positive count and so an
  // unlimited period nobody earned.
  Stored(UserData::UnlimitedLifeDateTimeKey, "0");
  EXPECT_EQ(UserData::UnlimitedLifeTimeLeft(), std::numeric_limits<int>::min());
  EXPECT_FALSE(UserData::IsUnlimitedLife());
}

TEST_F(PlayerState, AStoredTimeThatIsNoPossibleDateReadsAsAbsent) {
  UserData::Coin();  // the set-up writes a good time first
  // "12x" rules out accepting leading digits, the twenty nines overflow 64 bits, and the last
  // number fits in 64 bits but must still be refused, so parsing alone is not enough.
  for (const char* text : {"soon", "", "-5", "12x", "99999999999999999999", "3155378976000000000"}) {
    Stored(UserData::UnlimitedLifeDateTimeKey, text);
    EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, testclock::Now()) << text;
  }
  Stored(UserData::LifeDateTimeKey, "tomorrow");
  EXPECT_EQ(UserData::LifeDateTime().ticks, testclock::Now());
}

TEST_F(PlayerState, AnAbsentLifeTimeIsTheTimeOfItsFirstReadAndIsNotStored) {
  UtcTime first = UserData::LifeDateTime();
  testclock::Move(30);
  // The first answer is remembered in memory: 30 seconds later it is unchanged, though the store
  // has no key.
  EXPECT_EQ(UserData::LifeDateTime(), first);
  EXPECT_FALSE(platform::Prefs().HasKey(UserData::LifeDateTimeKey));
  UserData::SetLifeDateTime(first.AddSeconds(-60));
  // A second is 10,000,000 ticks, so 60 seconds are 600,000,000.
  EXPECT_EQ(platform::Prefs().GetString(UserData::LifeDateTimeKey),
            std::to_string(first.ticks - 600'000'000));
}

TEST_F(PlayerState, TheCountdownFollowsTheFrameTimeInADouble) {
  // At seven days a 32-bit real no longer changes by a frame's time.
  UserData::AddUnlimitedLifeTime(604800);
  // 640 frames of 1/64 make exactly 10 seconds, and 1/64 has no rounding error in binary. Near
  // 604800 a float moves in steps of 1/16, so each subtraction would round back to the old value.
  for (int frame = 0; frame < 640; ++frame) UserData::Update(1.0 / 64);
  // 604800 - 10: the -1 of a first run is not carried into the added time.
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), 604790);

  UserData::SetUnlimitedLifeTimeLeft(0.5);
  EXPECT_TRUE(UserData::IsUnlimitedLife());
  UserData::Save();
  // The store holds whole seconds, so the remaining half is lost on saving while the running count
  // keeps it.
  EXPECT_EQ(platform::Prefs().GetInt(UserData::UnlimitedLifeTimeLeftKey), 0);
  UserData::Update(0.5);
  EXPECT_FALSE(UserData::IsUnlimitedLife()) << "off in the frame that reaches 0";
  UserData::Update(2);
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), -2) << "no lower bound";
}

TEST_F(PlayerState, TheSaveLoopWritesTheCountdownAndItsTimeEveryTenSeconds) {
  UserData::AddUnlimitedLifeTime(1800);
  // Clock and frame time advance by the same quarter second, so the saved countdown and its time
  // stamp stay comparable.
  auto frame = [] {
    testclock::Move(0.25);
    engine::frame::Run(0.25);
    UserData::Update(engine::Time::DeltaTime());
  };
  for (int i = 0; i < 36; ++i) frame();  // 9 seconds
  // 36 frames are 9 seconds, so the store still has the value from when the period was added.
  EXPECT_EQ(platform::Prefs().GetInt(UserData::UnlimitedLifeTimeLeftKey), 1800);
  for (int i = 0; i < 8; ++i) frame();  // past 10 seconds
  EXPECT_EQ(platform::Prefs().GetInt(UserData::UnlimitedLifeTimeLeftKey), 1790);
  // 44 frames are 11 seconds. The save came at the 40th, 10 seconds in, so its time is one second
  // old.
  EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, testclock::Ago(1));
}

TEST_F(PlayerState, TheNextStageStopsAtTheLastStage) {
  // The last stage comes from the master data, so without stages there is no limit to test.
  if (MstData::Stages().empty()) GTEST_SKIP() << "this build has no stages file";
  UserData::SetPuzzleProgress(0);
  EXPECT_EQ(UserData::NextPuzzleStage(), 1);
  UserData::SetPuzzleProgress(499);
  EXPECT_EQ(UserData::NextPuzzleStage(), 500);
  UserData::SetPuzzleProgress(500);
  // After 499 the next is 500, but after 500 it stays 500 instead of naming a stage 501.
  EXPECT_EQ(UserData::NextPuzzleStage(), 500);
}

}  // namespace
