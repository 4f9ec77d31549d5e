// A new player's first launch: the game opens on stage 1 with its tutorial, and the stage is played
// to its clear by tapping.
#include "play_fixture.h"

namespace {

using playtest::PlayTest;

TEST_F(PlayTest, AnEmptyDataFolderOpensStageOneWithItsTutorialAndItClearsByTapping) {
  Launch();
  ASSERT_TRUE(UntilShows("Tap two tiles with the same picture"));
  EXPECT_EQ(Scene(), "Game");
  EXPECT_TRUE(Shows("Level"));
  ASSERT_TRUE(TakePair()) << "the tutorial's marked pair";
  ASSERT_TRUE(UntilShows("Remove every tile to clear the stage"));
  TapAt(360, 640);
  ASSERT_TRUE(PlayOut());
  ASSERT_TRUE(Until([&] { return CanTap("nextButton"); }));
  EXPECT_TRUE(Shows("+")) << "the deposit's gain";
  auto reports = Reports();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].stageId, 1);
  EXPECT_EQ(reports[0].result, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

}  // namespace
