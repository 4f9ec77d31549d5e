// The stage tools end to end in the game as it starts: a two-layer stage drawn with the mirror and
// saved, found in the list after a restart, tested, test-played to its result and edited again.
#include "app/driver.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/draw/image.h"
#include "puzzle/board/puzzle_manager.h"
#include "puzzle/views/tile.h"
#include "support/board_play.h"
#include "tool_fixture.h"
#include "tools/builder/manager.h"
#include "tools/stage_select/manager.h"
#include "tools/stage_select/ready_panel.h"
#include "tools/stage_select/stage_node.h"
#include "tools/test_play/manager.h"
#include "tools/test_play/result_panel.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace {

using namespace tooltest;

// Runs the stage tools through a Driver that starts the game, steps its frames and takes pointer
// commands as text. The helpers look up a node in the live scene, check that a pointer reaches it
// and then send the tap, so a covered button fails the test. Two drivers run one after the other
// on the same data folder, and what the first one saves there is what the second one starts from.
// Waits are counted in frames, and a scene change is awaited with In before the nodes of the new
// scene are looked up.
class ToolsFlow : public ToolTest {
 protected:
  static app::Options Options() {
    app::Options options;
    // Both runs get this same folder, which is how the second finds the stage that the first
    // saved.
    options.dataDir = testenv::DataDir() + "/player";
    options.assetsDir = testenv::AssetsDir();
    options.scene = scenes::tools::kStageSelectScene;
    options.offline = true;
    return options;
  }
  // A tap where a finger would find the node.
  static void TapAt(app::Driver& driver, Node& node) {
    Vec2 at = Centre(node);
    EXPECT_TRUE(engine::input::Reaches(at, node)) << node.Path() << " is covered";

    auto answer = driver.Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
    EXPECT_FALSE(answer.contains("failed")) << answer.dump();
  }
  static void TapNamed(app::Driver& driver, std::string_view name) {
    Node* node = Find(name);
    // A failed ASSERT returns from this helper alone; the test that called it goes on.
    ASSERT_NE(node, nullptr) << name << " in " << engine::scenes::ActiveName();
    TapAt(driver, *node);
  }
  static bool Until(app::Driver& driver, const std::function<bool()>& done, int frames = 1200) {
    // The condition is read before a frame is run, so one that already holds costs no frame. It is
    // read once more on return, so a change made by the last frame still counts.
    for (int i = 0; i < frames && !done(); ++i) driver.Step(1);
    return done();
  }
  static bool In(app::Driver& driver, const std::string& scene) {
    bool arrived = Until(driver, [&] { return engine::scenes::ActiveName() == scene; });
    // These frames run after the name has changed, or after the wait has run out, so that callers
    // do not tap in the first frame of a new scene.
    driver.Step(45);
    return arrived;
  }
  // The list's button of a stage.
  static Node& StageButton(Orbelle::Tool::StageSelect::Manager& list, int id) {
    for (Node* node : list.recycleGridLayout->itemList())
      if (node->ActiveSelf() && node->Get<Orbelle::Tool::StageSelect::StageNode>()->stageId() == id)
        return *node;
    ADD_FAILURE() << "no button of stage " << id;
    // A reference has to be returned even after the failure, so the item list must not be empty.
    return *list.recycleGridLayout->itemList().front();
  }
  // The grid whose piece would have its top-left half-cell at (x, y).
  static void Place(app::Driver& driver, int x, int y) {
    // A half-cell is 45 units, and the point (8, 9) lies on the content's origin. (0, 0) gives
    // (-360, 405) and (4, 0) gives (-180, 405); y is turned round because rows count downwards.
    Vec2 at = ScreenPoint(*Find("gridContent"),
                          {45.0f * static_cast<float>(x - 8), 45.0f * static_cast<float>(9 - y)});
    driver.Do("move " + std::to_string(at.x) + " " + std::to_string(at.y));
    driver.Do("tap " + std::to_string(at.x) + " " + std::to_string(at.y));
  }
};

TEST_F(ToolsFlow, DrawSaveRestartTestPlayAndEditAgain) {
  std::string drawn;
  {
    // The driver lives as long as this block, so the first run has ended before the second driver
    // is made.
    app::Driver driver(Options());
    ASSERT_TRUE(driver.Started()) << driver.StartError();
    ASSERT_TRUE(In(driver, scenes::tools::kStageSelectScene));
    EXPECT_TRUE(Get<Orbelle::Tool::StageSelect::Manager>("SafeArea").stageIdList.empty());
    TapNamed(driver, "toolButton");
    ASSERT_TRUE(In(driver, scenes::tools::kBuilderScene));
    auto& editor = Get<Orbelle::Tool::Builder::Manager>("SafeArea");
    TapNamed(driver, "symmetricalPlacementToggle");
    // With the mirror on, two taps draw four pieces: x = 0 is repeated at 16 and x = 4 at 12, that
    // is at 16 - x.
    Place(driver, 0, 0);
    Place(driver, 4, 0);
    TapNamed(driver, "upButton");
    Place(driver, 0, 0);
    Place(driver, 4, 0);
    EXPECT_EQ(TextOf("hierarchyNumText"), "2/2");
    TapNamed(driver, "saveButton");
    ASSERT_TRUE(Until(driver, [&] {
      return editor.completeWindow->IsOpened() && !editor.completeWindow->IsAnimated();
    })) << editor.checkText->GetText();
    drawn = Orbelle::Game::Data::StageDataList().at(0);
    TapAt(driver, *editor.completeWindow->node().FindDeep("okButton"));
    driver.Step(30);
    TapNamed(driver, "backButton");
    ASSERT_TRUE(In(driver, scenes::tools::kStageSelectScene));
  }
  // The pieces are saved layer by layer and from left to right, not in the order of the taps: 0,
  // 4, 12, 16 on the lower layer, then the same four on the upper one.
  EXPECT_EQ(drawn, Layout(Row(1, 0, 0) + Row(1, 4, 0) + Row(1, 12, 0) + Row(1, 16, 0) + Row(1, 0, 0, 1) +
                              Row(1, 4, 0, 1) + Row(1, 12, 0, 1) + Row(1, 16, 0, 1),
                          2));

  app::Driver driver(Options());
  ASSERT_TRUE(In(driver, scenes::tools::kStageSelectScene));

  auto& list = Get<Orbelle::Tool::StageSelect::Manager>("SafeArea");
  ASSERT_EQ(list.stageIdList, std::vector<int>{1});
  TapAt(driver, StageButton(list, 1));
  auto& panel = *list.readyPanel;
  ASSERT_TRUE(Until(driver, [&] { return panel.infoWindow->IsOpened() && !panel.infoWindow->IsAnimated(); }));

  // The random-play tester on it.
  TapNamed(driver, "autoTestButton");
  ASSERT_TRUE(Until(driver, [&] { return !panel.autoReadyWindow->IsAnimated(); }));
  TapAt(driver, panel.autoTestCountInputField->node());
  // With the whole text selected, the typed 20 replaces the count in the field instead of joining
  // it.
  engine::input::KeyPress(engine::Key::SelectAll);
  driver.Do("type 20");
  TapAt(driver, *panel.autoReadyWindow->node().FindDeep("startTestButton"));
  ASSERT_TRUE(Until(driver, [&] { return panel.testCloseButton->Interactable(); }));
  const std::string& counts = panel.testInfoText->GetText();
  EXPECT_EQ(counts.substr(0, counts.find('\n')), "プレイ回数 : 20");
  ASSERT_TRUE(Until(driver, [&] { return !panel.autoTestWindow->IsAnimated(); }));
  TapAt(driver, panel.testCloseButton->node());
  driver.Step(30);

  // Played to its result, pair by pair as a player would.
  TapNamed(driver, "startButton");
  ASSERT_TRUE(In(driver, scenes::tools::kTestPlayScene));
  auto& play = Get<Orbelle::Tool::TestPlay::Manager>("SafeArea");
  auto& board = *play.puzzleManager;
  // Both loops are bounded, so a board that never reaches its result fails the test instead of
  // hanging it.
  for (int guard = 0; guard < 20 && !play.resultPanel->resultDialog->IsOpened(); ++guard) {
    Until(driver, [&] { return !board.Busy(); });
    for (int taps = 0; taps < 100; ++taps) {
      // The free pair is looked for again after each removal, because taking two tiles away can
      // free others.
      auto pair = testenv::FreePair(*board.Stage());
      if (!pair) break;
      TapAt(driver, board.TileOf(*pair->first)->tileImage->node());
      TapAt(driver, board.TileOf(*pair->second)->tileImage->node());
      Until(driver, [&] { return !board.Busy(); });
    }
    driver.Step(30);
  }
  ASSERT_TRUE(Until(driver, [&] { return play.resultPanel->resultDialog->IsOpened(); }));
  EXPECT_EQ(play.resultPanel->titleText->GetText(), "ステージ1 : クリア");
  driver.Step(40);
  TapNamed(driver, "returnButton");
  ASSERT_TRUE(In(driver, scenes::tools::kStageSelectScene));

  // Edited again: the editor holds the saved layers.
  auto& again = Get<Orbelle::Tool::StageSelect::Manager>("SafeArea");
  // The list scene was loaded again, so its manager and buttons are looked up afresh; those found
  // before the test play belong to the earlier scene.
  TapAt(driver, StageButton(again, 1));
  ASSERT_TRUE(Until(driver, [&] { return !again.readyPanel->infoWindow->IsAnimated(); }));
  TapNamed(driver, "editButton");
  ASSERT_TRUE(In(driver, scenes::tools::kBuilderScene));
  EXPECT_EQ(TextOf("stageIdText"), "ステージ1:編集");
  // The editor opens on the first layer, although both are loaded.
  EXPECT_EQ(TextOf("hierarchyNumText"), "1/2");
  auto& editor = Get<Orbelle::Tool::Builder::Manager>("SafeArea");
  // The mirrored piece of the upper layer: its top-left half-cell holds the tile itself, and the
  // diagonal one at (17, 1) is marked as taken by it.
  EXPECT_EQ(editor.squareDataList[1].At(16, 0).squareCategory, Orbelle::Game::SquareCategory::Tile);
  EXPECT_EQ(editor.squareDataList[1].At(17, 1).squareCategory, Orbelle::Game::SquareCategory::Use);
}

}  // namespace
