// The stage list under the pointer: one button per layout of the file, the batch mode's selection,
// the ready panel's goals and layered preview, and both random-play test windows.
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/draw/image.h"
#include "tool_fixture.h"
#include "tools/stage_select/manager.h"
#include "tools/stage_select/multi_think_panel.h"
#include "tools/stage_select/ready_panel.h"
#include "tools/stage_select/stage_node.h"
#include "tools/stage_select/think_node.h"
#include "tools/stage_select/tile_hierarchy.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace {

using namespace tooltest;
namespace StageSelect = Orbelle::Tool::StageSelect;

// Writes a stage file, opens the stage list on it and presses the buttons as a user would. In the
// normal mode a stage button leads to the ready panel, with its goals, preview and single test; in
// the batch mode it adds the stage to a selection that the multi-think panel runs together. The
// helpers look the list up in the current scene on each call, so they keep working after the scene
// is opened again. OpenList comes first in each test, and windows are left to settle before they
// are used further.
class StageSelectTest : public ToolTest {
 protected:
  StageSelect::Manager& OpenList(const std::string& file) {
    // The file is written before the scene opens, because the list is built from it then.
    EXPECT_TRUE(platform::files::WriteTextAtomic(StageFile(), file));
    Open(scenes::tools::kStageSelectScene);
    return List();
  }
  static StageSelect::Manager& List() { return Get<StageSelect::Manager>("SafeArea"); }
  // The stage buttons shown, by their labels, in list order.
  static std::vector<int> Shown() {
    std::vector<int> ids;
    for (Node* node : List().recycleGridLayout->itemList())
      if (node->ActiveSelf())
        ids.push_back(std::stoi(node->Get<StageSelect::StageNode>()->stageText->GetText()));
    return ids;
  }
  static Node& StageButton(int id) {
    for (Node* node : List().recycleGridLayout->itemList())
      if (node->ActiveSelf() && node->Get<StageSelect::StageNode>()->stageId() == id) return *node;
    ADD_FAILURE() << "no button for stage " << id;
    return *List().recycleGridLayout->itemList().front();
  }
  static void TapStage(int id) {
    Press(Centre(StageButton(id)));
    Settle();
  }
  static void Type(engine::InputField& field, const std::string& text) {
    Press(Centre(field.node()));
    engine::input::KeyPress(engine::Key::SelectAll);
    engine::input::Text(text);
    Frames(1);
    // Checked at once, so that a field that refuses the text fails here and not later in a test
    // run with another count.
    ASSERT_EQ(field.GetText(), text);
  }
  static std::string FirstLine(const std::string& text) { return text.substr(0, text.find('\n')); }
  // The start button of a count window.
  static void StartTest(Dialog& window) { Press(Centre(*window.node().FindDeep("startTestButton"))); }
  static std::string Lines(int n) {
    std::string file;
    // The rows start at y = 0, 2, up to 16, and the tenth layout begins at 0 again. The blank line
    // after each layout must not become a stage.
    for (int i = 0; i < n; ++i) file += Layout(Row(4, 0, 2 * (i % 9))) + "\n\n";
    return file;
  }
};

TEST_F(StageSelectTest, EveryLayoutOfTheFileIsOneNumberedButton) {
  // The file begins with an empty line as well, and the first layout still gets number 1.
  OpenList("\r\n" + Lines(12));
  EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_FALSE(Find("emptyText")->ActiveSelf());
  engine::scenes::Shutdown();
  OpenList("");
  EXPECT_TRUE(Shown().empty());
  EXPECT_TRUE(Find("emptyText")->ActiveSelf());
}

TEST_F(StageSelectTest, TheBatchModeChoosesStagesInOrderAndForgetsThemWhenItIsLeft) {
  auto& list = OpenList(Lines(9));
  EXPECT_FALSE(Find("multiThinkButton")->ActiveInHierarchy());  // the normal mode has no batch
  Tap("changeModeButton");
  EXPECT_EQ(TextOf("modeText"), "まとめて思考");
  Tap("multiThinkButton");  // nothing chosen yet
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 0);
  // The second tap on 5 takes it out again: 5, then 5 and 2, then 2, then 2 and 7.
  for (int id : {5, 2, 5, 7}) TapStage(id);
  EXPECT_EQ(list.selectStages, (std::vector<int>{2, 7}));
  for (int id = 1; id <= 9; ++id)
    EXPECT_EQ(StageButton(id).Get<StageSelect::StageNode>()->selectObject->ActiveSelf(), id == 2 || id == 7)
        << id;
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 0);  // no ready panel in this mode

  Tap("changeModeButton");
  EXPECT_EQ(TextOf("modeText"), "ステージ選択");
  EXPECT_FALSE(Find("multiThinkButton")->ActiveSelf());
  EXPECT_FALSE(StageButton(2).Get<StageSelect::StageNode>()->selectObject->ActiveSelf());
  // The selection is read after coming back to the batch mode, so it must have been cleared and
  // not just hidden.
  Tap("changeModeButton");
  EXPECT_TRUE(list.selectStages.empty());
}

TEST_F(StageSelectTest, ABatchRunsItsStagesSideBySideAndClosesOnlyWhenAllAreDone) {
  auto& list = OpenList(Lines(9));
  StageSelect::MultiThinkPanel& panel = *list.multiThinkPanel;
  Tap("changeModeButton");
  // Chosen out of numeric order on purpose: the rows below must follow the order of the taps.
  for (int id : {4, 1, 6}) TapStage(id);
  Tap("multiThinkButton");
  Settle(*panel.autoReadyWindow);
  EXPECT_EQ(panel.autoTestCountInputField->GetText(), "100");
  Type(*panel.autoTestCountInputField, "-");
  StartTest(*panel.autoReadyWindow);
  EXPECT_FALSE(panel.autoTestDialog->IsOpened());  // not a number: nothing starts
  Type(*panel.autoTestCountInputField, "30");
  StartTest(*panel.autoReadyWindow);
  ASSERT_TRUE(panel.autoTestDialog->IsOpened());
  ASSERT_EQ(panel.nodes.size(), 3u);
  std::vector<std::string> rows;
  for (auto* row : panel.nodes) rows.push_back(row->stageIdText->GetText());
  EXPECT_EQ(rows, (std::vector<std::string>{"ステージ4", "ステージ1", "ステージ6"}));
  // The panel cannot be closed while tests are running, and the button comes back when the three
  // of them have finished.
  EXPECT_FALSE(panel.closeButton->Interactable());
  Frames(10);
  for (auto* row : panel.nodes) {
    EXPECT_NE(row->infoText->GetText().find("プレイ回数 : 1"), std::string::npos);  // 10..19: one a frame
    EXPECT_FALSE(row->completeText->node().ActiveSelf());
  }
  ASSERT_TRUE(FramesUntil([&] { return panel.closeButton->Interactable(); }));
  for (auto* row : panel.nodes) {
    // Just the first line holds the number of plays; the text goes on below it.
    EXPECT_EQ(FirstLine(row->infoText->GetText()), "プレイ回数 : 30");
    EXPECT_TRUE(row->completeText->node().ActiveSelf());
  }
  Press(Centre(panel.closeButton->node()));
  Settle(*panel.autoTestDialog);
  EXPECT_FALSE(panel.autoTestDialog->IsOpened());

  // A smaller batch reuses the first rows and hides the rest: 4 and 6 are chosen no more.
  for (int id : {4, 6}) TapStage(id);
  EXPECT_EQ(list.selectStages, std::vector<int>{1});
  Tap("multiThinkButton");
  Settle(*panel.autoReadyWindow);
  Type(*panel.autoTestCountInputField, "2");
  StartTest(*panel.autoReadyWindow);
  // The batch has one stage, yet the three row nodes stay: the first is filled again and the
  // others are hidden.
  ASSERT_EQ(panel.nodes.size(), 3u);
  EXPECT_TRUE(panel.nodes[0]->node().ActiveSelf());
  EXPECT_FALSE(panel.nodes[1]->node().ActiveSelf());
  EXPECT_EQ(panel.nodes[0]->stageIdText->GetText(), "ステージ1");
}

TEST_F(StageSelectTest, TheReadyPanelSaysTheGoalsAndStacksTheLayersDarkerBelow) {
  // The B piece and the two C pieces each bring a goal of their own kind, and the general goal of
  // clearing the tiles is then not listed.
  std::string goals = Layout(Row(4, 0, 0) + std::vector<Piece>{{'B', 0, 4}, {'C', 4, 4}, {'C', 8, 4}});
  std::string three = Layout(Row(4, 0, 0, 0) + Row(2, 1, 0, 1) + Row(1, 2, 0, 2), 3);
  std::string two = Layout(Row(4, 0, 0, 0) + Row(2, 1, 0, 1), 2);
  // The fourth entry cannot be parsed but still takes a place in the list, so its button exists
  // and can be pressed.
  auto& list = OpenList(goals + "\n" + three + "\n" + two + "\n" + "0A1,11\n");
  StageSelect::ReadyPanel& panel = *list.readyPanel;
  TapStage(1);
  ASSERT_TRUE(panel.infoWindow->IsOpened());
  EXPECT_EQ(panel.stageIdText->GetText(), "ステージ1");
  EXPECT_EQ(panel.conditionText->GetText(), "テディベアを全部解放する\nゴールド牌を全部消す\n");
  Tap("closeButton");
  Settle(*panel.infoWindow);

  TapStage(2);
  EXPECT_EQ(panel.conditionText->GetText(), "牌を全部消す\n");
  ASSERT_EQ(panel.tileHierarchies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    StageSelect::TileHierarchy& layer = *panel.tileHierarchies[static_cast<std::size_t>(i)];
    EXPECT_TRUE(layer.node().ActiveSelf());
    // Each layer is moved one unit left and one up from the layer below, so the stack looks
    // raised.
    EXPECT_EQ(layer.rect().LocalPosition(), Vec2(-static_cast<float>(i), static_cast<float>(i)));
    // The shade is counted from the top layer down: with three layers the bottom has 0.8, the
    // middle 0.9 and the top 1.
    EXPECT_FLOAT_EQ(layer.images[0]->GetColor().r, 1 - 0.1f * static_cast<float>(2 - i)) << i;
    EXPECT_EQ(layer.images[0]->GetSprite()->name, "tile_01");
  }
  // The first piece of the bottom layer: its top-left corner, half a cell a step.
  EXPECT_EQ(panel.tileHierarchies[0]->images[0]->rect().AnchoredPosition(), Vec2(-203.5f, 226.125f));
  // Images can be hidden as well, so the active ones are counted; the bottom row has four pieces.
  int shown = 0;
  for (auto* image : panel.tileHierarchies[0]->images) shown += image->node().ActiveSelf();
  EXPECT_EQ(shown, 4);
  Tap("closeButton");
  Settle(*panel.infoWindow);

  TapStage(3);
  EXPECT_TRUE(panel.tileHierarchies[1]->node().ActiveSelf());
  // Left from the three-layer stage before, this layer has to be hidden for a stage with two.
  EXPECT_FALSE(panel.tileHierarchies[2]->node().ActiveSelf());
  // The same bottom layer is lighter now, as there is just one layer above it: 1 - 0.1.
  EXPECT_FLOAT_EQ(panel.tileHierarchies[0]->images[0]->GetColor().r, 0.9f);
  Tap("closeButton");
  Settle(*panel.infoWindow);

  TapStage(4);  // does not parse
  EXPECT_FALSE(panel.infoWindow->IsOpened());
  // The refusal takes the place of the ready panel and names the stage that could not be read.
  EXPECT_TRUE(panel.refusalWindow->IsOpened());
  EXPECT_NE(panel.refusalText->GetText().find("ステージ4"), std::string::npos);
}

TEST_F(StageSelectTest, TheSingleTestShowsItsCountsAndLetsGoWhenItEnds) {
  auto& list = OpenList(Lines(2));
  StageSelect::ReadyPanel& panel = *list.readyPanel;
  TapStage(2);
  Tap("autoTestButton");
  Settle(*panel.autoReadyWindow);
  Type(*panel.autoTestCountInputField, "12");
  StartTest(*panel.autoReadyWindow);
  ASSERT_TRUE(panel.autoTestWindow->IsOpened());
  // As in the batch, the window holds its close button back until the last play is counted.
  EXPECT_FALSE(panel.testCloseButton->Interactable());
  ASSERT_TRUE(FramesUntil([&] { return panel.testCloseButton->Interactable(); }));
  EXPECT_EQ(FirstLine(panel.testInfoText->GetText()), "プレイ回数 : 12");
}

}  // namespace

// A button pressed and dragged off the view is moved to the other end by the grid while its press
// look still plays: when the press ends, the button must stay where the grid put it.
TEST_F(StageSelectTest, ADraggedListLeavesEveryButtonInItsPlace) {
  // Far more stages than fit the view, so the drag makes the grid use its nodes again for other
  // stages.
  auto& list = OpenList(Lines(500));
  RecycleGridLayout& grid = *list.recycleGridLayout;
  Vec2 from = Centre(StageButton(3));
  // The drag starts on a stage button, so that button is pressed when the grid begins to move.
  Drag(from, from + Vec2{0, -700}, 30);
  Settle();
  std::vector<int> shown = Shown();
  ASSERT_FALSE(shown.empty());
  // Stage 3 has left the view, so the pressed button has been through the move that this test is
  // about.
  EXPECT_GT(shown.front(), 3);
  for (Node* node : grid.itemList()) {
    if (!node->ActiveSelf()) continue;
    int id = node->Get<StageSelect::StageNode>()->stageId();
    // The ids start at 1 and the grid's places at 0, so stage 1 belongs at place 0.
    EXPECT_EQ(node->rect().AnchoredPosition(), grid.GetAnchoredPosition(id - 1)) << "stage " << id;
    // The press look must also have given the button its full size back.
    EXPECT_EQ(node->rect().LocalScale(), Vec2(1, 1)) << "stage " << id;
  }
}
