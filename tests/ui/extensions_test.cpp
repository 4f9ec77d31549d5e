/*
 * Checks the extension helpers against fixed inputs: version comparison, enum descriptions,
 * one-axis rectangle edits, node cloning, destruction and creation, and text files under the data
 * folder. The node tests run on a fixture that opens a canvas and steps frames, since some effects
 * show at once and others only after frames pass. The file tests open no scene; they work below
 * BasePath and look at the disk as well as at return values.
 */
#include <array>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "ui/extensions/application_extensions.h"
#include "ui/extensions/enum_extensions.h"
#include "ui/extensions/scene_object_extensions.h"
#include "ui/extensions/ui_rect_extensions.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

TEST(CompareVersion, ComparesNumberByNumberAndCountsPartsOnlyWhenTheSharedOnesAreEqual) {
  struct Case {
    const char* target;
    const char* compare;
    int expected;
  };
  // Results are 1, 0 or -1, and -2 when a pair that has to be compared is not a number in range.
  // Parts matter only as far as needed: "2.x" against "1.0" is settled by 2 > 1, and "1.2.x"
  // against "1.2" by having a third part, so the x does not count. An empty part, as in "1..2" or
  // "1.", is not a number, yet a wholly empty version simply ranks below "1.0".
  const Case cases[] = {
      {"1.10", "1.9", 1},   {"2", "10", -1},     {"1.2", "1.2", 0},       {"1.2.1", "1.2", 1},
      {"1.2", "1.2.0", -1}, {"", "1.0", -1},     {"1.0", "", 1},          {"", "", 0},
      {"1.x", "1.0", -2},   {"2.x", "1.0", 1},   {"1.2.x", "1.2", 1},     {"1..2", "1.0.2", -2},
      {"1.", "1.0", -2},    {"1.0b", "1.0", -2}, {"3000000000", "1", -2}, {"-1", "0", -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ApplicationExtensions::CompareVersion(c.target, c.compare), c.expected)
        << c.target << " against " << c.compare;
}

// Plum has no entry in the table below, so its description falls back to its value, 2.
enum class Fruit { Apple, Pear, Plum };
// The parameter only selects the table by enum type; its value is not used.
constexpr auto EnumMembers(Fruit) {
  return std::array{EnumMember<Fruit>{Fruit::Apple, "Apple", "a red fruit"},
                    EnumMember<Fruit>{Fruit::Pear, "Pear", ""}};
}

TEST(EnumExtensions, GivesTheDescriptionElseTheMembersNameElseTheNumber) {
  EXPECT_EQ(EnumExtensions::GetDescription(Fruit::Apple), "a red fruit");
  EXPECT_EQ(EnumExtensions::GetDescription(Fruit::Pear), "Pear");
  EXPECT_EQ(EnumExtensions::GetDescription(Fruit::Plum), "2");
}

class Extensions : public uitest::UiTest {};

TEST_F(Extensions, OneAxisFormsLeaveTheOtherAxisAlone) {
  Node& canvas = OpenCanvas();
  auto& r = canvas.AddChild("panel").rect();
  r.SetAnchoredPosition({1, 2});
  UiRectExtensions::SetAnchoredPositionX(r, 5);
  EXPECT_EQ(r.AnchoredPosition(), Vec2(5, 2));
  UiRectExtensions::AddAnchoredPositionY(r, -4);
  EXPECT_EQ(r.AnchoredPosition(), Vec2(5, -2));
  r.SetSizeDelta({10, 20});
  UiRectExtensions::AddSizeDeltaY(r, 3);
  EXPECT_EQ(r.SizeDelta(), Vec2(10, 23));
  RectTransformExtensions::SetSizeDelta(r, 7, 8);
  UiRectExtensions::SetPivotY(r, 0);
  EXPECT_EQ(r.SizeDelta(), Vec2(7, 8));
  // The pivot's x of 0.5 is its starting value, which a change of y must not touch.
  EXPECT_EQ(r.Pivot(), Vec2(0.5f, 0));
}

TEST_F(Extensions, CloneGoesBesideTheObjectWithItsNameAndPlacementOrUnderAnotherParent) {
  Node& canvas = OpenCanvas();
  Node& panel = canvas.AddChild("panel");
  Node& row = Template(panel, "row");
  row.rect().SetAnchoredPosition({30, -40});
  row.rect().SetLocalScale(2);
  // An inactive source shows whether the copy takes over its state, as the first clone does, or
  // follows the argument, as the second does.
  row.SetActive(false);

  Node* copy = SceneObjectExtensions::Clone(&row);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->parent(), &panel);
  EXPECT_EQ(copy->Name(), "row");
  EXPECT_EQ(copy->rect().LocalPosition(), row.rect().LocalPosition());
  EXPECT_EQ(copy->rect().LocalScale(), Vec2(2, 2));
  EXPECT_FALSE(copy->ActiveSelf());  // as the object is

  Node& other = canvas.AddChild("other");
  Node* shown = SceneObjectExtensions::Clone(&row, true, &other);
  EXPECT_EQ(shown->parent(), &other);
  EXPECT_TRUE(shown->ActiveSelf());
  EXPECT_EQ(SceneObjectExtensions::Clone(nullptr), nullptr);
}

TEST_F(Extensions, DestroyTakesTheObjectOutOfItsParentAtOnceAndDropsItLater) {
  Node& canvas = OpenCanvas();
  Node& list = canvas.AddChild("list");
  // A Ref turns false once its node is gone, so both nodes can be followed after they leave the
  // list.
  engine::Ref<Node> now(&list.AddChild("now"));
  engine::Ref<Node> later(&list.AddChild("later"));
  SceneObjectExtensions::Destroy(nullptr);

  SceneObjectExtensions::Destroy(now.get());
  SceneObjectExtensions::Destroy(later.get(), 0.5f);
  EXPECT_EQ(list.ChildCount(), 0u);
  EXPECT_FALSE(later->ActiveSelf());
  EXPECT_EQ(later->Name(), SceneObjectExtensions::kDestroyedName);
  // One frame is enough for the node destroyed without a delay; the other has to live on until its
  // 0.5 seconds have passed.
  Frame();
  EXPECT_FALSE(now);
  EXPECT_TRUE(later);
  Frames(30);
  EXPECT_FALSE(later);
}

TEST_F(Extensions, CreateFromResourcesBuildsTheRegisteredObjectOrThrows) {
  // The builder names its node "x", but the caller gets "Sparkle", the last part of the path.
  engine::resources::Register("Effects/Sparkle", [](Node& parent) -> Node& { return parent.AddChild("x"); });
  // A scene must be open first, because the new node goes under the active scene's root.
  OpenCanvas();
  Node& made = SceneObjectExtensions::CreateFromResources("Effects/Sparkle");
  EXPECT_EQ(made.Name(), "Sparkle");
  EXPECT_EQ(made.parent(), &engine::scenes::Active()->root());
  EXPECT_TRUE(made.HasBuilder());
  EXPECT_THROW(SceneObjectExtensions::CreateFromResources("Effects/None"), std::runtime_error);
}

}  // namespace

#include <filesystem>

#include "platform/device.h"
#include "support/test_env.h"
#include "ui/extensions/file_extensions.h"

namespace {

TEST(FileExtensions, TextFilesLiveUnderTheDataFolderWithTheirExtension) {
  EXPECT_EQ(FileExtensions::BasePath(), platform::device::ExternalStorageFolder());
  FileExtensions::WriteTextFile("tools/notes", "first");
  EXPECT_TRUE(std::filesystem::exists(FileExtensions::BasePath() + "/tools/notes.txt"));
  FileExtensions::WriteTextFile("tools/notes", "second");  // replaced, not appended to
  EXPECT_EQ(FileExtensions::ReadTextFile("tools/notes"), "second");
  FileExtensions::WriteTextFile("a.txt.bak", "kept");  // carries ".txt" already
  // The extension counts wherever it stands in the name, so no second ".txt" is added at the end.
  EXPECT_TRUE(std::filesystem::exists(FileExtensions::BasePath() + "/a.txt.bak"));
  EXPECT_EQ(FileExtensions::ReadTextFile("missing"), "");

  // With false, the content already in the file is kept and the stream reads it from the start.
  auto kept = FileExtensions::CreateFile(FileExtensions::BasePath() + "/tools/notes.txt", false);
  ASSERT_TRUE(kept);
  std::string content;
  *kept >> content;
  EXPECT_EQ(content, "second");
  EXPECT_FALSE(FileExtensions::CreateFile(""));
}

TEST(FileExtensions, ARelativeDataFolderHoldsTheFilesItself) {
  std::filesystem::current_path(testenv::DataDir());
  platform::device::SetDataFolder("reldata");
  FileExtensions::WriteTextFile("notes", "kept");
  EXPECT_TRUE(std::filesystem::exists("reldata/notes.txt"));
  // A nested folder would appear if the relative base were joined onto the path twice.
  EXPECT_FALSE(std::filesystem::exists("reldata/reldata"));
  EXPECT_EQ(FileExtensions::ReadTextFile("notes"), "kept");
}

TEST(FileExtensions, AFileThatCantBeReadGivesTheEmptyTextAndAnErrorLine) {
  // A folder bearing the file's name exists but holds no text to read, which leads into the error
  // path.
  std::filesystem::create_directories(FileExtensions::BasePath() + "/folder.txt");
  int errors = 0;
  int listener = engine::log::AddListener([&](engine::LogLevel level, std::string_view) {
    if (level == engine::LogLevel::Error) ++errors;
  });
  EXPECT_EQ(FileExtensions::ReadTextFile("folder.txt"), "");
  // The listener refers to the local counter, so it must be removed before the test returns.
  engine::log::RemoveListener(listener);
  EXPECT_EQ(errors, 1);
}

TEST(FileExtensions, APathThatLeadsOutOfTheFolderIsRefused) {
  // This is where "../escaped" would land, beside the data folder, if the path were followed.
  std::string outside =
      (std::filesystem::path(FileExtensions::BasePath()).parent_path() / "escaped").string();
  FileExtensions::WriteTextFile("../escaped", "x");
  EXPECT_FALSE(std::filesystem::exists(outside + ".txt"));
  EXPECT_FALSE(FileExtensions::CreateFile("/tmp/elsewhere.txt"));
  EXPECT_EQ(FileExtensions::ReadTextFile("../../etc/hostname"), "");
}

}  // namespace
