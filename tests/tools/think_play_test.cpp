// The random-play tester: runs end by the stage's own goals after the whole release chain, one run a
// frame, and a test that cannot run stops with a reason instead of hanging.
#include "tools/stage_select/think_play.h"
#include "puzzle/clearable_deal.h"
#include "puzzle/puzzle_rules.h"
#include "puzzle/stage_data.h"
#include "support/frames.h"
#include "tool_fixture.h"

namespace {

using namespace tooltest;
using Orbelle::Game::SquareCategory;
using Orbelle::Game::StageData;
using Orbelle::Tool::StageSelect::ThinkPlay;

class ThinkPlayTest : public ToolTest {};

std::unique_ptr<StageData> Dealt(const std::string& layout) {
  auto stage = StageData::Create(1, layout);
  EXPECT_TRUE(stage);
  EXPECT_TRUE(Orbelle::Game::SetClearableStage(Orbelle::Game::PuzzleRules::GetTileList(*stage), false, -1));
  return stage;
}

int PiecesLeft(StageData& stage, bool pairingOnly) {
  int left = 0;
  for (auto* cell : Orbelle::Game::PuzzleRules::GetTileList(stage))
    left += !pairingOnly || cell->NeedPairing();
  return left;
}

TEST_F(ThinkPlayTest, ProgressTextCountsRunsClearsAndTheRateToTwoDecimals) {
  struct Case {
    int runs, clears;
    const char* rate;
  };
  for (Case c : {Case{0, 0, "0.00"}, Case{10, 3, "30.00"}, Case{3, 1, "33.33"}, Case{7, 7, "100.00"}})
    EXPECT_EQ(ThinkPlay::ProgressText(c.runs, c.clears), "プレイ回数 : " + std::to_string(c.runs) +
                                                             "\nクリア回数 : " + std::to_string(c.clears) +
                                                             "\nクリア率 : " + c.rate + "%");
}

TEST_F(ThinkPlayTest, ABearStageClearsWithTheLastBearAnAllDeleteStageOnlyWhenNothingNeedsAPair) {
  // Four free tiles over a row; the bear hides under the first of them.
  std::vector<Piece> tiles = Row(4, 0, 0, 1);
  int bearWithTilesLeft = 0;
  for (int run = 0; run < 30; ++run) {
    auto bear = Dealt(Layout(tiles + std::vector<Piece>{{'B', 0, 0, 0}}, 2));
    ASSERT_EQ(ThinkPlay::DeletePairableTile(*bear), ThinkPlay::TestInfo::Clear);
    EXPECT_EQ(PiecesLeft(*bear, false) % 2, 0);
    bearWithTilesLeft += PiecesLeft(*bear, false) > 0;

    auto plain = Dealt(Layout(tiles + std::vector<Piece>{{'H', 0, 6, 0}}, 2));
    ASSERT_EQ(ThinkPlay::DeletePairableTile(*plain), ThinkPlay::TestInfo::Clear);
    EXPECT_EQ(PiecesLeft(*plain, true), 0);
    EXPECT_EQ(PiecesLeft(*plain, false), 1);  // the stone stays
  }
  EXPECT_GT(bearWithTilesLeft, 0);
}

TEST_F(ThinkPlayTest, TheLastPairSetsOffTheWholeChainBeforeTheEndIsJudged) {
  // The only pair uncovers a bear; the bear's release frees the one piece of baggage, and with no
  // baggage left the suitcase goes too.
  auto stage =
      Dealt(Layout({{'D', 0, 10, 0}, {'E', 8, 0, 0}, {'B', 8, 0, 1}, {'A', 8, 0, 2}, {'A', 12, 0, 2}}, 3));
  EXPECT_EQ(ThinkPlay::DeletePairableTile(*stage), ThinkPlay::TestInfo::Clear);
  EXPECT_EQ(PiecesLeft(*stage, false), 0);
  EXPECT_EQ(stage->squareDatas[0].At(0, 10).squareCategory, SquareCategory::Delete);
}

TEST_F(ThinkPlayTest, ARunAFrameUntilTheCountIsReached) {
  WriteStages({Layout(Row(4, 0, 0) + Row(4, 1, 2, 1), 2)});
  Orbelle::Game::Data::Load();
  std::vector<std::pair<int, int>> heard;
  auto outcome =
      testenv::Start(ThinkPlay::Start(1, 5, [&](int runs, int clears) { heard.push_back({runs, clears}); }));
  for (int frame = 0; !outcome->done && frame < 60; ++frame) {
    EXPECT_LE(static_cast<int>(heard.size()), frame + 1);
    Frames(1);
  }
  ASSERT_TRUE(outcome->done);
  EXPECT_EQ(*outcome->value, ThinkPlay::TestEnd::Finished);
  ASSERT_EQ(heard.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(heard[static_cast<std::size_t>(i)].first, i + 1);
    EXPECT_LE(heard[static_cast<std::size_t>(i)].second, i + 1);
  }
}

TEST_F(ThinkPlayTest, NoRunsNoCallsAndTestsThatCannotRunSayWhy) {
  // The middle tile of the bottom row sits between two stones: no play ever frees it.
  std::string trapped =
      Layout({{'H', 0, 0}, {'A', 2, 0}, {'H', 4, 0}, {'A', 0, 4}, {'A', 2, 4}, {'A', 4, 4}});
  WriteStages({Layout(Row(4, 0, 0)), "0A1,11", trapped});
  Orbelle::Game::Data::Load();
  int calls = 0;
  auto count = [&calls](int, int) { ++calls; };
  struct Case {
    int stage, runs;
    ThinkPlay::TestEnd end;
  };
  for (Case c : {Case{1, 0, ThinkPlay::TestEnd::Finished}, Case{1, -3, ThinkPlay::TestEnd::Finished},
                 Case{2, 10, ThinkPlay::TestEnd::Unreadable}, Case{9, 10, ThinkPlay::TestEnd::Unreadable},
                 Case{3, 10, ThinkPlay::TestEnd::CannotDeal}}) {
    auto outcome = testenv::Start(ThinkPlay::Start(c.stage, c.runs, count));
    EXPECT_TRUE(FramesUntil([&] { return outcome->done; }, 2000)) << c.stage;
    EXPECT_EQ(outcome->value, c.end) << c.stage;
    EXPECT_EQ(ThinkPlay::EndText(c.stage, c.end).empty(), c.end == ThinkPlay::TestEnd::Finished);
  }
  EXPECT_EQ(calls, 0);
}

}  // namespace
