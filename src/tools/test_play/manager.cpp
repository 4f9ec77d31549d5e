/*
 * Runs one attempt at a developer stage. The chosen id is kept in a static, so it outlives the
 * scene change and a retry reads it again. Once the scene starts, the layout is looked up, the
 * board is set up with clear and continue callbacks, and only then is the fade awaited. The
 * callbacks later open the result or continue panel with the play record held by the board.
 */
#include "tools/test_play/manager.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "frame/dialog.h"
#include "frame/scene_transition.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/developer_stage_list.h"
#include "tools/test_play/continue_panel.h"
#include "tools/test_play/pause_panel.h"
#include "tools/test_play/result_panel.h"

namespace Orbelle::Tool::TestPlay {

void Manager::StartGame(int id) {
  // Stored before the change, because StartScene of the next scene reads it.
  stageId = id;
  SceneTransition::Change("TestPlay");
}

void Manager::StartRetry() { SceneTransition::Change("TestPlay"); }

void Manager::ReturnStageSelect() { SceneTransition::Change("StageSelect"); }

void Manager::Start() { StartTask(StartScene()); }

engine::Task<> Manager::StartScene() {
  // Done before the first await, so the pause button already has its action while the board is
  // being set up.
  if (pausePanel) pausePanel->Initialize(&Manager::ReturnStageSelect);
  const std::string* entry = Game::Data::Layout(stageId);
  // An unknown id leaves the text empty, which skips the board and ends in the refusal window
  // below.
  std::string layout = entry ? *entry : std::string();
  std::optional<std::vector<Game::MissionNode*>> missions;
  if (puzzleManager && !layout.empty()) {
    // The callbacks outlive this call, so they hold a Ref and test it instead of keeping a bare
    // this.
    engine::Ref<Manager> self = this;
    missions = co_await puzzleManager->Initialize(
        stageId, layout,
        [self](int id) {
          if (self) self->StageClear(id);
        },
        [self](bool canShuffle, int price) {
          if (self) self->Continue(canShuffle, price);
        },
        true);
  }
  co_await SceneTransition::FadeOut();
  if (!missions) {
    // A layout that does not parse, or that no play can clear, has no board to play.
    if (refusalText)
      refusalText->SetText(
          engine::Format("ステージ{0}は遊べません\n（読み込めないか、クリアできる配牌が作れません）",
                         {std::int64_t{stageId}}));
    if (refusalWindow) refusalWindow->Open();
  }
}

void Manager::StageClear(int /*id*/) {
  if (resultPanel && puzzleManager) resultPanel->Open(true, puzzleManager->HistoryData());
}

void Manager::Continue(bool canShuffle, int /*continuePrice*/) {
  if (!continuePanel || !puzzleManager) return;
  engine::Ref<Game::PuzzleManager> board = puzzleManager;
  engine::Ref<Manager> self = this;
  continuePanel->Open(
      canShuffle,
      [board]() -> engine::Task<bool> {
        if (!board) return engine::Task<bool>();
        return board->ClickShuffle(true);
      },
      [self] {
        if (self && self->resultPanel && self->puzzleManager)
          self->resultPanel->Open(false, self->puzzleManager->HistoryData());
      });
}

}  // namespace Orbelle::Tool::TestPlay
