/*
 * Checks the save data in its two outside forms, a text of 26 fields joined by '&' and a
 * MessagePack array of 26 items, and how a received record is applied to UserData. Sample,
 * kSampleBytes and kSampleText describe one and the same record, so a change of fields has to
 * reach all three. The later tests apply records through SetSaveData and look at the stored
 * values, the post caches and the number of commits. The last one kills a child process in the
 * middle of applying.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/player_clock.h"
#include "data/shared/save_data_formatter.h"
#include "data/shared/save_data_mpo.h"
#include "data/user/user_data.h"
#include "engine/core/log.h"
#include "frame/localization.h"
#include "platform/msgpack_record.h"
#include "platform/preference_store.h"
#include "support/test_env.h"

namespace {

using Orbelle::Api::ServerShared::Data::SaveDataFormatter;
using Orbelle::Api::ServerShared::Data::SaveDataMpo;
using platform::msgpack::Bytes;
using testclock::kStartTicks;
using testclock::Now;

// One second after the start, so that the two time fields differ and a mix-up between them would
// show.
constexpr std::int64_t kLater = kStartTicks + testclock::kTicksPerSecond;

// A record with a value of every size: fixints, one- to four-byte ints of both signs, ticks, a text
// and an absent one.
SaveDataMpo Sample() {
  // The initializers must follow the order in which the members are declared. The items of the
  // array and the fields of the text come in this order too.
  return {.data_ver = 1,
          .tutorial_category = 2,
          .tutorial_id = 3,
          .life = 4,
          .life_datetime = kStartTicks,
          .unlimited_life_time_left = -1,
          .unlimited_life_datetime = kLater,
          .coin = 300,
          .deposit = 250,
          .free_coin_count = 2,
          .puzzle_progress = 120,
          .story_progress = 33,
          .follower_count = 70000,
          .like_count = -200,
          .bomb = 1,
          .shuffle = 0,
          .release_barrier = -33,
          .break_block = 127,
          .post = "3_1_0",
          .past_post = std::nullopt,
          .language = 1,
          .collect_treasure = 5,
          .tile_design = 0,
          .notice = 1,
          .last_stage_id = 120,
          .is_purchased = 0};
}

// Compared with the encoder's output and also fed to the decoder, so both directions are held to
// the same bytes.
const Bytes kSampleBytes{
    0xdc, 0x00, 0x1a,                                      // an array of 26
    0x01, 0x02, 0x03, 0x04,                                // version, tutorial, life
    0xcf, 0x08, 0xdc, 0x69, 0x71, 0xa4, 0xfc, 0x80, 0x00,  // life_datetime
    0xff,                                                  // unlimited seconds -1
    0xcf, 0x08, 0xdc, 0x69, 0x71, 0xa5, 0x95, 0x16, 0x80,  // unlimited_life_datetime
    0xcd, 0x01, 0x2c, 0xcc, 0xfa, 0x02, 0x78, 0x21,        // coin, deposit, free coins, progress
    0xce, 0x00, 0x01, 0x11, 0x70, 0xd1, 0xff, 0x38,        // followers, likes
    0x01, 0x00, 0xd0, 0xdf, 0x7f,                          // items
    0xa5, 0x33, 0x5f, 0x31, 0x5f, 0x30, 0xc0,              // posts
    0x01, 0x05, 0x00, 0x01, 0x78, 0x00,                    // language .. is_purchased
};

// The two '&' in a row after the post text are the absent past_post, which a text can only show as
// an empty field.
constexpr const char* kSampleText =
    "1&2&3&4&638501184000000000&-1&638501184010000000&300&250&2&120&33&70000&-200&1&0&-33&127&3_1_0&&1&5&0&1&"
    "120&0";

std::vector<std::string> Fields(const std::string& text) {
  // Starts with one empty field, so n separators give n + 1 fields, and a separator at the end
  // still counts: "a&" gives "a" and "".
  std::vector<std::string> fields(1);
  for (char c : text) {
    if (c == '&')
      fields.emplace_back();
    else
      fields.back() += c;
  }
  return fields;
}

class SaveData : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("LC_ALL", "en_US.UTF-8", 1);
    // The clock has to stand before UserData is first used, since a first run takes its two times
    // from it.
    testclock::Start();
  }
};

TEST_F(SaveData, AFirstRunsTextHoldsItsDefaults) {
  std::string now = std::to_string(Now());
  // Both times are the present, with five lives, two free coins, language 1 and notices on. The -1
  // is the unlimited time left when no period was ever granted.
  EXPECT_EQ(UserData::GetSaveData(),
            "1&0&0&5&" + now + "&-1&" + now + "&0&0&2&0&0&0&0&0&0&0&0&&&1&0&0&1&0&0");
}

TEST_F(SaveData, TheTextCarriesTheStoredValuesInKeyOrder) {
  // Sets only what differs from the defaults. Free coins, shuffle, language, tile design, notice
  // and the purchase flag keep their first-run values, which Sample repeats.
  UserData::SetTutorialCategory(2);
  UserData::SetTutorialId(3);
  UserData::SetLife(4);
  UserData::SetLifeDateTime(UtcTime{kStartTicks});
  UserData::Update(0.7);  // the running countdown is not what the text carries
  UserData::SetUnlimitedLifeDateTime(UtcTime{kLater});
  UserData::SetCoin(300);
  UserData::SetDeposit(250);
  UserData::SetPuzzleProgress(120);
  UserData::SetStoryProgress(33);
  UserData::SetFollowerCount(70000);
  UserData::SetLikeCount(-200);
  UserData::SetBomb(1);
  UserData::SetReleaseBarrier(-33);
  UserData::SetBreakBlock(127);
  UserData::SetPostSaveData("3_1_0");
  UserData::SetCollectTreasure(5);
  UserData::SetLastStageId(120);
  // This and the id below belong to the device; the count of 26 fields shows that neither gets
  // into the text.
  UserData::SetTotalLogin(9);
  UserData::SetGenerateId("stays-on-the-device");
  std::string text = UserData::GetSaveData();
  EXPECT_EQ(text, kSampleText);
  EXPECT_EQ(Fields(text).size(), 26u);
  EXPECT_EQ(SaveDataFormatter::ConvertToString(Sample()), kSampleText);
}

TEST_F(SaveData, TextsReadBackIntoRecords) {
  // A text can't tell an absent post list from an empty one, so the nullopt of Sample comes back
  // as "".
  EXPECT_EQ(SaveDataFormatter::ConvertToMpo(kSampleText), [] {
    SaveDataMpo expected = Sample();
    expected.past_post = "";
    return expected;
  }());
  EXPECT_EQ(SaveDataFormatter::ConvertToMpo(""), SaveDataMpo{}) << "zeros, and no post texts";

  // Twenty fields end with past_post; the six numbers after it read as zero.
  SaveDataMpo short20 = SaveDataFormatter::ConvertToMpo("1&2&3&4&5&6&7&8&9&10&11&12&13&14&15&16&17&18&a&b");
  EXPECT_EQ(short20.post, "a");
  EXPECT_EQ(short20.past_post, "b");
  EXPECT_EQ(short20.language, 0);
  EXPECT_EQ(short20.is_purchased, 0);
  // Fields after the 26th are ignored without being parsed, or the "x" would throw.
  EXPECT_EQ(SaveDataFormatter::ConvertToMpo(std::string(kSampleText) + "&77&x").is_purchased, 0);

  // An empty number between others, a letter, a fraction and a value above the int range are each
  // refused, and no partly filled record is returned.
  for (const char* bad : {"1&&3", "1&x", "1&2&3&4&5.5", "1&2&3&99999999999"})
    EXPECT_THROW(SaveDataFormatter::ConvertToMpo(bad), SaveDataFormatter::FormatError) << bad;

  SaveDataMpo seven = Sample();
  // The writer puts its own version 1 in the first field, whatever the record carries.
  seven.data_ver = 7;
  EXPECT_EQ(SaveDataFormatter::ConvertToString(seven).substr(0, 2), "1&");
  EXPECT_EQ(SaveDataFormatter::ConvertToString(std::optional<SaveDataMpo>()), "");
}

TEST_F(SaveData, TheRecordIsAnArrayOf26InItsSmallestForms) {
  EXPECT_EQ(platform::msgpack::EncodeAs(Sample()), kSampleBytes);
  EXPECT_EQ(platform::msgpack::DecodeAs<SaveDataMpo>(
                std::string_view(reinterpret_cast<const char*>(kSampleBytes.data()), kSampleBytes.size())),
            Sample());
  // A missing record is a single nil, which reads back as nullopt rather than as a record of
  // zeros.
  EXPECT_EQ(platform::msgpack::EncodeAs(std::optional<SaveDataMpo>()), Bytes{0xc0});
  EXPECT_EQ(platform::msgpack::DecodeAs<std::optional<SaveDataMpo>>("\xc0"), std::nullopt);
}

TEST_F(SaveData, ShortRecordsReadZerosAndLongOnesSkipTheRest) {
  using platform::msgpack::Value;
  Value written = platform::msgpack::Write(Sample());
  Value::Array items = *written.Items();
  // Keeps items 0 to 23 and so cuts off last_stage_id and is_purchased. The 120 of Sample turning
  // into 0 shows that a missing item gets a zero.
  Value::Array short24(items.begin(), items.begin() + 24);
  SaveDataMpo read = platform::msgpack::Read<SaveDataMpo>(Value(short24));
  EXPECT_EQ(read.collect_treasure, 5);
  EXPECT_EQ(read.last_stage_id, 0);
  EXPECT_EQ(read.is_purchased, 0);

  Value::Array long28 = items;
  long28.push_back(Value("extra"));
  // A map among the extras shows that the reader skips whole values of any kind, not just simple
  // ones.
  long28.push_back(Value(Value::Map{{Value(1), Value(2)}}));
  EXPECT_EQ(platform::msgpack::Read<SaveDataMpo>(Value(long28)), Sample());

  Value::Array wrong = items;
  // Item 7 is coin. A text is not turned into a number, even when it holds only digits.
  wrong[7] = Value("300");
  EXPECT_THROW(platform::msgpack::Read<SaveDataMpo>(Value(wrong)), platform::msgpack::Error);
  // Starts again from the good items, so that each case has exactly one thing wrong.
  wrong = items;
  // Item 3 is life. Nil is accepted for the optional post texts, but not for a number.
  wrong[3] = Value();
  EXPECT_THROW(platform::msgpack::Read<SaveDataMpo>(Value(wrong)), platform::msgpack::Error);
  wrong = items;
  // 2^40 does not fit the int of coin and must throw rather than lose its upper bits.
  wrong[7] = Value(std::int64_t{1} << 40);
  EXPECT_THROW(platform::msgpack::Read<SaveDataMpo>(Value(wrong)), platform::msgpack::Error);
}

TEST_F(SaveData, ARecordIsAppliedInOneCommit) {
  UserData::SetTotalLogin(9);
  UserData::SetGenerateId("gen");
  // Counted after the two setters, so that only the commits of SetSaveData show in the difference.
  std::int64_t commits = platform::Prefs().Commits();
  SaveDataMpo record = Sample();
  // Neither 0 nor 1, to show that the flag is compared with 1 and not merely tested for being
  // non-zero.
  record.notice = 2;
  record.is_purchased = 1;
  UserData::SetSaveData(record);
  EXPECT_EQ(platform::Prefs().Commits(), commits + 1);

  EXPECT_FALSE(UserData::Notice()) << "only 1 is on";
  EXPECT_TRUE(UserData::IsPurchased());
  EXPECT_EQ(UserData::Life(), 4);
  EXPECT_EQ(UserData::LifeDateTime().ticks, kStartTicks);
  EXPECT_EQ(UserData::GetUnlimitedLifeTime(), -1) << "the countdown goes on from the record";
  EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, kLater);
  EXPECT_EQ(UserData::Coin(), 300);
  EXPECT_EQ(UserData::ReleaseBarrier(), -33);
  EXPECT_EQ(UserData::PostSaveData(), "3_1_0");
  EXPECT_EQ(UserData::PastPostSaveData(), "") << "an absent text is no posts";
  EXPECT_EQ(UserData::TotalLogin(), 9) << "not carried by the save data";
  EXPECT_EQ(UserData::GenerateId(), "gen");

  commits = platform::Prefs().Commits();
  // No record means nothing to apply, so not even an empty commit may follow.
  UserData::SetSaveData(std::nullopt);
  EXPECT_EQ(platform::Prefs().Commits(), commits);
}

TEST_F(SaveData, AnAppliedLanguageWaitsForTheNextStart) {
  EXPECT_EQ(UserData::Language(), 1);
  SaveDataMpo record = Sample();
  // The stored number changes at once, while the running Localization keeps the language it
  // started with.
  record.language = 0;
  UserData::SetSaveData(record);
  EXPECT_EQ(UserData::Language(), 0);
  EXPECT_EQ(Localization::Instance().MainLanguage(), "English");
}

TEST_F(SaveData, AnAppliedRecordEmptiesThePostCaches) {
  UserData::SetPostSaveData("1_" + std::to_string(kStartTicks) + "_0");
  // This lookup fills the cache. Without it, the checks below would pass even if applying a record
  // left old lists in memory.
  ASSERT_NE(UserData::GetPostData(1), nullptr);
  SaveDataMpo record = Sample();
  record.post = "4_" + std::to_string(kStartTicks) + "_2";
  record.past_post = "5_" + std::to_string(kStartTicks) + "_4";
  UserData::SetSaveData(record);
  // Null means the list was dropped, not refilled; the lookups that follow read the new texts from
  // the store.
  EXPECT_EQ(UserData::PostDatas(), nullptr);
  EXPECT_EQ(UserData::GetPostData(1), nullptr);
  EXPECT_EQ(UserData::GetPostData(4)->Confirm, 2);
  EXPECT_EQ(UserData::GetPostData(5)->Confirm, 4);
}

// The post texts are stored and sent as the game writes them: whatever came with a server's record
// (or was typed into the console) can't change the save-data text's shape.
TEST_F(SaveData, PostTextsFromElsewhereAreStoredAndSentAsTheGameWritesThem) {
  // A valid tick count, so that an entry in the cases fails only through the part meant to be bad.
  const std::string t = std::to_string(kStartTicks);
  struct Case {
    std::string received;
    std::string stored;
  } cases[] = {
      {"3_" + t + "_1&0&0&0&0", ""},
      {"3_" + t + "_1,4_" + t + "_2&7", "3_" + t + "_1"},
      {"3_" + t + "_1,x_y_z,,4_" + t + "_2_9", "3_" + t + "_1,4_" + t + "_2"},
      {"a&b", ""},
      {"3_" + t + "_1", "3_" + t + "_1"},
  };
  // Counts separators plus one, so 26 fields mean 25 of them. One '&' let through from a post text
  // would shift every field after it.
  auto fields = [](const std::string& text) { return std::count(text.begin(), text.end(), '&') + 1; };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.received);
    SaveDataMpo record = Sample();
    record.post = c.received;
    record.past_post = c.received;
    UserData::SetSaveData(record);
    EXPECT_EQ(UserData::PostSaveData(), c.stored);
    EXPECT_EQ(UserData::PastPostSaveData(), c.stored);
    EXPECT_EQ(fields(UserData::GetSaveData()), 26);

    // Here the raw text goes in through the setter, past the filter of SetSaveData, so GetSaveData
    // has to filter again when it builds the text.
    UserData::SetPostSaveData(c.received);  // as the console may leave it
    EXPECT_EQ(fields(UserData::GetSaveData()), 26);
    EXPECT_EQ(SaveDataFormatter::ConvertToMpo(UserData::GetSaveData()).post.value_or(""), c.stored);
  }
}

TEST_F(SaveData, AReceivedTimeThatIsNoPossibleDateReadsAsAbsent) {
  SaveDataMpo record = Sample();
  // One time is below zero and the other beyond the last tick of the year 9999, so both ends of
  // the range are tried.
  record.life_datetime = -5;
  record.unlimited_life_datetime = std::numeric_limits<std::int64_t>::max();
  // If this read leaves a time behind, it is 20 seconds older than the one expected below, so an
  // old value kept by mistake would fail the check.
  UserData::LifeDateTime();
  testclock::Move(20);
  UserData::SetSaveData(record);
  EXPECT_EQ(UserData::LifeDateTime().ticks, Now());
  EXPECT_EQ(UserData::UnlimitedLifeDateTime().ticks, Now());
  EXPECT_EQ(UserData::GetLife(), 4);
  EXPECT_EQ(UserData::Coin(), 300) << "the rest of the record still applies";
}

TEST_F(SaveData, AKillHalfWayThroughApplyingARecordLeavesTheOldSaveWhole) {
  // The kill needs a process of its own; the parent only waits and then looks at the file on disk.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The old save. Its values differ from those of Sample, so each check at the end can tell
    // which of the two was stored.
    UserData::SetTutorialCategory(1);
    UserData::SetLife(2);
    UserData::SetCoin(500);
    UserData::SetPostSaveData("1_1_1");
    // The warning about the record's bad life time comes after its first three values.
    engine::log::AddListener([](engine::LogLevel level, std::string_view) {
      // SIGKILL can't be caught, so no destructor or exit handler gets to write anything more.
      if (level == engine::LogLevel::Warning) ::raise(SIGKILL);
    });
    SaveDataMpo record = Sample();
    // Raises the warning that sets off the kill, after version and tutorial values were taken but
    // before the commit.
    record.life_datetime = -1;
    UserData::SetSaveData(record);
    ::_exit(0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  // A child that reached _exit was never interrupted, and the checks below would then prove
  // nothing.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the kill came too late";

  // Opens the file afresh, because what the child wrote is not in the parent's memory.
  platform::PreferenceStore store(testenv::DataDir() + "/" + std::string(platform::kPrefsFileName));
  EXPECT_EQ(store.GetInt(UserData::TutorialCategoryKey), 1);
  // The child never set this key, so the default of -7 must come back. A 3 would be the record's
  // value, saved too early.
  EXPECT_EQ(store.GetInt(UserData::TutorialIdKey, -7), -7);
  EXPECT_EQ(store.GetInt(UserData::LifeKey), 2);
  EXPECT_EQ(store.GetInt(UserData::CoinKey), 500);
  EXPECT_EQ(store.GetString(UserData::PostSaveDataKey), "1_1_1");
}

}  // namespace
