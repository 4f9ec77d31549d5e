// The developer panels of the player scenes: none of them without --debug; the stage picker's list
// of every stage; the ad panel's rows and a forced show of either kind of ad on the real players.
#include <thread>

#include "ads/ad_interstitial.h"
#include "ads/ad_manager.h"
#include "ads/ad_video.h"
#include "ads/network_clients.h"
#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "frame/loading_effect.h"
#include "frame/scene_transition.h"
#include "platform/ad_network.h"
#include "platform/http.h"
#include "scenes/ad_screens.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/debug_panels.h"
#include "startup/main_manager.h"
#include "tool_fixture.h"
#include "tools/debug/debug_ad_node.h"
#include "tools/debug/debug_ad_panel.h"
#include "tools/debug/debug_puzzle_node.h"
#include "tools/debug/debug_puzzle_panel.h"
#include "ui/widgets/recycle_grid_layout.h"

namespace {

using namespace tooltest;
using Orbelle::Tool::DebugAdNode;
using Orbelle::Tool::DebugAdPanel;
using Orbelle::Tool::DebugPuzzleNode;
using Orbelle::Tool::DebugPuzzlePanel;
using Trevik::Ad::Mpo::AdInfoMpo;

// Spot 1 feeds the interstitial rows of the ad panel and spot 2 the video rows; type is the index
// of a client in that player's list.
AdInfoMpo Entry(int spot, int type, int percent) {
  AdInfoMpo info;
  info.spot = spot;
  info.type = type;
  info.percent = percent;
  return info;
}

// Each test calls Build first, which sets the global settings and ad manager and then loads a
// "Player" scene made from them. The scene's callback writes into this fixture through `this`, so
// it must not be called once the fixture is gone.
class DebugPanelsTest : public ToolTest {
 protected:
  // A player screen with the panels, the two ad players and what the ad network shows.
  void Build(bool debug, std::vector<AdInfoMpo> table = {Entry(1, 0, 40), Entry(2, 0, 100)}) {
    MainManager::SetSettings({.debug = debug});
    MainManager::SetAd(std::make_unique<Trevik::Ad::AdManager>("http://127.0.0.1:9", std::move(table), ""));
    platform::ads::Behaviour fast;
    // Short times keep an ad well within the wait of RealFramesUntil, which can be as brief as
    // three seconds.
    fast.loadSeconds = 0.05;
    fast.videoSeconds = 1;
    platform::ads::SetBehaviour(fast);
    engine::scenes::Register("Player", [this](engine::Scene& scene) {
      kit::Shell shell = kit::MakeShell(scene);
      engine::Node& players = scene.root().AddChild("players");
      auto& interstitial = players.Add<AdInterstitial>();
      // One client only, at index 0: a table entry of type 0 finds it, and one of type 2 has no
      // client.
      interstitial.androidClients = {std::make_shared<Trevik::Ad::NetworkInterstitial>(
          "interstitial", Trevik::Ad::AdUnit{.android = "test-interstitial"}, false)};
      interstitial.adManager = [] { return MainManager::Ad(); };
      auto& video = players.Add<AdVideo>();
      video.androidClients = {std::make_shared<Trevik::Ad::NetworkVideo>(
          "video", Trevik::Ad::AdUnit{.android = "test-video"}, false)};
      video.adManager = [] { return MainManager::Ad(); };
      scenes::AddAdScreens(scene.root());
      // The callback only records the stage id, so no puzzle opens and a test can check exactly
      // what the picker asked for.
      scenes::tools::AddDebugPanels(shell, shell.safe, [this](int id) { started.push_back(id); });
      developerButton =
          scenes::tools::AddDebugButton(shell.safe, "storyDebugButton", "DEV 物語", {0, 0}, kit::kCentre);
    });
    engine::scenes::LoadNow("Player");
    Frames(1);
    // The fade is started without being awaited; the frames after it give it time to play before a
    // test presses anything.
    engine::Detach(SceneTransition::FadeOut());
    Frames(40);
  }
  // Polls HTTP, runs a frame and sleeps a millisecond, up to 3000 times, for work that needs real
  // time to pass and not just frames. The condition is asked once more at the end, so success on
  // the last turn counts; it must therefore have no side effects and stay true once met.
  static bool RealFramesUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 3000 && !done(); ++i) {
      platform::http::Poll();
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Hidden rows are left out because the panel keeps those of an earlier, longer list.
  static std::vector<std::string> RowTexts(const DebugAdPanel& panel) {
    std::vector<std::string> texts;
    for (DebugAdNode* row : panel.nodeList)
      if (row->node().ActiveSelf()) texts.push_back(row->nameText->GetText());
    return texts;
  }

  std::vector<int> started;
  // Stays null when Build runs without debug.
  engine::Button* developerButton = nullptr;
};

TEST_F(DebugPanelsTest, WithoutDebugNoneOfThemExists) {
  Build(false);
  SavePicture("tools-player-plain");
  EXPECT_EQ(Find("debugPuzzleButton"), nullptr);
  EXPECT_EQ(Find("debugAdButton"), nullptr);
  EXPECT_EQ(Find("debugPuzzlePanel"), nullptr);
  EXPECT_EQ(developerButton, nullptr);
  // The console is built in a scene of its own, under the settings that Build(false) left in
  // place.
  engine::scenes::Register("Console", [](engine::Scene& scene) { scenes::tools::AddSaveDataConsole(scene); });
  Open("Console");
  EXPECT_EQ(Find("SaveDataConsole"), nullptr);
}

TEST_F(DebugPanelsTest, ThePickerListsEveryStageAndStartsOneAsADeveloperPlay) {
  if (MstData::GetLastStage().Id == 0) GTEST_SKIP() << "built without the stage layouts";
  Build(true);
  ASSERT_NE(developerButton, nullptr);
  // Known values, compared again at the end: picking a stage here must neither spend a life nor
  // move the player's progress.
  UserData::SetLife(2);
  UserData::SetPuzzleProgress(7);
  Tap("debugPuzzleButton");
  auto& panel = Get<DebugPuzzlePanel>("debugPuzzlePanel");
  Settle(*panel.listDialog);
  ASSERT_TRUE(panel.listDialog->IsOpened());
  EXPECT_EQ(panel.stageIdList.front(), 1);
  EXPECT_EQ(panel.stageIdList.back(), MstData::GetLastStage().Id);
  auto shown = [&] {
    std::vector<int> ids;
    for (Node* node : panel.recycleGrid->itemList())
      if (node->ActiveSelf()) ids.push_back(node->Get<DebugPuzzleNode>()->stageId);
    return ids;
  };
  std::vector<int> first = shown();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), 1);
  // To the end and back: the same rows, the last one at the last stage, none beyond it.
  Node* content = panel.recycleGrid->rect().node().parent() ? &panel.recycleGrid->node() : nullptr;
  ASSERT_NE(content, nullptr);
  // Moving the content directly reaches the end in one step; the two frames let the grid hand its
  // rows to other stages.
  content->rect().SetAnchoredPosition({0, 100000});
  Frames(2);
  std::vector<int> last = shown();
  EXPECT_EQ(last.back(), MstData::GetLastStage().Id);
  // The row is looked up now but pressed only after a trip to the top and back, so the press also
  // checks that the same node holds the last stage again.
  Node* end = nullptr;
  for (Node* node : panel.recycleGrid->itemList())
    if (node->ActiveSelf() && node->Get<DebugPuzzleNode>()->stageId == MstData::GetLastStage().Id) end = node;
  ASSERT_NE(end, nullptr);
  content->rect().SetAnchoredPosition({0, 0});
  Frames(2);
  EXPECT_EQ(shown(), first);
  content->rect().SetAnchoredPosition({0, 100000});
  Frames(2);
  Press(Centre(*end));
  EXPECT_EQ(started, std::vector<int>{MstData::GetLastStage().Id});
  EXPECT_EQ(UserData::Life(), 2);
  EXPECT_EQ(UserData::PuzzleProgress(), 7);
}

// A row pressed and dragged off the view is moved to the other end while its press look plays, and
// stays where the list put it when the press ends.
TEST_F(DebugPanelsTest, ADraggedPickerLeavesEveryRowInItsPlace) {
  if (MstData::GetLastStage().Id == 0) GTEST_SKIP() << "built without the stage layouts";
  Build(true);
  Tap("debugPuzzleButton");
  auto& panel = Get<DebugPuzzlePanel>("debugPuzzlePanel");
  Settle(*panel.listDialog);
  RecycleGridLayout& grid = *panel.recycleGrid;
  Node* second = nullptr;
  for (Node* node : grid.itemList())
    if (node->Get<DebugPuzzleNode>()->stageId == 2) second = node;
  ASSERT_NE(second, nullptr);
  Vec2 from = Centre(*second);
  Drag(from, from + Vec2{0, -600}, 30);
  Settle();
  int moved = 0;
  for (Node* node : grid.itemList()) {
    if (!node->ActiveSelf()) continue;
    int id = node->Get<DebugPuzzleNode>()->stageId;
    // Counts rows that must have been reused. With 20 rows, for example, an id counts from 23 up,
    // which 20 rows running from stage 1 cannot hold. Without this count the position check would
    // also pass if the drag had moved nothing.
    moved += id > 2 + static_cast<int>(grid.itemList().size());
    // Grid positions count from 0 and stages from 1, so stage 1 belongs at position 0.
    EXPECT_EQ(node->rect().AnchoredPosition(), grid.GetAnchoredPosition(id - 1)) << "stage " << id;
  }
  EXPECT_GT(moved, 0) << "the drag moved rows to the other end";
}

// Row i stands for type i, whatever the table's order. Types 2 and 0 with a single client give
// three rows: type 0 with its client, a row of nulls for the unnamed type 1, and type 2 without a
// client.
TEST_F(DebugPanelsTest, TheAdPanelListsARowPerTypeAndReusesItsRows) {
  // The interstitial spot names types 0 and 2; the player holds one client.
  Build(true, {Entry(1, 2, 30), Entry(1, 0, 40), Entry(2, 0, 100)});
  SavePicture("tools-player-debug");
  Tap("debugAdButton");
  auto& panel = Get<DebugAdPanel>("debugAdMenu");
  Settle(*panel.menuDialog);
  SavePicture("tools-debug-ad-menu");
  Tap("interstitialButton");
  Settle(*panel.clientDialog);
  SavePicture("tools-debug-ad-clients");
  EXPECT_EQ(panel.clientTypeText->GetText(), "インタースティシャル");
  EXPECT_EQ(RowTexts(panel), (std::vector<std::string>{"type : 0, percent : 40\nClient : NetworkInterstitial",
                                                       "type : null, percent : null\nClient : null",
                                                       "type : 2, percent : 30\nClient : null"}));
  // Rows without a client do nothing.
  for (std::size_t i : {1u, 2u}) {
    Press(Centre(panel.nodeList[i]->node()));
    EXPECT_FALSE(LoadingEffect::IsLoading());
  }
  // Both dialogs have a closeButton, so it is looked up inside the one meant. The menu stays open
  // beneath, ready for the tap on videoButton.
  Press(Centre(*panel.clientDialog->node().FindDeep("closeButton")));
  Settle(*panel.clientDialog);
  Tap("videoButton");
  Settle(*panel.clientDialog);
  EXPECT_EQ(panel.clientTypeText->GetText(), "リワード動画");
  EXPECT_EQ(RowTexts(panel), std::vector<std::string>{"type : 0, percent : 100\nClient : NetworkVideo"});
  // The video list needs one row, yet the three made for the interstitials remain: two are hidden,
  // not destroyed.
  EXPECT_EQ(panel.nodeList.size(), 3u);
}

// Both kinds go through the same panel in turn, so each pass has to close whatever it opened
// before the next can start from debugAdButton.
TEST_F(DebugPanelsTest, TheAdPanelShowsBothKindsOfAdUnderTheBusyOverlay) {
  Build(true);
  auto& panel = Get<DebugAdPanel>("debugAdMenu");
  auto adScreen = [](const char* name) { return Find("adScreens")->Find(name); };
  for (const char* kind : {"interstitialButton", "videoButton"}) {
    Tap("debugAdButton");
    Settle(*panel.menuDialog);
    Tap(kind);
    Settle(*panel.clientDialog);
    Press(Centre(panel.nodeList[0]->node()));
    EXPECT_TRUE(LoadingEffect::IsLoading());
    // The std::string makes this compare the characters; two const char* would compare addresses.
    const char* screen = kind == std::string("videoButton") ? "video" : "interstitial";
    // The overlay is up as soon as the row is pressed, but the ad's screen comes only after
    // loading, hence the wait in real time.
    ASSERT_TRUE(RealFramesUntil([&] { return adScreen(screen)->ActiveSelf(); })) << kind;
    Frames(30);
    SavePicture(std::string("tools-debug-ad-") + screen);
    // Calls the click handler itself, with no pointer press, so the button's place on the screen
    // doesn't matter.
    adScreen(screen)->FindDeep("closeButton")->Get<engine::Button>()->onClick.Invoke();
    // The overlay lasts as long as the ad and goes only after the close has been handled, by which
    // time the ad's screen must be hidden too.
    ASSERT_TRUE(RealFramesUntil([] { return !LoadingEffect::IsLoading(); })) << kind;
    EXPECT_FALSE(adScreen(screen)->ActiveSelf());
    Frames(30);  // the busy overlay fades
    // Closed in the reverse of the order they opened, the client list before the menu, each
    // settled before the next press.
    Press(Centre(*panel.clientDialog->node().FindDeep("closeButton")));
    Settle(*panel.clientDialog);
    Press(Centre(*panel.menuDialog->node().FindDeep("closeButton")));
    Settle(*panel.menuDialog);
  }
}

}  // namespace
