// The stage editor under the pointer: previews, placing with and without the mirror, removing whole
// pieces, layers, and saving with every refusal and the file replaced in one step.
#include <filesystem>
#include <string>
#include <tuple>

#include "engine/controls/toggle.h"
#include "engine/draw/image.h"
#include "puzzle/stage_data.h"
#include "tool_fixture.h"
#include "tools/builder/grid.h"
#include "tools/builder/manager.h"

namespace {

using namespace tooltest;
using Orbelle::Game::SquareCategory;
using Orbelle::Tool::Builder::Grid;
using Orbelle::Tool::Builder::Manager;

constexpr int kTile = 0, kSuitcase = 3, kEraser = 8, kLargeBear = 9;

class BuilderTest : public ToolTest {
 protected:
  // The editor on a new stage after the given list, or on listed stage id.
  Manager& OpenEditor(const std::vector<std::string>& stages, int id = 0) {
    WriteStages(stages);
    Orbelle::Game::Data::Load();
    Manager::stageId = id ? id : Orbelle::Game::Data::Num() + 1;
    Manager::isUpdate = id != 0;
    Open(scenes::tools::kBuilderScene);
    return Editor();
  }
  static Manager& Editor() { return Get<Manager>("SafeArea"); }
  // The screen point over the grid whose piece would have its top-left half-cell at (x, y).
  static Vec2 At(int x, int y) {
    return ScreenPoint(*Find("gridContent"),
                       {45.0f * static_cast<float>(x - 8), 45.0f * static_cast<float>(9 - y)});
  }
  static void Choose(int button) { Tap("tileTypeButton" + std::to_string(button)); }
  static void Mirror(bool on) {
    auto& toggle = Get<engine::Toggle>("symmetricalPlacementToggle");
    if (toggle.IsOn() != on) Tap("symmetricalPlacementToggle");
    ASSERT_EQ(toggle.IsOn(), on);
  }
  static SquareCategory Cell(int x, int y, int z = -1) {
    Manager& m = Editor();
    return m.squareDataList[static_cast<std::size_t>(z < 0 ? m.hierarchyId : z)].At(x, y).squareCategory;
  }
  static Grid& GridAt(int x, int y) { return *Editor().gridList[static_cast<std::size_t>(y * 17 + x)]; }
  static bool Shows(Grid& grid) { return grid.tileImage->node().ActiveInHierarchy(); }
  // Saves and waits until every window of the save has settled.
  static void Save() {
    Tap("saveButton");
    FramesUntil([] { return DialogBase::GetOpenedWindowNum() > 0; });
    Frames(60);
    FramesUntil([] {
      Manager& m = Editor();
      return !m.calcWindow->IsOpened() && !m.checkWindow->IsAnimated() && !m.completeWindow->IsAnimated();
    });
  }
  static void Dismiss(Dialog& dialog) {
    ASSERT_TRUE(dialog.IsOpened());
    Settle(dialog);
    Press(Centre(*dialog.node().FindDeep("okButton")));
    Settle(dialog);
  }
  // The first counter: every piece of the layers.
  static std::string Objects() {
    std::string text = Editor().tileNumText->GetText();
    return text.substr(0, text.find('\n', text.find('\n') + 1));
  }
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0, end;
    while ((end = text.find('\n', start)) != std::string::npos)
      lines.push_back(text.substr(start, end - start)), start = end + 1;
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
  }
};

TEST_F(BuilderTest, TheHoverPreviewsTheChosenKindAndTheEraserItsPiece) {
  OpenEditor({});
  Move(At(3, 4));
  EXPECT_TRUE(Shows(GridAt(3, 4)));
  EXPECT_EQ(GridAt(3, 4).tileImage->GetColor(), Grid::halfClear);
  EXPECT_EQ(Cell(3, 4), SquareCategory::Empty);
  Move(At(10, 4));
  EXPECT_FALSE(Shows(GridAt(3, 4)));

  Press(At(3, 4));
  EXPECT_EQ(GridAt(3, 4).tileImage->GetColor(), engine::Color::White());
  Choose(kEraser);
  Move(At(4, 5));  // a half-cell the piece covers
  EXPECT_EQ(GridAt(3, 4).tileImage->GetColor(), Grid::halfClear);
  EXPECT_EQ(Cell(3, 4), SquareCategory::Tile);
  Press(At(4, 5));
  EXPECT_EQ(Cell(3, 4), SquareCategory::Empty);
  EXPECT_EQ(Cell(4, 5), SquareCategory::Empty);
  EXPECT_FALSE(Shows(GridAt(3, 4)));
}

TEST_F(BuilderTest, PiecesStayInsideTheAreaAndTheMirrorPlacesOnlyWhereItFits) {
  OpenEditor({});
  Mirror(true);
  Press(At(0, 0));
  EXPECT_EQ(Cell(0, 0), SquareCategory::Tile);
  EXPECT_EQ(Cell(16, 0), SquareCategory::Tile);
  EXPECT_EQ(Cell(17, 1), SquareCategory::Use);
  Press(At(8, 0));  // on the middle line: its own mirror
  EXPECT_EQ(Cell(8, 0), SquareCategory::Tile);
  EXPECT_EQ(Objects(), "オブジェクト数\n3");

  Choose(kLargeBear);
  Press(At(8, 4));  // its mirror at 6 would overlap it
  EXPECT_EQ(Cell(8, 4), SquareCategory::LargeBear);
  EXPECT_EQ(Cell(11, 7), SquareCategory::Use);
  EXPECT_EQ(Cell(6, 4), SquareCategory::Empty);
  // Anchors that would carry the piece past the edge preview nothing and place nothing.
  for (auto [x, y] : {std::pair{15, 10}, std::pair{16, 10}, std::pair{0, 17}, std::pair{0, 18}}) {
    Move(At(x, y));
    EXPECT_FALSE(Shows(GridAt(x, y))) << x << "," << y;
    Press(At(x, y));
    EXPECT_EQ(Cell(x, y), SquareCategory::Empty) << x << "," << y;
  }
  Choose(kSuitcase);
  Mirror(false);
  for (auto [x, y] : {std::pair{13, 10}, std::pair{0, 17}}) {
    Press(At(x, y));
    EXPECT_EQ(Cell(x, y), SquareCategory::Empty) << x << "," << y;
  }
  // Meeting another piece: the one in the way is marked and nothing is placed.
  Choose(kTile);
  Move(At(1, 1));
  EXPECT_TRUE(GridAt(0, 0).selectObject->ActiveSelf());
  Press(At(1, 1));
  EXPECT_EQ(Cell(1, 1), SquareCategory::Use);
  EXPECT_EQ(Cell(2, 2), SquareCategory::Empty);
}

TEST_F(BuilderTest, ARightClickAnywhereOnAPieceRemovesItAndItsMirrorOfTheSameKind) {
  OpenEditor({});
  Choose(kSuitcase);
  Mirror(true);
  Press(At(0, 10));
  EXPECT_EQ(Cell(12, 10), SquareCategory::Suitcase);
  Right(At(5, 13));  // the suitcase's last half-cell
  for (int x = 0; x < 18; ++x)
    for (int y = 10; y < 14; ++y) EXPECT_EQ(Cell(x, y), SquareCategory::Empty) << x << "," << y;

  Mirror(false);
  Press(At(0, 10));
  Choose(kTile);
  Press(At(12, 10));
  Mirror(true);
  Right(At(2, 11));
  EXPECT_EQ(Cell(0, 10), SquareCategory::Empty);
  EXPECT_EQ(Cell(12, 10), SquareCategory::Tile);
}

TEST_F(BuilderTest, LayersGoUpOnlyFromOneWithAPieceAndNeverPastFive) {
  OpenEditor({});
  auto layer = [] { return TextOf("hierarchyNumText"); };
  Tap("upButton");
  EXPECT_EQ(layer(), "1/1");
  Tap("downButton");
  EXPECT_EQ(layer(), "1/1");
  for (int z = 0; z < 5; ++z) {
    Press(At(2 * z, 2 * z));
    Tap("upButton");
  }
  EXPECT_EQ(layer(), "5/5");
  EXPECT_EQ(Editor().hierarchyId, 4);
  Tap("downButton");
  EXPECT_EQ(layer(), "4/5");
  // The layer below shows through: its piece in the dimmed view.
  EXPECT_TRUE(Shows(*Editor().gridUnderList[static_cast<std::size_t>(4 * 17 + 4)]));
  EXPECT_FALSE(Shows(*Editor().gridUnderList[static_cast<std::size_t>(6 * 17 + 6)]));
  EXPECT_TRUE(Shows(GridAt(6, 6)));
}

// n pieces on row y, a tile's width apart.
std::vector<Piece> Apart(int n, int y, char kind) {
  std::vector<Piece> pieces;
  for (int i = 0; i < n; ++i) pieces.push_back({kind, 4 * i, y});
  return pieces;
}

TEST_F(BuilderTest, WhatKeepsALayoutFromBeingSavedIsSaidOneLineEach) {
  struct Case {
    std::vector<Piece> pieces;
    std::string text;
  };
  std::vector<Case> cases{
      {Row(4, 0, 0) + std::vector<Piece>{{'D', 0, 4}}, "スーツケースがあるのに荷物がない\n"},
      {Row(6, 0, 0) + std::vector<Piece>{{'D', 0, 4}},
       "ペアリング牌が4の倍数じゃない\nスーツケースがあるのに荷物がない\n"},
      {std::vector<Piece>{{'C', 0, 0}, {'C', 4, 0}, {'B', 8, 0}, {'I', 0, 4}}, "牌がない\n"},
      {Row(4, 0, 0) + std::vector<Piece>{{'D', 0, 4}, {'D', 0, 10}, {'E', 0, 16}},
       "スーツケースが2つ以上ある\n"},
      {Row(4, 0, 0) + std::vector<Piece>{{'E', 0, 4}}, "荷物があるのにスーツケースがない\n"},
      // Wrapped and locked tiles pair with plain ones; standing apart, nothing holds them.
      {Row(4, 0, 0) + Apart(4, 4, 'F') + Apart(4, 8, 'G'), ""},
  };
  // 148 face tiles: more than the deal's 36 faces can serve.
  std::vector<Piece> many = Row(4, 0, 0, 2);
  for (int y = 0; y < 18; y += 2) many = many + Row(9, 0, y, 0) + Row(7, 0, y, 1);
  cases.push_back({many, "ペアリング牌が144個を超えている\n"});
  // Each layout listed, opened in the editor and saved with the button: the window says what is
  // wrong, and the file keeps the layout as it was.
  for (const Case& c : cases) {
    const std::string layout = Layout(c.pieces, 4);
    Manager& editor = OpenEditor({layout}, 1);
    Save();
    if (c.text.empty()) {
      EXPECT_TRUE(editor.completeWindow->IsOpened()) << editor.checkText->GetText();
    } else {
      ASSERT_TRUE(editor.checkWindow->IsOpened()) << c.text;
      EXPECT_EQ(editor.checkText->GetText(), c.text);
      EXPECT_FALSE(editor.completeWindow->IsOpened());
      EXPECT_EQ(ReadStages(), layout + "\n");
    }
    engine::scenes::Shutdown();
  }
}

TEST_F(BuilderTest, ASavedNewStageGoesAfterTheListAndIsEditedInPlaceFromThenOn) {
  std::vector<std::string> seven(7, Layout(Row(4, 0, 0)));
  Manager& editor = OpenEditor(seven);
  EXPECT_EQ(TextOf("stageIdText"), "ステージ8:新規");
  Mirror(true);
  Press(At(0, 0));
  Press(At(4, 0));
  Save();
  ASSERT_TRUE(editor.completeWindow->IsOpened());
  EXPECT_EQ(TextOf("stageIdText"), "ステージ8:編集");
  std::vector<std::string> lines = Lines(ReadStages());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[7], Layout({{'A', 0, 0}, {'A', 4, 0}, {'A', 12, 0}, {'A', 16, 0}}));
  EXPECT_EQ(ReadStages().back(), '\n');
  EXPECT_EQ(Orbelle::Game::Data::StageDataList(), lines);
  EXPECT_FALSE(std::filesystem::exists(StageFile() + ".tmp"));

  Dismiss(*editor.completeWindow);
  Right(At(0, 0));
  Press(At(0, 2));
  Save();
  lines = Lines(ReadStages());
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[7], Layout({{'A', 0, 2}, {'A', 4, 0}, {'A', 12, 0}, {'A', 16, 2}}));
  EXPECT_EQ(lines[6], seven[6]);
}

TEST_F(BuilderTest, EmptyLayersGoBeforeTheProofAndTheEditedLayerStaysAmongThoseLeft) {
  // Four layers; the second is emptied: the proof and the file see three, and the cover of the top
  // layers now falls on the bottom one.
  Manager& editor = OpenEditor(
      {Layout(Row(4, 0, 0, 0) + Row(2, 0, 0, 2) + Row(2, 6, 0, 3) + std::vector<Piece>{{'A', 0, 8, 1}}, 4)},
      1);
  EXPECT_EQ(TextOf("hierarchyNumText"), "1/4");
  Tap("upButton");
  Choose(kEraser);
  Press(At(0, 8));
  EXPECT_EQ(TextOf("hierarchyNumText"), "2/4");
  Save();
  ASSERT_TRUE(editor.completeWindow->IsOpened()) << editor.checkText->GetText();
  EXPECT_EQ(Lines(ReadStages())[0], Layout(Row(4, 0, 0, 0) + Row(2, 0, 0, 1) + Row(2, 6, 0, 2), 3));
  // The emptied layer is gone: the editor stands on the one below it.
  EXPECT_EQ(TextOf("hierarchyNumText"), "1/3");
  EXPECT_EQ(editor.selectSquareCategory, SquareCategory::Tile);
  EXPECT_EQ(Cell(6, 0), SquareCategory::Tile);
  Dismiss(*editor.completeWindow);
  for (int i = 0; i < 2; ++i) Tap("upButton");
  Save();
  EXPECT_EQ(TextOf("hierarchyNumText"), "3/3");
}

TEST_F(BuilderTest, RefusalsShowTheirMessageAndWriteNothing) {
  const std::string before = Layout(Row(4, 0, 0));
  Manager& editor = OpenEditor({before}, 1);
  Choose(kEraser);
  Press(At(0, 0));
  Choose(kSuitcase);
  Press(At(0, 10));
  Save();
  ASSERT_TRUE(editor.checkWindow->IsOpened());
  EXPECT_EQ(editor.checkText->GetText(), "ペアリング牌が4の倍数じゃない\nスーツケースがあるのに荷物がない\n");
  EXPECT_FALSE(editor.completeWindow->IsOpened());
  Dismiss(*editor.checkWindow);

  // Four tiles in a row between two stones: the deal can never free the middle ones.
  Right(At(0, 10));
  Choose(7);
  Press(At(0, 3));
  Press(At(10, 3));
  Choose(kTile);
  for (int x = 2; x <= 8; x += 2) Press(At(x, 3));
  for (int x = 2; x <= 6; x += 2) Right(At(x, 0));
  Save();
  ASSERT_TRUE(editor.checkWindow->IsOpened());
  EXPECT_EQ(editor.checkText->GetText(), "500回テストしても\nクリアできるステージは作成されなかった");
  EXPECT_EQ(ReadStages(), before + "\n");
}

TEST_F(BuilderTest, ASaveThatCannotBeWrittenSaysSoAndChangesNeitherTheFileNorTheList) {
  const std::string before = Layout(Row(4, 0, 0));
  Manager& editor = OpenEditor({before}, 1);
  Press(At(0, 4));
  Press(At(4, 4));
  Press(At(8, 4));
  Press(At(12, 4));
  // Where the new file would be written first, a folder stands.
  std::filesystem::create_directories(StageFile() + ".tmp/in-the-way");
  Save();
  ASSERT_TRUE(editor.checkWindow->IsOpened());
  EXPECT_NE(editor.checkText->GetText().find("保存できませんでした"), std::string::npos);
  EXPECT_FALSE(editor.completeWindow->IsOpened());
  EXPECT_EQ(ReadStages(), before + "\n");
  EXPECT_EQ(Orbelle::Game::Data::StageDataList(), std::vector<std::string>{before});
  EXPECT_EQ(TextOf("stageIdText"), "ステージ1:編集");

  // A folder that cannot be made at all.
  Dismiss(*editor.checkWindow);
  Orbelle::Game::Data::SetFilePath(StageFile() + "/inner");
  Save();
  EXPECT_TRUE(editor.checkWindow->IsOpened());
  EXPECT_FALSE(editor.completeWindow->IsOpened());
  EXPECT_EQ(Orbelle::Game::Data::StageDataList(), std::vector<std::string>{before});
  std::filesystem::remove_all(StageFile() + ".tmp");
}

// A record the tools could keep in a developer file, written as JSON in the record's own shape.
struct DeveloperNote {
  int id = 0;
  std::string text;
  static constexpr auto Fields() { return std::make_tuple(&DeveloperNote::id, &DeveloperNote::text); }
};

TEST(BuilderFiles, ARecordIsReadFromItsFilesJson) {
  Orbelle::Game::Data::SetFilePath(testenv::DataDir());
  EXPECT_EQ(Manager::Load<DeveloperNote>("note"), std::nullopt) << "no file";
  ASSERT_TRUE(Manager::Save(R"([7, "two layers", "more"])", "note", false, "txt"));
  auto note = Manager::Load<DeveloperNote>("note");
  ASSERT_TRUE(note);
  EXPECT_EQ(note->id, 7);
  EXPECT_EQ(note->text, "two layers");
  for (const char* text : {"[7, ", R"(["seven", "x"])", "{\"id\": 7}"}) {
    ASSERT_TRUE(Manager::Save(text, "note", false, "txt"));
    EXPECT_THROW(Manager::Load<DeveloperNote>("note"), platform::msgpack::Error) << text;
  }
}

TEST_F(BuilderTest, AnEntryTheEditorCannotHoldIsRefusedAndLeftAsItIs) {
  std::string narrow = "A1,11";
  std::string overlapping = Layout(Row(2, 0, 0));
  overlapping[1] = 'A';  // a second piece inside the first one's footprint
  std::string six = Layout(Row(2, 0, 0), 6);
  const std::vector<std::string> stages{narrow, overlapping, six, "0A1,11"};
  for (int id = 1; id <= 5; ++id) {
    Manager& editor = OpenEditor(stages, id);
    ASSERT_TRUE(FramesUntil([&] { return editor.checkWindow->IsOpened(); })) << id;
    EXPECT_NE(editor.checkText->GetText().find("ステージ" + std::to_string(id)), std::string::npos);
    EXPECT_TRUE(editor.squareDataList.empty());
    Dismiss(*editor.checkWindow);
    Press(At(4, 4));
    Save();
    EXPECT_EQ(editor.checkText->GetText(), "牌がない\n");
    EXPECT_EQ(Lines(ReadStages()), stages);
    engine::scenes::Shutdown();
  }
}

// A list file that exists but fails when read (here a link to memory that this process may open but
// whose first page reads as an I/O error) is said on the list, and the editor will not write a list
// of one stage over it.
TEST_F(BuilderTest, AListThatCantBeReadIsSaidAndNeverSavedOver) {
  std::filesystem::create_symlink("/proc/self/mem", StageFile());
  Open(scenes::tools::kStageSelectScene);
  EXPECT_FALSE(Find("emptyText")->ActiveSelf());
  ASSERT_TRUE(Find("unreadableText")->ActiveInHierarchy());
  EXPECT_NE(TextOf("unreadableText").find("StageData.txt を読み込めません"), std::string::npos)
      << TextOf("unreadableText");
  SavePicture("stage_list_unreadable");

  Tap("toolButton");
  ASSERT_TRUE(Arrives(scenes::tools::kBuilderScene));
  Manager& editor = Editor();
  for (int x : {0, 4, 8, 12}) Press(At(x, 4));
  Save();
  ASSERT_TRUE(editor.checkWindow->IsOpened());
  EXPECT_NE(editor.checkText->GetText().find("保存しません"), std::string::npos)
      << editor.checkText->GetText();
  Settle(*editor.checkWindow);
  SavePicture("builder_refuses_unreadable_list");
  EXPECT_FALSE(editor.completeWindow->IsOpened());
  EXPECT_TRUE(std::filesystem::is_symlink(StageFile()));
}

}  // namespace
