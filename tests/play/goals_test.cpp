// A stage of each goal cleared by tapping: every pair, the gold, the bears, the suitcase. The clear
// gives the life back, raises the progress, fills the deposit and is reported.
#include "data/master/mst_data.h"
#include "play_fixture.h"

namespace {

using namespace playtest;

class Goals : public PlayTest, public ::testing::WithParamInterface<int> {};

TEST_P(Goals, ClearedByTappingWithTheLifeBackTheProgressUpAndTheDepositFilled) {
  int stage = GetParam();
  // Shuffles to hand, so that a stuck board is paid for and play goes on.
  ArrangeReturning(stage - 1, {{UserData::ShuffleKey, 30}, {UserData::DepositKey, 100}});
  Launch();
  ASSERT_TRUE(Play());
  EXPECT_EQ(TextOf("levelText"), std::to_string(stage));
  ASSERT_TRUE(PlayToClear());
  Next();
  EXPECT_EQ(Lives(), "5");
  EXPECT_EQ(TextOf("playButton/face/label"), "Level " + std::to_string(stage + 1));
  EXPECT_EQ(Deposit(), std::to_string(100 + MstData::GetStage(stage)->Deposit));
  auto reports = ReportsWhen(1);
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0].stageId, stage);
  EXPECT_EQ(reports[0].result, 0);
  EXPECT_TRUE(errors.empty()) << errors.front();
}

// Every pair, the gold, the bears, the suitcase.
INSTANTIATE_TEST_SUITE_P(EachGoal, Goals, ::testing::Values(8, 6, 12, 61));

}  // namespace
