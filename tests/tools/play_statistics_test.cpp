// The play statistics panel beside a real board: the stalemate question, and one line of the
// attempt's statistics added to HistoryData.csv for each finished attempt.
#include "board_helpers.h"
#include "frame/scene_transition.h"
#include "scenes/board/board.h"
#include "scenes/kit/kit.h"
#include "tools/statistics/result_panel.h"

namespace {

using namespace tooltest;
using Orbelle::Game::ResultPanel;

// Builds a small scene with a real board and the statistics panel, and joins the two through the
// callbacks given to the board's Initialize. A clear or a stalemate on the board opens the
// matching view of the panel, which receives the attempt's HistoryData. The tests then read the
// panel's texts and the lines of the history file. Start must run first, as it sets the board and
// panel pointers that the tests use.
class PlayStatisticsTest : public ToolTest {
 protected:
  // A screen with a board and the panel: a stalemate opens the question, a clear the result.
  void Start(const std::string& layout) {
    // The builder runs when the scene is loaded, so both pointers are set by LoadNow and replaced
    // by the next Start.
    engine::scenes::Register("Statistics", [this](engine::Scene& scene) {
      kit::Shell shell = kit::MakeShell(scene);
      board = &scenes::board::AddBoard(shell.safe);
      scenes::board::AddGoalCounters(shell.safe, *board, {0, 560});
      scenes::board::AddItemBar(shell.safe, *board);
      scenes::board::AddShields(shell.safe, *board);
      board->shopIsOpen = [] { return false; };
      panel = &scenes::tools::AddPlayStatisticsPanel(shell.popups);
    });
    engine::scenes::LoadNow("Statistics");
    Frames(1);
    board->StartTask(Initialize(board, panel, layout));
    Frames(40);
  }
  // The layout is taken by value: the coroutine then owns its copy for as long as it is suspended.
  static engine::Task<> Initialize(PuzzleManager* board, ResultPanel* panel, std::string layout) {
    engine::Ref<PuzzleManager> live = board;
    co_await board->Initialize(
        1, layout, [live, panel](int) { panel->OpenClear(live->HistoryData()); },
        [live, panel](bool, int) {
          // The tiles left are counted when the stalemate is reported, not when the board starts.
          // The item action does nothing here.
          panel->OpenStalemate(static_cast<int>(BoardPieces().size()), live->HistoryData(), [] {});
        },
        true);
    co_await SceneTransition::FadeOut();
  }
  static std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0, end;
    while ((end = line.find(',', start)) != std::string::npos)
      fields.push_back(line.substr(start, end - start)), start = end + 1;
    // The text after the last comma is a field too, even when empty: "a,b," gives three fields.
    fields.push_back(line.substr(start));
    return fields;
  }
  static std::string HistoryFile() { return testenv::DataDir() + "/HistoryData.csv"; }

  PuzzleManager* board = nullptr;
  ResultPanel* panel = nullptr;
};

TEST_F(PlayStatisticsTest, TheQuestionAsksForTheBombOnlyWithFourTilesOrFewer) {
  Start(Layout(Row(2, 0, 0)));
  // 4 and 5 stand on the two sides of the limit. The count is passed in directly, so the tiles on
  // the board play no part.
  for (auto [left, text] :
       {std::pair{4, "ボムを使用しますか？"}, std::pair{5, "シャッフルを使用しますか？"}}) {
    int used = 0;
    panel->OpenStalemate(left, board->HistoryData(), [&used] { ++used; });
    Settle(*panel->stalemateWindow);
    EXPECT_EQ(panel->stalemateText->GetText(), text);
    // The count is already in the panel's history before the question is answered.
    EXPECT_EQ(panel->historyData().leftTileNum, left);
    Tap("useItemButton");
    Settle(*panel->stalemateWindow);
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(panel->stalemateWindow->IsOpened());
  }
}

TEST_F(PlayStatisticsTest, EveryFinishedAttemptAddsOneLineAndTheFileIsNeverCutShort) {
  // A line from before the attempts; it must still be there, unchanged, at the end.
  ASSERT_TRUE(platform::files::WriteTextAtomic(HistoryFile(), "9,1.5,0,0,0,0,0,0\n"));
  Start(Stuck());
  // This pair is the last one that can be removed. Two tiles stay behind, few enough for the bomb
  // question.
  TapPiece(BoardCell(10, 0));
  TapPiece(BoardCell(14, 0));
  ASSERT_TRUE(FramesUntil([&] { return panel->stalemateWindow->IsOpened(); }));
  EXPECT_EQ(panel->stalemateText->GetText(), "ボムを使用しますか？");
  panel->OpenGameOver();
  EXPECT_EQ(panel->resultText->GetText(), "失敗");
  // The first scene is taken down before Start builds another; its board and panel pointers are
  // not used in between.
  engine::scenes::Shutdown();

  Start(Layout({{'A', 0, 0}, {'A', 6, 0}}));
  TapPiece(BoardCell(0, 0));
  TapPiece(BoardCell(6, 0));
  ASSERT_TRUE(FramesUntil([&] { return panel->resultWindow->IsOpened(); }));
  EXPECT_EQ(panel->resultText->GetText(), "クリア");

  std::string text = platform::files::ReadText(HistoryFile()).value_or("");
  std::vector<std::string> lines;
  std::size_t start = 0, end;
  // Just lines closed by a newline are counted, so a last line without one would make the count
  // too low.
  while ((end = text.find('\n', start)) != std::string::npos)
    lines.push_back(text.substr(start, end - start)), start = end + 1;
  ASSERT_EQ(lines.size(), 3u) << text;
  EXPECT_EQ(lines[0], "9,1.5,0,0,0,0,0,0");
  std::vector<std::string> failed = Fields(lines[1]), cleared = Fields(lines[2]);
  ASSERT_EQ(failed.size(), 8u);
  ASSERT_EQ(cleared.size(), 8u);
  EXPECT_EQ(failed[0], "1");
  EXPECT_EQ(failed[2], "2");  // the tiles the question was given
  EXPECT_GT(std::stod(failed[1]), 0.0);
  // No stalemate question was opened in this attempt, so its count of tiles left stays 0.
  EXPECT_EQ(cleared[2], "0");
  EXPECT_EQ(cleared[7], "0");
}

}  // namespace
