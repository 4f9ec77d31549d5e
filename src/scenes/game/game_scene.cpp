// The "Game" scene: the goal bar with the level and the pause button, the board between the goal
// bar and the item bar, the tutorial layer, and every window a play can open.
#include "analytics/web_analytics_log_screen.h"
#include "engine/controls/button.h"
#include "engine/core/format.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/text/text.h"
#include "game/clear_dialog.h"
#include "game/continue_dialog.h"
#include "game/failed_dialog.h"
#include "game/game_manager.h"
#include "game/pause_dialog.h"
#include "game/start_effect_dialog.h"
#include "game/tutorial_dialog.h"
#include "game/tutorial_manager.h"
#include "puzzle/board/puzzle_manager.h"
#include "scenes/board/board.h"
#include "scenes/game/game_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_screens.h"
#include "shop/lives/life_dialog.h"
#include "shop/sections/shop_manager.h"

namespace scenes::game {
namespace {

using engine::Node;
using Orbelle::Game::PuzzleManager;
using Orbelle::Game::TutorialManager;
namespace theme = kit::theme;

// Shared by the label and the number under it, so that the two stay in one column.
constexpr float kLevelX = 70;

// The bar along the top: the level, the goals left, and the pause button.
Node& AddGoalBar(Node& screen, PuzzleManager& board) {
  Node& bar =
      kit::Place(screen.AddChild("goalBar"), {}, {720, scenes::board::kGoalBarHeight}, kit::kTop, kit::kTop);
  kit::Image(bar, "back", {.sprite = "panel_bar", .sliced = true, .raycast = true}).node().rect().Stretch();
  kit::Label(bar, "levelLabel",
             {.key = "game_level",
              .at = {kLevelX, 24},
              .size = {120, 36},
              .anchor = kit::kLeft,
              .fontSize = theme::kSmall,
              .weight = engine::Text::Weight::Bold,
              .color = theme::kBrownSoft});
  // The stage number is read once, while the scene is built. The stage must be chosen before that,
  // and a later change to stageId doesn't reach this text.
  kit::Label(bar, "levelText",
             {.text = engine::Format("{0}", {GameManager::stageId}),
              .at = {kLevelX, -14},
              .size = {120, 56},
              .anchor = kit::kLeft,
              .fontSize = theme::kTitle,
              .weight = engine::Text::Weight::ExtraBold});
  scenes::board::AddGoalCounters(bar, board, {0, -4});
  return bar;
}

// The board gets three functions and not the shop itself, so it needs no knowledge of ShopManager.
// They capture a plain pointer by value, which stays good after this function returns but only as
// long as the shop lives.
void WireShop(PuzzleManager& board, ShopManager& shop) {
  ShopManager* s = &shop;
  board.shopOpen = [s] { s->Open(ShopCategory::Coin, true); };
  board.shopIsOpen = [s] { return s->IsOpen(); };
  board.shopSetCloseEvent = [s](std::function<void()> action) { s->SetCloseEvent(std::move(action)); };
}

// The handlers call static functions and capture nothing, so they don't depend on the lifetime of
// the tutorial built in BuildGame.
void WireTutorial(PuzzleManager& board) {
  board.onPairingTile.Add([] { TutorialManager::PairingTile(); });
  board.onUseBomb.Add([] { TutorialManager::UseBomb(); });
  board.onUseShuffle.Add([] { TutorialManager::UseShuffle(); });
  board.onUseReleaseBarrier.Add([] { TutorialManager::UseReleaseBarrier(); });
  board.onUseBreakBlock.Add([] { TutorialManager::UseBreakBlock(); });
  board.onFinishItem.Add([] { TutorialManager::FinishItem(); });
}

}  // namespace

void BuildGame(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  shell.canvas.Add<Orbelle::Analytics::WebAnalyticsLogScreen>();
  Node& screen = shell.safe;
  Node& popups = shell.popups;

  // Comes first because the goal bar, item bar, shields and tutorial wiring all take the board.
  PuzzleManager& board = scenes::board::AddBoard(screen);
  Node& goalBar = AddGoalBar(screen, board);
  scenes::board::AddItemBar(screen, board);
  // Added after the two bars, so that its dimming filter lies over them as well as the board.
  TutorialManager& tutorial = AddTutorial(screen, popups);
  scenes::board::AddShields(screen, board);
  WireTutorial(board);

  auto& game = scene.root().AddChild("GameManager").Add<GameManager>();
  // GameManager finds the board and its windows only through these pointers. A new window has to
  // be both built here and stored in its field.
  game.puzzleManager = &board;
  game.tutorialManager = &tutorial;
  game.startEffectDialog = &AddStartEffect(popups);
  game.clearDialog = &AddClearDialog(popups);
  game.continueDialog = &AddContinueDialog(popups);
  game.failedDialog = &AddFailedDialog(popups);
  game.pauseDialog = &AddPauseDialog(popups);
  game.tutorialDialog = &AddHelpPages(popups);

  // Made here and not in AddGoalBar because the handler needs the pause dialog, which doesn't
  // exist when the bar is built.
  kit::Button(goalBar, "pauseButton",
              {.style = kit::ButtonStyle::RoundPink,
               .icon = "icon_pause",
               .at = {-70, 0},
               .size = {96, 96},
               .anchor = kit::kRight})
      .onClick.Add(*game.pauseDialog, &PauseDialog::Open);

  // One set of purchase dialogs serves both the shop and the life window, so it is built before
  // either.
  PurchaseDialogs purchases = AddPurchaseDialogs(popups);
  ShopManager& shop = AddShop(popups, purchases, ShopForm::Game);
  WireShop(board, shop);
  LifeDialog& lives = AddLifeDialog(popups, purchases, &shop, nullptr);
  LifeDialog* life = &lives;
  // The failed window was built before the life window, so the link can only be made now. The
  // pointer is captured by value, since the locals of this function are gone when the player taps.
  game.failedDialog->openLifeDialog = [life] { life->Open(); };
}

}  // namespace scenes::game
