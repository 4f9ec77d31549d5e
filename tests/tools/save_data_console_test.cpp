// The save-data console: one console for the run, rows rebuilt from the store on every opening,
// values written back through the pointer, the notice, and the floating button's glide to an edge.
#include "tools/save_data/save_data_console.h"
#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/controls/input_field.h"
#include "engine/draw/screen.h"
#include "frame/scene_transition.h"
#include "platform/preference_store.h"
#include "scenes/kit/kit.h"
#include "scenes/tools/debug_panels.h"
#include "startup/main_manager.h"
#include "support/log_lines.h"
#include "tool_fixture.h"
#include "tools/save_data/safe_area_padding.h"
#include "tools/save_data/save_data_node.h"
#include "tools/save_data/save_data_open_button.h"
#include "tools/save_data/save_data_setting.h"

namespace {

using namespace tooltest;
namespace SaveData = Develop::Tools::SaveData;
using SaveData::DataType;
using SaveData::SaveDataConsole;

// Opens a scene that holds the save-data console and works it with presses and typed text, then
// compares the rows, the preference store and the game's own UserData. An edit goes from a row's
// input field through its update button to the store, and the notice reports the old and the new
// value. The helpers reach the console through its single instance, so a test has to open a scene
// with a console before using them. Rows exist once the console itself has been opened.
class SaveDataConsoleTest : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    MainManager::SetSettings({.debug = true});
    // This registers the builder without running it, so a test can still set saved values or the
    // screen before it opens the scene.
    engine::scenes::Register("First", [](engine::Scene& scene) {
      kit::MakeShell(scene).transition.node().SetActive(false);
      scenes::tools::AddSaveDataConsole(scene);
    });
  }
  static SaveDataConsole& Console() { return *SaveDataConsole::instance(); }
  static std::vector<SaveData::SaveDataNode*> Rows() {
    std::vector<SaveData::SaveDataNode*> rows;
    // The console keeps rows it does not need as hidden nodes, so the rows on show are the active
    // ones and not the whole of nodes.
    for (auto* row : Console().nodes)
      if (row->node().ActiveSelf()) rows.push_back(row);
    return rows;
  }
  static SaveData::SaveDataNode& Row(std::string_view name) {
    // Rows are found by the name shown to the user, not by their key in the store.
    for (auto* row : Rows())
      if (row->saveDataSetting->name == name) return *row;
    ADD_FAILURE() << "no row " << name;
    return *Console().nodes.front();
  }
  static void OpenConsole() {
    Press(Centre(Console().openButton->node()));
    ASSERT_TRUE(Console().listWindow->ActiveSelf());
  }
  static void Type(engine::InputField& field, const std::string& text) {
    Press(Centre(field.node()));
    // Without the selection the new text would be added to the value already in the field.
    engine::input::KeyPress(engine::Key::SelectAll);
    engine::input::Text(text);
    Frames(1);
  }
};

TEST_F(SaveDataConsoleTest, AValueChangedInTheConsoleIsStoredAndTheNoticeSaysWhat) {
  // Stored before the console opens, so the row has a known old value to show and to report.
  UserData::SetCoin(120);
  Open("First");
  SavePicture("tools-console-button");
  OpenConsole();
  SavePicture("tools-console-list");
  EXPECT_FALSE(Console().openButton->node().ActiveSelf());
  SaveData::SaveDataNode& coins = Row("コイン");
  EXPECT_EQ(coins.inputField->GetText(), "120");
  Type(*coins.inputField, "4500");
  Press(Centre(coins.updateButton->node()));
  EXPECT_EQ(platform::Prefs().GetInt(UserData::CoinKey), 4500);
  ASSERT_TRUE(Console().noticeWindow->ActiveSelf());
  EXPECT_EQ(Console().noticeText->GetText(), "更新しました\n\nコイン\n\n120 → 4500");
  SavePicture("tools-console-notice");
  EXPECT_TRUE(platform::Prefs().Save());
  Press(Centre(*Console().noticeWindow->FindDeep("okButton")));
  EXPECT_FALSE(Console().noticeWindow->ActiveSelf());

  // Not a number: 0 is stored and the notice shows the text as typed.
  Type(*coins.inputField, "-");
  Press(Centre(coins.updateButton->node()));
  EXPECT_EQ(platform::Prefs().GetInt(UserData::CoinKey), 0);
  // The old value is the 4500 stored by the first update. The new one is the typed text, although
  // the store now holds 0.
  EXPECT_EQ(Console().noticeText->GetText(), "更新しました\n\nコイン\n\n4500 → -");
  Press(Centre(*Console().noticeWindow->FindDeep("okButton")));

  // Unchanged, or read-only: nothing written, no notice.
  std::int64_t commits = platform::Prefs().Commits();
  Press(Centre(coins.updateButton->node()));
  EXPECT_FALSE(Console().noticeWindow->ActiveSelf());
  SaveData::SaveDataNode& publicId = Row("公開ID");
  EXPECT_FALSE(publicId.updateButton->node().ActiveSelf());
  EXPECT_TRUE(publicId.inputField->ReadOnly());
  EXPECT_EQ(publicId.inputFieldTransform->SizeDelta().x,
            SaveData::SaveDataNode::readOnlyTransformInfo.sizeDeltaX);
  EXPECT_EQ(coins.inputFieldTransform->AnchoredPosition().x,
            SaveData::SaveDataNode::writableTransformInfo.anchoredPositionX);
  // The update button of a read-only row is hidden and cannot be pressed, so the method is called
  // directly: it has to refuse by itself.
  publicId.ClickUpdate();
  EXPECT_FALSE(Console().noticeWindow->ActiveSelf());
  EXPECT_EQ(platform::Prefs().Commits(), commits);

  Press(Centre(*Console().listWindow->FindDeep("closeButton")));
  EXPECT_FALSE(Console().listWindow->ActiveSelf());
  EXPECT_TRUE(Console().openButton->node().ActiveSelf());
}

// The game counts lives from its own copy of their base time and counts the unlimited seconds down
// in memory: an edit reaches those copies, so that the next life count or save keeps it.
TEST_F(SaveDataConsoleTest, AnEditOfAValueTheGameHoldsInMemoryReachesTheGame) {
  UserData::SetLife(2);
  UserData::SetLifeDateTime(UtcTime::Now());
  Open("First");
  OpenConsole();
  // Tells whether the update raised a notice, and closes that notice so that it does not lie over
  // the next row to be pressed.
  auto update = [](SaveData::SaveDataNode& row, const std::string& text) {
    Type(*row.inputField, text);
    Press(Centre(row.updateButton->node()));
    bool noticed = Console().noticeWindow->ActiveSelf();
    if (noticed) Press(Centre(*Console().noticeWindow->FindDeep("okButton")));
    return noticed;
  };

  EXPECT_TRUE(update(Row("無制限ライフの残り秒"), "3600"));
  Frames(30);
  // Save writes the game's own copy of the seconds. Had the edit reached the store alone, this
  // would put the old value back over it.
  UserData::Save();
  // The seconds keep running during the 30 frames, hence the tolerance of 2.
  EXPECT_NEAR(UserData::UnlimitedLifeTimeLeft(), 3600, 2);
  EXPECT_TRUE(UserData::IsUnlimitedLife());

  SaveData::SaveDataNode& base = Row("ライフ回復の基準時刻 (UTC tick)");
  // Two whole recovery times back, and five seconds more so that the second is surely over. The 2
  // lives set above become 4.
  UtcTime earlier = UtcTime::Now().AddSeconds(-2 * UserData::LifeRecoveryTime - 5);
  EXPECT_TRUE(update(base, earlier.ToText()));
  EXPECT_EQ(UserData::GetLife(), 4);

  // A text that is no time is put back, unreported, and the game keeps its own.
  UtcTime held = UserData::LifeDateTime();
  EXPECT_FALSE(update(base, "soon"));
  EXPECT_EQ(base.inputField->GetText(), earlier.ToText());
  EXPECT_EQ(UserData::LifeDateTime().ticks, held.ticks);
  // The store must still hold a readable time, not the refused text.
  EXPECT_TRUE(UtcTime::Parse(platform::Prefs().GetString(UserData::LifeDateTimeKey)));
}

TEST_F(SaveDataConsoleTest, RowsAreReusedAndReadAgainOnEveryOpening) {
  Open("First");
  auto three = std::make_shared<SaveData::SaveDataSettingObject>();
  three->settings = {{"a", DataType::Int, "a", false, {}},
                     {"b", DataType::Float, "b", false, {}},
                     {"c", DataType::String, "c", true, {}}};
  // The console and the test share this object, so the entry removed further down is gone for the
  // console too.
  Console().settingObject = three;
  platform::Prefs().SetFloat("b", 2.5f);
  Console().Open();
  EXPECT_EQ(Rows().size(), 3u);
  EXPECT_EQ(Rows()[1]->inputField->GetText(), "2.5");
  Type(*Rows()[0]->inputField, "77");  // typed, not stored
  Console().Close();
  Console().Open();
  // The second opening adds no nodes: the three rows of the first are filled again.
  ASSERT_EQ(Console().nodes.size(), 3u);
  // The typed 77 was dropped, and a key that was never stored reads as 0.
  EXPECT_EQ(Rows()[0]->inputField->GetText(), "0");
  three->settings.pop_back();
  Console().Open();
  // With two settings left, the third row is hidden and kept for later.
  EXPECT_EQ(Console().nodes.size(), 3u);
  EXPECT_EQ(Rows().size(), 2u);

  testenv::LogLines log;
  // Opening without settings is reported in the log, and the window still appears.
  Console().settingObject = nullptr;
  Console().Close();
  Console().Open();
  EXPECT_TRUE(log.Mentions("SaveDataSettingObjectが無い"));
  EXPECT_TRUE(Console().listWindow->ActiveSelf());
}

TEST_F(SaveDataConsoleTest, OneConsoleLivesThroughSceneChanges) {
  Open("First");
  SaveDataConsole* first = SaveDataConsole::instance();
  ASSERT_NE(first, nullptr);
  // The second scene brings a console of its own, which must give way to the one already running.
  engine::scenes::Register("Second", [](engine::Scene& scene) { scenes::tools::AddSaveDataConsole(scene); });
  engine::scenes::Load("Second");
  Frames(3);
  EXPECT_EQ(SaveDataConsole::instance(), first);
  int consoles = 0;
  for (auto& child : engine::scenes::Persistent().children()) consoles += child->Name() == "SaveDataConsole";
  for (auto& child : engine::scenes::Active()->root().children())
    consoles += child->Name() == "SaveDataConsole" && !child->IsDestroying();
  EXPECT_EQ(consoles, 1);
  EXPECT_TRUE(engine::input::Reaches(Centre(first->openButton->node()), first->openButton->node()));
}

TEST_F(SaveDataConsoleTest, TheButtonGlidesToTheNearestEdgeInAQuarterOfASecond) {
  Open("First");
  SaveData::SaveDataOpenButton& button = *Console().openButton;
  struct Case {
    Vec2 parent, at, to;
  };
  // Ties: left and right go right, bottom and top go top, a side against top or bottom goes top or bottom.
  for (Case c : {Case{{720, 1280}, {0, 100}, {308, 100}}, Case{{1280, 720}, {0, 0}, {0, 308}},
                 Case{{720, 1280}, {-60, 340}, {-60, 588}}, Case{{720, 1280}, {-330, -700}, {-308, -588}}}) {
    Node& area = *button.node().parent();
    // With both anchors at the centre, the size delta is the area's whole size.
    area.rect().SetAnchors(kit::kCentre, kit::kCentre);
    area.rect().SetSizeDelta(c.parent);
    EXPECT_EQ(button.SnapTarget(c.at), c.to) << c.at.x << "," << c.at.y;
  }
  button.parentRect->node().rect().Stretch();
  Frames(1);
  Vec2 from = Centre(button.node());
  // x = 300 is left of the middle of a 720-wide screen, and the left edge is nearer than the top
  // or bottom.
  Drag(from, {300, 500}, 8);
  EXPECT_FALSE(Console().listWindow->ActiveSelf());  // a drag is no tap
  // At 60 frames a second a quarter of a second is 15 frames, so the glide is over after 16.
  Frames(16);
  Vec2 rest = button.rect->LocalPosition();
  EXPECT_FLOAT_EQ(rest.x, -360 + button.halfSize.x);
  Press(Centre(button.node()));
  EXPECT_TRUE(Console().listWindow->ActiveSelf());
}

TEST_F(SaveDataConsoleTest, TheConsoleKeepsInsideTheSafeArea) {
  engine::screen::SetSafeArea({0, 100, 720, 1080});
  Open("First");
  auto& padding = *Console().node().FindDeep("safeArea")->Get<SaveData::SafeAreaPadding>();
  // The area starts 100 above the bottom and is 1080 high, so its anchors run from 100 to 1180 of
  // the 1280.
  EXPECT_EQ(padding.panel->AnchorMin(), Vec2(0, 100.0f / 1280));
  EXPECT_EQ(padding.panel->AnchorMax(), Vec2(1, 1180.0f / 1280));
  // The area changes while the console is running, and one frame is enough for the padding to
  // follow.
  engine::screen::SetSafeArea({0, 0, 720, 1280});
  Frames(1);
  EXPECT_EQ(padding.panel->AnchorMin(), Vec2(0, 0));
}

}  // namespace
