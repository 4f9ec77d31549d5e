// A new player's first launch: the game opens on stage 1 with its tutorial, and the stage is played
// to its clear by tapping.
#include "play_fixture.h"

namespace {

using namespace playtest;

TEST_F(PlayTest, AnEmptyDataFolderOpensStageOneWithItsTutorialAndItClearsByTapping) {
  Launch();
  ASSERT_TRUE(UntilShows("Tap two tiles with the same picture"));
  EXPECT_EQ(Scene(), "Game");
  EXPECT_EQ(TextOf("levelText"), "1");
  ASSERT_TRUE(TakePair()) << "the tutorial's marked pair";
  ASSERT_TRUE(UntilShows("Remove every tile to clear the stage"));
  EXPECT_EQ(PlayOn(), End::Cleared);
  Next();
  EXPECT_EQ(Lives(), "5") << "a tutorial stage takes no life";
  EXPECT_EQ(Deposit(), "10");
  auto reports = ReportsWhen(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].stageId, 1);
  EXPECT_EQ(reports[0].result, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
