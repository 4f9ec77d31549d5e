// The come-back reminders are set whenever the game goes to the background, whatever scene is up:
// on a first run that never left stage 1 as much as during a returning player's stage.
#include "platform/local_notifications.h"
#include "play_fixture.h"

namespace {

using namespace playtest;

std::size_t Reminders() { return platform::notifications::Pending().size(); }

TEST_F(PlayTest, APauseOnTheFirstRunsStageSetsTheRemindersAndTheReturnTakesThemBack) {
  Launch();
  ASSERT_TRUE(UntilShows("Tap two tiles with the same picture"));
  ASSERT_EQ(Scene(), "Game");
  EXPECT_EQ(Reminders(), 0u);
  Do("pause");
  EXPECT_EQ(Reminders(), 3u);
  Do("resume");
  EXPECT_EQ(Reminders(), 0u);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(PlayTest, APauseDuringAStageSetsTheReminders) {
  ArrangeReturning(5);
  Launch();
  ASSERT_TRUE(Play());
  Do("pause");
  auto pending = platform::notifications::Pending();
  ASSERT_EQ(pending.size(), 3u);
  EXPECT_EQ(pending[0].text, "Your flowers are waiting for water. Come and grow your garden today!")
      << "the day-one reminder first, in the player's language";
}

}  // namespace
