// The screen kit: one of everything in a scene, looked at in both languages and three screen sizes,
// and the rules every screen relies on (popups and overlays let no tap through, buttons take taps on
// at least 80 x 80 units, labels follow a language switch).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/controls/button.h"
#include "engine/controls/dropdown.h"
#include "engine/controls/input.h"
#include "engine/controls/toggle.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "frame/asset_folder.h"
#include "frame/loading_effect.h"
#include "frame/localization.h"
#include "frame/scene_transition.h"
#include "scenes/kit/kit.h"
#include "support/test_env.h"
#include "support/text_lines.h"

namespace {

using engine::Node;

// What BuildGallery leaves for the tests. The scene owns the nodes behind these pointers, while
// the question's handles are owned here.
struct Gallery {
  engine::Button* play = nullptr;
  // Points into `question`, so it is good just as long as that object lives.
  kit::Popup* popup = nullptr;
  std::unique_ptr<kit::Question> question;
  // Counted by the play button's click handler. Loading the gallery again does not reset it; SetUp
  // does.
  int taps = 0;
};
Gallery gallery;

// Runs again at every load of "Gallery" and overwrites the pointers. Several tests find nodes by
// the names given here, so renaming one breaks them.
void BuildGallery(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  Node& s = shell.safe;
  // Offsets count from the anchor with y upward: on the left a positive x leads inward, on the
  // right a negative one, and -60 is down from the top edge.
  kit::MakeCounterPill(s, "lives", "icon_life_5", {190, -60}, {300, 70}, true, kit::kTopLeft);
  kit::MakeCounterPill(s, "coins", "icon_coin", {-190, -60}, {300, 70}, true, kit::kTopRight)
      .value.SetText("1250");
  // LabelsFollowALanguageSwitch reads this heading, and expects the words of key 143 in both
  // languages.
  kit::Label(s, "heading",
             {.key = "143",
              .at = {0, -160},
              .anchor = kit::kTop,
              .fontSize = kit::theme::kTitle,
              .weight = engine::Text::Weight::ExtraBold});
  kit::Ribbon(s, "ribbon", "kit_title", {0, 380});
  gallery.play = &kit::Button(s, "playButton", {.text = "Level 24", .at = {0, 200}, .size = {380, 110}});
  // The handler needs no capture because `gallery` lives outside the function.
  gallery.play->onClick.Add([] { ++gallery.taps; });
  kit::Button(s, "secondary", {.label = "cancel", .style = kit::ButtonStyle::Secondary, .at = {-170, 60}});
  kit::Button(s, "pink", {.label = "ok", .style = kit::ButtonStyle::Pink, .at = {170, 60}});
  kit::Button(s, "price", {.text = "120", .style = kit::ButtonStyle::Price, .at = {-170, -60}});
  auto& round =
      kit::Button(s, "round", {.style = kit::ButtonStyle::Round, .icon = "icon_settings", .at = {60, -60}});
  // The badge is a child of the round button, so its offset is relative to that button and it
  // moves along with it.
  kit::MakeBadge(round.node(), "badge", {-6, -6});
  kit::Button(s, "close", {.style = kit::ButtonStyle::Close, .at = {230, -60}});
  // One switch starts on and the other is left as made, which gives the switch test both pictures
  // to compare.
  kit::Switch(s, "switch", {-200, -180}).SetIsOn(true);
  kit::Switch(s, "switchOff", {-40, -180});
  kit::Input(s, "input", {.placeholder = "kit_title", .at = {0, -290}});
  kit::Dropdown(s, "dropdown", {.options = {"日本語", "English"}, .at = {0, -390}});
  // The function builds one row, which serves as the template for the copies below.
  kit::List list = kit::MakeList(s, "list", {.at = {0, -560}, .size = {600, 220}}, [](Node& parent) -> Node& {
    engine::Image& row =
        kit::Image(parent, "row", {.sprite = "panel_row", .size = {560, 80}, .sliced = true});
    kit::Label(row.node(), "label", {.text = "row", .size = {500, 60}});
    return row.node();
  });
  for (int i = 0; i < 4; ++i) {
    // Each copy has a label of its own, so the label is looked up in the copy; changing the
    // template's would not number the rows.
    Node& row = Node::Clone(*list.rowTemplate, list.content);
    row.Find("label")->Get<engine::Text>()->SetText("Row " + std::to_string(i + 1));
  }
  gallery.question = std::make_unique<kit::Question>(
      kit::MakeQuestion(shell.popups, "question", {.title = "kit_title", .body = "tips1"}));
  // Taken after the question is in its final place on the heap, since the pointer must lead to
  // that object.
  gallery.popup = &gallery.question->popup;
}

// Each test starts from an empty `gallery` and loads the scene itself, as some need the language
// or the screen size set first.
class Kit : public ::testing::Test {
 protected:
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    gallery.question.reset();
    gallery = {};
    engine::scenes::Register("Gallery", BuildGallery);
  }
  void TearDown() override {
    engine::scenes::Shutdown();
    engine::screen::SetSize(720, 1280);
  }
  // Loads the gallery and lifts the scene overlay, as a scene does when it is ready.
  static void Open() {
    // The order matters: the scene must exist before its overlay can fade, and the 30 frames give
    // the fade half a second. A tap made sooner could land on the overlay.
    engine::scenes::LoadNow("Gallery");
    Frames(1);
    engine::Detach(SceneTransition::FadeOut());
    Frames(30);
  }
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime::Frame(1.0 / 60);
  }
  // The press and the release fall in different frames, and one more frame runs after the release,
  // so a test can check the result straight away.
  static void Tap(engine::Vec2 p) {
    engine::input::PointerDown(p);
    Frames(1);
    engine::input::PointerUp(p);
    Frames(1);
  }
  // Gives the point in screen pixels, the form in which Tap and Reaches are used here.
  static engine::Vec2 ScreenCentre(Node& node) {
    auto* canvas = node.GetInParent<engine::Canvas>();
    return canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint(node.rect().LocalRect().Center()));
  }
};

// Three sizes in two languages make 6 rounds with 3 pictures each, so 18 pictures with distinct
// names. They are meant to be looked at; the one thing checked is that the popup opens.
TEST_F(Kit, GalleryInBothLanguagesAndThreeScreens) {
  struct Screen {
    int w, h;
  };
  for (Screen screen : {Screen{720, 1280}, Screen{1080, 2340}, Screen{1536, 2048}}) {
    for (int language : {0, 1}) {
      engine::screen::SetSize(screen.w, screen.h);
      Localization::Initialize(language);
      engine::scenes::LoadNow("Gallery");
      Frames(1);
      // Saved before the fade starts, so this picture shows the overlay still covering the scene.
      testenv::SavePicture("kit-overlay-" + std::to_string(screen.w) + (language ? "-en" : "-ja"));
      engine::Detach(SceneTransition::FadeOut());
      Frames(30);
      std::string name =
          "kit-" + std::to_string(screen.w) + "x" + std::to_string(screen.h) + (language ? "-en" : "-ja");
      testenv::SavePicture(name);
      gallery.popup->dialog.Open();
      Frames(40);
      testenv::SavePicture(name + "-popup");
      EXPECT_TRUE(gallery.popup->dialog.IsOpened());
    }
  }
}

TEST_F(Kit, ButtonsTakeTapsAndAnOpenPopupLetsNoneThrough) {
  Open();
  // Measured once and used for every tap on the play button, so the same point is tried with and
  // without something over it.
  engine::Vec2 play = ScreenCentre(gallery.play->node());
  Tap(play);
  EXPECT_EQ(gallery.taps, 1);
  gallery.popup->dialog.Open();
  Frames(40);
  Tap(play);
  // Still 1: the popup lies over the button and keeps the tap from it.
  EXPECT_EQ(gallery.taps, 1);
  Tap(ScreenCentre(gallery.question->no.node()));
  Frames(40);
  EXPECT_FALSE(gallery.popup->dialog.IsOpened());
  // A tap that counts again shows that the popup stopped blocking once it was closed, not just
  // that it blocked while open.
  Tap(play);
  EXPECT_EQ(gallery.taps, 2);
  LoadingEffect::LoadingShow();
  // The loading overlay must block just as the popup did, so the count stays at 2 until it has
  // closed.
  Frames(10);
  Tap(play);
  EXPECT_EQ(gallery.taps, 2);
  LoadingEffect::LoadingClose();
  Frames(30);
  Tap(play);
  EXPECT_EQ(gallery.taps, 3);
}

TEST_F(Kit, AButtonThatHidesItselfOnItsClickStillSoundsTheTap) {
  // Checks that at least one sound was loaded, so a missing folder is reported here and not as a
  // silent button.
  ASSERT_GT(engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds"), 0);
  Open();
  // The new button is put beside the play button, after the gallery was built, so no other test
  // sees it.
  Node& parent = *gallery.play->node().parent();
  engine::Button& once = kit::Button(parent, "once", {.label = "ok", .at = {0, -300}});
  // The button belongs to the scene, which stays loaded until TearDown, so the captured reference
  // is still good when the click comes.
  once.onClick.Add([&once] { once.node().SetActive(false); });
  Frames(2);
  // Empties the record of played sounds, so that what is read after the tap comes from the tap
  // alone.
  engine::audio::TakePlayed();
  Tap(ScreenCentre(once.node()));
  EXPECT_FALSE(once.node().ActiveSelf());
  // Comparing the whole list means exactly one sound: none or a double click sound would both
  // fail.
  EXPECT_EQ(engine::audio::TakePlayed(), std::vector<std::string>{"button_1"});
  engine::audio::Close();
}

TEST_F(Kit, ASwitchShowsItsOnOrOffPictureAsTapsTurnIt) {
  Open();
  Node& root = engine::scenes::Active()->root();
  // Reads the picture afresh at each call, as a tap swaps the sprite on the same image.
  auto sprite = [&](const char* name) { return root.FindDeep(name)->Get<engine::Image>()->GetSprite(); };
  const engine::Sprite* on = engine::sprites::Find("toggle_on");
  const engine::Sprite* off = engine::sprites::Find("toggle_off");
  ASSERT_NE(on, nullptr);
  EXPECT_EQ(sprite("switch"), on);  // turned on by the scene data
  EXPECT_EQ(sprite("switchOff"), off);
  auto* toggle = root.FindDeep("switchOff")->Get<engine::Toggle>();
  Tap(ScreenCentre(toggle->node()));
  EXPECT_TRUE(toggle->IsOn());
  EXPECT_EQ(sprite("switchOff"), on);
  // The second tap checks the way back, since a switch that could only turn on would pass the
  // first half.
  Tap(ScreenCentre(toggle->node()));
  EXPECT_FALSE(toggle->IsOn());
  EXPECT_EQ(sprite("switchOff"), off);
}

// A switch, a dropdown and the dropdown's options click as the buttons do.
TEST_F(Kit, SwitchesAndDropdownsSoundTheirTaps) {
  ASSERT_GT(engine::audio::LoadFolder(testenv::AssetsDir() + "/sounds"), 0);
  Open();
  Node& root = engine::scenes::Active()->root();
  auto* dropdown = root.FindDeep("dropdown")->Get<engine::Dropdown>();
  engine::audio::TakePlayed();
  Tap(ScreenCentre(*root.FindDeep("switchOff")));
  // Reading the record also clears it, so the next check sees the next tap's sound alone.
  EXPECT_EQ(engine::audio::TakePlayed(), std::vector<std::string>{"button_1"}) << "the switch";
  Tap(ScreenCentre(dropdown->node()));
  // The options can be tapped just while the list is open, so the test stops here if it did not
  // open.
  ASSERT_TRUE(dropdown->IsExpanded());
  EXPECT_EQ(engine::audio::TakePlayed(), std::vector<std::string>{"button_1"}) << "the dropdown";
  Tap(ScreenCentre(*dropdown->node().Find("list")->FindDeep("item 1")));
  // Options count from 0, so "item 1" is the second one, English.
  EXPECT_EQ(dropdown->Value(), 1);
  EXPECT_EQ(engine::audio::TakePlayed(), std::vector<std::string>{"button_1"}) << "an option";
  engine::audio::Close();
}

// Each loading tip, in both languages, ends its lines without a word left alone on the last one.
TEST_F(Kit, EveryLoadingTipEndsItsLinesWell) {
  for (int language : {0, 1}) {
    Localization::Initialize(language);
    Open();
    // The tips belong to the loading overlay's card and can be found in the tree after the overlay
    // has faded.
    Node* card = engine::scenes::Active()->root().FindDeep("tipCard");
    ASSERT_NE(card, nullptr);
    int tips = 0;
    for (std::size_t i = 0; i < card->ChildCount(); ++i) {
      Node& tip = card->Child(i);
      // rfind with position 0 tests for a prefix: "tip3" would pass and "card" would not. The
      // heading shares the prefix but is no tip, so it is left out by name.
      if (tip.Name().rfind("tip", 0) != 0 || tip.Name() == "tipHeading") continue;
      // A tip may be hidden, so it is shown before its lines are measured.
      tip.SetActive(true);
      ++tips;
      EXPECT_EQ(testenv::StrandedTail(*tip.Get<engine::Text>()), "")
          << tip.Name() << ": " << tip.Get<engine::Text>()->GetText();
    }
    // Guards against a changed naming scheme, with which the loop would skip every child and still
    // pass.
    EXPECT_GT(tips, 10);
  }
}

TEST_F(Kit, SmallButtonsStillTakeTapsOnEightyUnits) {
  Open();
  Node* close = engine::scenes::Active()->root().FindDeep("close");
  ASSERT_NE(close, nullptr);
  engine::Vec2 centre = ScreenCentre(*close);
  // 72 units wide; a tap 38 units from its centre still reaches it.
  EXPECT_TRUE(engine::input::Reaches({centre.x + 38, centre.y}, *close));
  // The picture reaches 36 units from the centre and the 80-unit tap area 40. So 38 lies in the
  // added margin and 60 is well outside, which keeps the area from growing without limit.
  EXPECT_FALSE(engine::input::Reaches({centre.x + 60, centre.y}, *close));
}

// Reads text and taps nothing, so the overlay can stay up. The same label is read before and after
// the switch with no load between, so it must have changed by itself.
TEST_F(Kit, LabelsFollowALanguageSwitch) {
  Localization::Initialize(0);
  engine::scenes::LoadNow("Gallery");
  Frames(2);
  auto* heading = engine::scenes::Active()->root().FindDeep("heading")->Get<engine::Text>();
  EXPECT_EQ(heading->GetText(), "ライフ");
  Localization::Initialize(1);
  Frames(2);
  EXPECT_EQ(heading->GetText(), "Lives");
}

}  // namespace

namespace {

TEST_F(Kit, ADropdownOpensWithOneRowAnOptionAndTakesTheTappedOne) {
  Open();
  auto* dropdown = engine::scenes::Active()->root().FindDeep("dropdown")->Get<engine::Dropdown>();
  Tap(ScreenCentre(dropdown->node()));
  // The list is looked up after this check, as its rows are wanted in their open state.
  ASSERT_TRUE(dropdown->IsExpanded());
  Node* list = dropdown->node().Find("list");
  ASSERT_NE(list, nullptr);
  Node* second = list->FindDeep("item 1");
  ASSERT_NE(second, nullptr);
  Tap(ScreenCentre(*second));
  EXPECT_EQ(dropdown->Value(), 1);
}

}  // namespace
