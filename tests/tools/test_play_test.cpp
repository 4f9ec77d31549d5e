// The test play on the real board: its result with the attempt's statistics, the continue window
// with a free shuffle or only giving up, and the ways back to the list or into the same stage.
#include "board_helpers.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "puzzle/puzzle_rules.h"
#include "tools/test_play/continue_panel.h"
#include "tools/test_play/manager.h"
#include "tools/test_play/result_panel.h"

namespace {

using namespace tooltest;
namespace TestPlay = Orbelle::Tool::TestPlay;

// Opens the test play scene on stages written for the test. The member Play hides the tooltest
// function of the same name in the test bodies, so that one has to be called with its namespace.
class TestPlayTest : public ToolTest {
 protected:
  // The order matters: the file is written before Data loads it, and the static stageId is set
  // before the scene opens, since the scene gets no other word of which stage to play. Ids count
  // from 1. The result of the wait is not checked, so a stage that never reaches the board does
  // not fail here; the call just returns after the 1200 frames of FramesUntil. The manager belongs
  // to the open scene, so the reference is good only until that scene goes.
  TestPlay::Manager& Play(const std::vector<std::string>& stages, int id) {
    WriteStages(stages);
    Orbelle::Game::Data::Load();
    TestPlay::Manager::stageId = id;
    Open(scenes::tools::kTestPlayScene);
    FramesUntil([] { return Board().Stage() != nullptr; });
    return Get<TestPlay::Manager>("SafeArea");
  }
  // Reads the texts in child order and skips inactive children, so a line that is present but
  // hidden does not count as shown.
  static std::vector<std::string> ResultLines() {
    std::vector<std::string> lines;
    for (auto& child : Find("lines")->children())
      if (child->ActiveSelf()) lines.push_back(child->Get<engine::Text>()->GetText());
    return lines;
  }
};

// Stage 2 holds a single pair, at x 0 and x 6, so two taps clear it. Stage 1 is there to show that
// the title takes its number from the chosen id.
TEST_F(TestPlayTest, AClearWithoutItemsShowsTheTitleAndThePlayTimeOnly) {
  TestPlay::Manager& manager = Play({Layout(Row(4, 0, 0)), Layout({{'A', 0, 0}, {'A', 6, 0}})}, 2);
  EXPECT_FALSE(Find("missionNode") && Find("missionNode")->ActiveInHierarchy());  // never made ready
  TapPiece(BoardCell(0, 0));
  TapPiece(BoardCell(6, 0));
  ASSERT_TRUE(FramesUntil([&] { return manager.resultPanel->resultDialog->IsOpened(); }));
  EXPECT_EQ(manager.resultPanel->titleText->GetText(), "ステージ2 : クリア");
  std::vector<std::string> lines = ResultLines();
  ASSERT_EQ(lines.size(), 1u);
  // The time differs from run to run, so only the label and the unit around it are compared.
  EXPECT_TRUE(lines[0].starts_with("プレイ時間 : ") && lines[0].ends_with("秒")) << lines[0];
}

TEST_F(TestPlayTest, AStuckBoardNoShuffleCanHelpLeavesOnlyGivingUp) {
  TestPlay::Manager& manager = Play({Stuck()}, 1);
  TapPiece(BoardCell(10, 0));
  TapPiece(BoardCell(14, 0));
  TestPlay::ContinuePanel& panel = *manager.continuePanel;
  ASSERT_TRUE(FramesUntil([&] { return panel.continueDialog->IsOpened(); }));
  // IsOpened can already hold while the window still moves; a tap needs the buttons at rest.
  Settle(*panel.continueDialog);
  EXPECT_EQ(panel.continueText->GetText(),
            "コンティニューしますか？\n\nシャッフルを使用して\n再開できる盤面ではありません。");
  EXPECT_FALSE(panel.continueButton->Interactable());
  // Tap only demands that the button can be reached, not that it is interactable, so this press
  // lands on the disabled button and must change nothing.
  Tap("continueButton");
  EXPECT_TRUE(panel.continueDialog->IsOpened());
  Tap("giveUpButton");
  ASSERT_TRUE(FramesUntil([&] { return manager.resultPanel->resultDialog->IsOpened(); }));
  EXPECT_EQ(manager.resultPanel->titleText->GetText(), "ステージ1 : 失敗");
  // One line again: without a continue used, no count is listed.
  EXPECT_EQ(ResultLines().size(), 1u);
}

TEST_F(TestPlayTest, AFreeContinueShufflesAndIsCountedInTheResult) {
  std::optional<Moves> moves;
  // Not every deal can be brought to crossed stacks, so up to 100 seeds are tried. The seed is set
  // before the scene opens, which makes each try repeatable. A failed try shuts its scene down
  // before the next one opens; the successful one stays open for the rest of the test.
  for (int seed = 0; seed < 100 && !moves; ++seed) {
    engine::random::Seed(static_cast<std::uint64_t>(seed));
    Play({Stacks()}, 1);
    moves = PlayUntil(CrossedStacks);
    if (!moves) engine::scenes::Shutdown();
  }
  ASSERT_TRUE(moves);
  TestPlay::Manager& manager = Get<TestPlay::Manager>("SafeArea");
  // Plays the moves found on the board that the loop left open, which ends in the continue window.
  tooltest::Play(*moves);
  TestPlay::ContinuePanel& panel = *manager.continuePanel;
  ASSERT_TRUE(FramesUntil([&] { return panel.continueDialog->IsOpened(); }));
  Settle(*panel.continueDialog);
  EXPECT_EQ(panel.continueText->GetText(), "コンティニューしますか？");
  ASSERT_TRUE(panel.continueButton->Interactable());
  // Read before the continue, to be compared once the stage is over.
  int coins = UserData::Coin();
  Tap("continueButton");
  // The window has to finish closing before the pieces under it can be tapped.
  Settle(*panel.continueDialog);
  TapPairsWhileAny();
  ASSERT_TRUE(FramesUntil([&] { return manager.resultPanel->resultDialog->IsOpened(); }));
  EXPECT_EQ(manager.resultPanel->titleText->GetText(), "ステージ1 : クリア");
  std::vector<std::string> lines = ResultLines();
  // The play time comes first and the count of continues second.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "コンティニュー : 1");
  EXPECT_EQ(UserData::Coin(), coins);  // free in a test play
}

TEST_F(TestPlayTest, RetryPlaysTheSameEntryAndTheWaysBackReloadTheList) {
  TestPlay::Manager& manager = Play({Layout(Row(4, 0, 0)), Layout({{'A', 0, 0}, {'A', 6, 0}})}, 2);
  TapPiece(BoardCell(0, 0));
  TapPiece(BoardCell(6, 0));
  ASSERT_TRUE(FramesUntil([&] { return manager.resultPanel->resultDialog->IsOpened(); }));
  Settle(*manager.resultPanel->resultDialog);
  // The scene is loaded anew, so manager must not be used after this tap.
  Tap("retryButton");
  ASSERT_TRUE(Arrives(scenes::tools::kTestPlayScene));
  FramesUntil([] { return Board().Stage() != nullptr; });
  // The clear had emptied the board, so two pieces mean a fresh deal; stage 1 would have shown
  // four.
  EXPECT_EQ(BoardPieces().size(), 2u);

  // The pause window leads back to the list, which reads the file again.
  WriteStages({Layout(Row(4, 0, 0)), Layout({{'A', 0, 0}, {'A', 6, 0}}), Layout(Row(4, 0, 4))});
  // The pause window is not at hand as a dialog here, so the plain Settle gives it a fixed 45
  // frames.
  Tap("pauseButton");
  Settle();
  Tap("quitButton");
  ASSERT_TRUE(Arrives(scenes::tools::kStageSelectScene));
  // Play loaded two stages; the third was written only afterwards, so a count of 3 proves the file
  // was read again.
  EXPECT_EQ(Orbelle::Game::Data::Num(), 3);
}

// The tile at x 2 lies between stones at x 0 and x 4 and can never be freed, so no deal of this
// stage can be cleared. The unreadable first line still counts as an entry, which leaves the
// trapped stage as number 2.
TEST_F(TestPlayTest, AStageThatCannotBePlayedSaysSoAndGoesBack) {
  std::string trapped =
      Layout({{'H', 0, 0}, {'A', 2, 0}, {'H', 4, 0}, {'A', 0, 4}, {'A', 2, 4}, {'A', 4, 4}});
  TestPlay::Manager& manager = Play({"0A1,11", trapped}, 2);
  // Up to 3000 further frames are allowed, on top of those Play has already waited.
  ASSERT_TRUE(FramesUntil([&] { return manager.refusalWindow->IsOpened(); }, 3000));
  EXPECT_NE(manager.refusalText->GetText().find("ステージ2"), std::string::npos);
  Settle(*manager.refusalWindow);
  Tap("okButton");
  EXPECT_TRUE(Arrives(scenes::tools::kStageSelectScene));
}

}  // namespace
