/*
 * Checks that texts, pictures and control states follow the current language, first through bare
 * lookups and then through components in a loaded scene. The table and the current language are
 * shared state reached through static calls, so the expected values assume that a case starts in a
 * process where nothing has been looked up or switched yet. The usual order is to write the table,
 * point the asset folder at it, load a scene if one is needed, switch with Initialize and read the
 * results back. Index 0 is Japanese and index 1 is English throughout.
 */
#include "frame/localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/controls/button.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/asset_folder.h"
#include "frame/font_manager.h"
#include "frame/localization_image.h"
#include "frame/localization_text.h"
#include "support/test_env.h"

namespace {

// A small table in a folder of its own; each test process reads it at its first lookup.
void WriteTable(const std::string& content) {
  // The directories come first because an output stream creates a file but no folders. The unnamed
  // stream is closed at the end of its statement, so the table is on disk before the asset folder
  // points to it. Binary mode keeps the \r\n of the rows as written on platforms that translate
  // line ends.
  std::string folder = testenv::DataDir() + "/assets";
  std::filesystem::create_directories(folder + "/data");
  std::ofstream(folder + "/data/localization.tsv", std::ios::binary) << content;
  frame::SetAssetFolder(folder);
}

// Five data rows hold four different keys, since 142 comes twice. The rows onlyJa and short lack
// an English text in two ways: an empty field and no field. The doubled backslash puts a backslash
// and an n into the file, which a lookup has to turn into a line break.
constexpr const char* kTable =
    "key\tja\ten\r\n"
    "142\tコイン\tCoins\r\n"
    "128\t新しいバージョン\\nです\tA new version\\nis out\r\n"
    "onlyJa\tだけ\t\r\n"
    "short\tみじかい\r\n"
    "142\t二つめ\tsecond\r\n";

// Collects the warnings logged during its lifetime. The listener holds this object's address, so
// the object has to stay where it was constructed, and the destructor takes the listener off while
// lines still exists.
struct Warnings {
  std::vector<std::string> lines;
  int id;
  Warnings() {
    id = engine::log::AddListener([this](engine::LogLevel level, std::string_view line) {
      if (level == engine::LogLevel::Warning) lines.emplace_back(line);
    });
  }
  ~Warnings() { engine::log::RemoveListener(id); }
};

TEST(Localization, LooksKeysUpInTheCurrentLanguage) {
  WriteTable(kTable);
  EXPECT_EQ(Localization::Languages(), (std::vector<std::string>{"Japanese", "English"}));
  // Rows are counted here, not distinct keys: the second 142 is included.
  EXPECT_EQ(Localization::Keys().size(), 5u);
  EXPECT_EQ(Localization::Instance().MainLanguage(), "Japanese") << "until the player's language is applied";

  Warnings warnings;
  EXPECT_EQ(Localization::GetText("142"), "コイン") << "the first row of a key wins";
  EXPECT_EQ(Localization::GetText("128"), "新しいバージョン\nです");
  Localization::Initialize(1);
  EXPECT_EQ(Localization::GetText("142"), "Coins");
  EXPECT_EQ(Localization::GetText("128"), "A new version\nis out");
  EXPECT_EQ(Localization::GetText("onlyJa"), "onlyJa") << "an empty text falls back to the key";
  EXPECT_EQ(Localization::GetText("short"), "short");
  EXPECT_TRUE(warnings.lines.empty()) << "a row without this language is no missing key";

  // The same unknown key is asked for twice to show that each lookup logs: two identical lines are
  // expected.
  EXPECT_EQ(Localization::GetText("nope"), "nope");
  EXPECT_EQ(Localization::GetText("nope"), "nope");
  EXPECT_EQ(warnings.lines, (std::vector<std::string>(2, "Localization UndefinedKey : nope")));
}

TEST(Localization, ALanguageOutsideTheTableCountsAsTheFirst) {
  WriteTable(kTable);
  // English is set before each index, so reading コイン proves that -1, 2 or 99 moved the language
  // back to index 0; a call that was merely ignored would leave Coins.
  for (int index : {-1, 2, 99}) {
    Localization::Initialize(1);
    Localization::Initialize(index);
    EXPECT_EQ(Localization::GetText("142"), "コイン") << index;
  }
  Localization::Initialize("Klingon");
  EXPECT_EQ(Localization::Instance().GetLanguageIndex(), 0);
  // Given a name, GetLanguageIndex answers for that name and not for the current language, which
  // is Japanese here. An unknown name gives 0, the same answer as the first language.
  EXPECT_EQ(Localization::GetLanguageIndex("English"), 1);
  EXPECT_EQ(Localization::GetLanguageIndex("Klingon"), 0);
}

TEST(Localization, PicksTheCurrentLanguagesPartOfATextThatHoldsThemAll) {
  WriteTable(kTable);
  EXPECT_EQ(Localization::GetLanguageText("A\tB"), "A");
  Localization::Initialize(1);
  // The text splits at the tab into parts 0 and 1, so index 1 gives B. A alone has just part 0,
  // and the result is empty: unlike GetText, nothing falls back to the input.
  EXPECT_EQ(Localization::GetLanguageText("A\tB"), "B");
  EXPECT_EQ(Localization::GetLanguageText("A"), "");
  EXPECT_EQ(Localization::GetLanguageText(""), "");
}

// The error lines of the table's first read, which the key's lookup makes; the key shows as itself.
std::vector<std::string> ErrorsOfTheFirstRead() {
  // This has to be the process's first lookup, with the asset folder already set, or the read and
  // its errors would be over before the listener is added. The listener writes to this local by
  // reference and is therefore removed before the function returns.
  std::vector<std::string> errors;
  int id = engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  EXPECT_EQ(Localization::GetText("142"), "142");
  engine::log::RemoveListener(id);
  return errors;
}

TEST(Localization, AMissingTableIsLoggedAndShowsTheKeys) {
  frame::SetAssetFolder(testenv::DataDir() + "/nowhere");
  EXPECT_EQ(ErrorsOfTheFirstRead().size(), 1u);
  EXPECT_EQ(Localization::Languages().size(), 2u)
      << "the two languages stay, so the player's choice still works";
}

TEST(Localization, ATableThatCantBeReadIsLoggedAsAMissingOneIs) {
  std::string folder = testenv::DataDir() + "/unreadable";
  // A directory takes the place of the table file, so the path exists but can't be read as a
  // table. That is a different failure from a path that isn't there, and both are expected to log
  // a single error.
  std::filesystem::create_directories(folder + "/" + std::string(Localization::kTablePath));
  frame::SetAssetFolder(folder);
  EXPECT_EQ(ErrorsOfTheFirstRead().size(), 1u);
}

// Puts the table in place before a scene loads and shuts the scenes down afterwards. Label and
// Localized look in the scene that is active at the time of the call and check no pointer, so the
// name has to be a node of that scene with the wanted component.
class LocalizedScene : public ::testing::Test {
 protected:
  void SetUp() override { WriteTable(kTable); }
  void TearDown() override { engine::scenes::Shutdown(); }

  static engine::Text& Label(const char* name) {
    return *engine::scenes::Active()->root().Find(name)->Get<engine::Text>();
  }
  static LocalizationText& Localized(const char* name) {
    return *engine::scenes::Active()->root().Find(name)->Get<LocalizationText>();
  }
};

TEST_F(LocalizedScene, RegisteredLabelsFollowTheLanguageAndKeepOneEntryWithTheLastKey) {
  engine::scenes::Register("Shop", [](engine::Scene& scene) {
    for (const char* name : {"coin", "version", "fixed"}) {
      engine::Node& node = scene.root().AddChild(name);
      node.Add<engine::Text>();
      // The name is a plain pointer, so the std::string makes this a comparison of characters and
      // not of addresses. The node version gets key 128; coin and fixed get 142.
      node.Add<LocalizationText>().key = name == std::string("version") ? "128" : "142";
    }
    engine::Node& fixed = *scene.root().Find("fixed");
    // An unUse label stays out of the table's list, so three labels give two entries and the drawn
    // text survives the switch.
    fixed.Get<LocalizationText>()->unUse = true;
    fixed.Get<engine::Text>()->SetText("as drawn");
  });
  ASSERT_TRUE(engine::scenes::LoadNow("Shop"));
  EXPECT_EQ(Label("coin").GetText(), "コイン");
  EXPECT_EQ(Label("fixed").GetText(), "as drawn");
  EXPECT_EQ(Localization::Instance().RegisteredTextCount(), 2u);

  engine::Node& coin = *engine::scenes::Active()->root().Find("coin");
  coin.SetActive(false);
  coin.SetActive(true);
  Localized("coin").SetKey("128");
  EXPECT_EQ(Localization::Instance().RegisteredTextCount(), 2u)
      << "enabled twice and relabelled: still one entry";

  Localization::Initialize(1);
  EXPECT_EQ(Label("coin").GetText(), "A new version\nis out") << "the last key counts";
  EXPECT_EQ(Label("version").GetText(), "A new version\nis out");
  EXPECT_EQ(Label("fixed").GetText(), "as drawn");

  // Typed text makes a rewrite visible: the label already holds 128, so had SetKey applied it
  // again, the English text would be back.
  Label("coin").SetText("typed");
  Localized("coin").SetKey("128");
  Localized("coin").SetKey("");
  EXPECT_EQ(Label("coin").GetText(), "typed") << "the key already held, or an empty one, changes nothing";

  // A new key is applied at once, without waiting for a language switch.
  Localized("version").SetKey("unknown");
  EXPECT_EQ(Label("version").GetText(), "unknown");
}

TEST_F(LocalizedScene, ASwitchAfterASceneChangeSetsOnlyTheLiveScenesLabels) {
  engine::scenes::Register("Home", [](engine::Scene& scene) {
    engine::Node& node = scene.root().AddChild("title");
    node.Add<engine::Text>();
    node.Add<LocalizationText>().key = "142";
  });
  engine::scenes::Register("Game", [](engine::Scene& scene) {
    engine::Node& node = scene.root().AddChild("label");
    node.Add<engine::Text>();
    node.Add<LocalizationText>().key = "128";
  });
  ASSERT_TRUE(engine::scenes::LoadNow("Home"));
  ASSERT_TRUE(engine::scenes::LoadNow("Game"));
  // Home's title label went with its scene, so the switch must not write to it. The count is read
  // only afterwards, so it doesn't tell whether the old entry is dropped at the load or at the
  // switch.
  Localization::Initialize(1);
  EXPECT_EQ(Label("label").GetText(), "A new version\nis out");
  EXPECT_EQ(Localization::Instance().RegisteredTextCount(), 1u);
}

TEST_F(LocalizedScene, ImagesShowTheirLanguagesSprite) {
  engine::SpriteAtlas& atlas = engine::sprites::AddAtlas("localized");
  atlas.sprites().push_back({.name = "logo_ja", .size = {200, 80}});
  atlas.sprites().push_back({.name = "logo_en", .size = {240, 80}});
  // The pointers are taken after both sprites are added, so that no push can move what they point
  // to.
  const engine::Sprite* ja = atlas.GetSprite("logo_ja");
  const engine::Sprite* en = atlas.GetSprite("logo_en");

  engine::scenes::Register("Title", [ja, en](engine::Scene& scene) {
    engine::Node& logo = scene.root().AddChild("logo");
    auto& localized = logo.Add<LocalizationImage>();
    localized.image = &logo.Add<engine::Image>();
    localized.sprites = {ja, en};
    engine::Node& half = scene.root().AddChild("half");
    auto& unfinished = half.Add<LocalizationImage>();
    unfinished.image = &half.Add<engine::Image>();
    // The null for English makes the list incomplete, and the image isn't registered for Japanese
    // either.
    unfinished.sprites = {ja, nullptr};
  });
  ASSERT_TRUE(engine::scenes::LoadNow("Title"));
  engine::Image& logo = *engine::scenes::Active()->root().Find("logo")->Get<engine::Image>();
  EXPECT_EQ(logo.GetSprite(), ja);
  EXPECT_EQ(Localization::Instance().RegisteredImageCount(), 1u)
      << "an image without every language stays out";
  Localization::Initialize(1);
  EXPECT_EQ(logo.GetSprite(), en);

  // Here the binding is driven by hand, without the table. SetNativeSize gives the English entry
  // its sprite's own size, and Set(1) then puts it on the image: 240 by 80. Index 2 lies past the
  // two entries.
  UGUIImageAndImageInfos binding{&logo, {{ja, {}}, {en, {}}}};
  binding.imageInfos[1].SetNativeSize();
  binding.Set(1);
  EXPECT_EQ(logo.rect().SizeDelta(), (engine::Vec2{240, 80}));
  binding.Set(2);
  EXPECT_EQ(logo.GetSprite(), nullptr) << "no entry for the language: no sprite";
}

TEST_F(LocalizedScene, TheTableReappliesItsLanguageAndKeepsOneEntryALabel) {
  engine::scenes::Register("Shop",
                           [](engine::Scene& scene) { scene.root().AddChild("coin").Add<engine::Text>(); });
  ASSERT_TRUE(engine::scenes::LoadNow("Shop"));
  Localization& table = Localization::Instance();
  engine::Text& coin = Label("coin");
  // This label has no LocalizationText and is registered straight through the table. The label
  // identifies the entry, so the second call replaces 142 with 128 in place.
  table._SetLocalizationText("142", coin);
  EXPECT_EQ(table.SetKeyAndTextMesh("128", coin).key, "128");
  EXPECT_EQ(table.RegisteredTextCount(), 1u) << "the label's entry took the new key";
  coin.SetText("typed");
  EXPECT_TRUE(table._Initialize());
  EXPECT_EQ(coin.GetText(), "新しいバージョン\nです")
      << "set again in the current language, with its last key";
  EXPECT_EQ(table._GetLanguageText("A\tB"), "A");
}

// A control whose state pictures differ by language; a language without its set gets an empty one.
TEST_F(LocalizedScene, AControlTakesItsLanguagesStatePictures) {
  engine::SpriteAtlas& atlas = engine::sprites::AddAtlas("states");
  atlas.sprites().push_back({.name = "pressed_ja"});
  atlas.sprites().push_back({.name = "pressed_en"});
  engine::scenes::Register("Title",
                           [](engine::Scene& scene) { scene.root().AddChild("ok").Add<engine::Button>(); });
  ASSERT_TRUE(engine::scenes::LoadNow("Title"));
  auto& button = *engine::scenes::Active()->root().Find("ok")->Get<engine::Button>();
  SelectableAndSpriteState binding{
      &button,
      {{.pressedSprite = atlas.GetSprite("pressed_ja")}, {.pressedSprite = atlas.GetSprite("pressed_en")}}};
  // The order matters: 2 follows a language with a picture, so an empty result shows that Set
  // cleared pressed_ja and didn't just skip the missing entry.
  const struct {
    int language;
    const char* pressed;
  } cases[] = {{1, "pressed_en"}, {0, "pressed_ja"}, {2, nullptr}, {-1, nullptr}};
  for (const auto& c : cases) {
    binding.Set(c.language);
    const engine::Sprite* pressed = button.GetSpriteState().pressedSprite;
    // A null on either side becomes an empty string, so a missing picture is compared without
    // being dereferenced.
    EXPECT_EQ(pressed ? pressed->name : "", c.pressed ? c.pressed : "") << c.language;
  }
}

TEST_F(LocalizedScene, TheFontManagerOffersItsLabelsFontsAndChangesNoText) {
  // With no manager loaded, the instance is null and a weight is nullopt, not some default weight.
  EXPECT_EQ(FontManager::Incetanse(), nullptr);
  EXPECT_EQ(FontManager::FontDefault(), std::nullopt);
  engine::scenes::Register("Fonts", [](engine::Scene& scene) {
    engine::Node& node = scene.root().AddChild("fontManager");
    auto& fonts = node.Add<FontManager>();
    fonts.fontDefault = &node.AddChild("default").Add<engine::Text>();
    fonts.fontChange = &node.AddChild("change").Add<engine::Text>();
    // Only fontChange is given a weight, so the Medium expected of fontDefault is what a new Text
    // starts with.
    fonts.fontChange->SetFontWeight(engine::Text::Weight::Bold);
  });
  ASSERT_TRUE(engine::scenes::LoadNow("Fonts"));
  FontManager* fonts = FontManager::Incetanse();
  ASSERT_NE(fonts, nullptr);
  EXPECT_EQ(FontManager::FontDefault(), engine::Text::Weight::Medium);
  EXPECT_EQ(FontManager::FontChange(), engine::Text::Weight::Bold);
  EXPECT_EQ(fonts->ChinieseSetProp("中文"), "中文");
  fonts->fontDefault->SetText("as it was");
  fonts->ChinieseSet(*fonts->fontDefault);
  EXPECT_EQ(fonts->fontDefault->GetText(), "as it was");
  EXPECT_TRUE(fonts->ChineseTextList.empty());

  engine::scenes::Register("Empty", [](engine::Scene&) {});
  // This load ends the manager, so fonts must not be used after it.
  ASSERT_TRUE(engine::scenes::LoadNow("Empty"));
  EXPECT_EQ(FontManager::Incetanse(), nullptr) << "gone with its scene";
  EXPECT_EQ(FontManager::FontChange(), std::nullopt);
}

}  // namespace
