// The bot plays from an empty data folder: a first stretch of thirty stages, and the whole game to
// the last-stage notice. The whole game takes long and runs on its own:
//   test_play --gtest_also_run_disabled_tests --gtest_filter='BotPlay.DISABLED_*'
// ORBELLE_BOT_TRACE=1 prints every action, ORBELLE_BOT_SEED=N makes other choices.
#include "bot.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"

namespace {

using namespace playtest;

// Each test is one long run of the bot followed by checks of two records of it: what the bot
// counted from the screen, and what the game itself stored in UserData.
class BotPlay : public PlayTest {
 protected:
  // Returns the counts even after a failed run, so the caller's checks still report how far it
  // got. They are returned by value because met refers into the bot, which ends with this call.
  Met PlayTo(int stages) {
    Launch();
    Bot::Options options;
    options.stages = stages;
    options.trace = std::getenv("ORBELLE_BOT_TRACE") != nullptr;
    // Without the variable the default seed of 1 stands; text that is not a number gives seed 0.
    if (const char* seed = std::getenv("ORBELLE_BOT_SEED"))
      options.seed = static_cast<std::uint32_t>(std::atoi(seed));
    Bot bot([this](const std::string& command) { return driver->Do(command); }, options);
    auto start = std::chrono::steady_clock::now();
    bool played = bot.Run();
    auto minutes = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / 60;
    const Met& met = bot.met();
    std::printf(
        "the bot played %.1f minutes, %d actions: %zu stages cleared, %d story steps, %d chests, %d "
        "continues, "
        "%d losses, %d retries, %d purchases, %d videos, %d items, %d login bonuses, %d days moved, notice "
        "%s\n",
        minutes, bot.Actions(), met.stagesCleared.size(), met.storySteps, met.chests, met.continues,
        met.losses, met.retries, met.purchases, met.videos, met.itemsUsed, met.loginBonuses, met.daysMoved,
        met.lastStageNotice ? "seen" : "not seen");
    // An ASSERT cannot stand here, as it needs a function that returns void.
    EXPECT_TRUE(played) << bot.Failure();
    return met;
  }
  // Every stage from the first to the last, each cleared.
  static void ExpectEveryStage(const Met& met, int last) {
    // The set holds no duplicates, so the three checks together leave no gap: 30 different stages
    // with 1 the lowest and 30 the highest can only be 1 to 30.
    EXPECT_EQ(met.stagesCleared.size(), static_cast<std::size_t>(last));
    EXPECT_EQ(*met.stagesCleared.begin(), 1);
    EXPECT_EQ(*met.stagesCleared.rbegin(), last);
    EXPECT_EQ(UserData::PuzzleProgress(), last);
  }
};

TEST_F(BotPlay, TheFirstThirtyStagesWithTheStoryChestsLossesAndAPurchase) {
  Met met = PlayTo(30);
  ExpectEveryStage(met, 30);
  EXPECT_GT(met.storySteps, 4) << "past the guided steps";
  EXPECT_EQ(met.storySteps, UserData::StoryProgress());
  // 30 stages / 5 = 6 chests.
  EXPECT_EQ(met.chests, 6) << "a chest every five stages";
  EXPECT_EQ(UserData::CollectTreasure(), met.chests);
  EXPECT_GT(met.continues, 0);
  EXPECT_GT(met.retries, 0);
  EXPECT_GT(met.purchases, 0);
  EXPECT_GT(met.daysMoved, 0);
  EXPECT_GT(met.loginBonuses, 1) << "the first day's and a later one";
  EXPECT_FALSE(met.lastStageNotice);
}

TEST_F(BotPlay, DISABLED_TheWholeGameToTheLastStageNotice) {
  Met met = PlayTo(500);
  ExpectEveryStage(met, 500);
  EXPECT_EQ(met.storySteps, 88);
  EXPECT_EQ(UserData::StoryProgress(), 88);
  // One chest every five stages would make 100 over 500 stages, so the first stretch's rhythm does
  // not hold for the whole game.
  EXPECT_EQ(met.chests, 55);
  EXPECT_EQ(UserData::CollectTreasure(), 55);
  EXPECT_TRUE(met.lastStageNotice);
  EXPECT_GT(met.continues, 0);
  EXPECT_GT(met.retries, 0);
  EXPECT_GT(met.purchases, 0);
  EXPECT_GT(met.daysMoved, 0);
}

}  // namespace
