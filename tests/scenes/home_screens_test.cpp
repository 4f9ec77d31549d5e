// The home scenes' windows as scene data builds them: how they are laid out and how they move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/controls/input.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/screen.h"
#include "engine/draw/sprite.h"
#include "engine/text/text.h"
#include "frame/asset_folder.h"
#include "frame/dialog_base.h"
#include "frame/localization.h"
#include "frame/localization_text.h"
#include "frame/scene_transition.h"
#include "home/rewards/login_bonus_dialog.h"
#include "home/scene/home_manager.h"
#include "home/scene/home_scene_manager.h"
#include "home/story/story_dialog.h"
#include "home/story/story_post_effect.h"
#include "home/support/faq_manager.h"
#include "scenes/home/home_screens.h"
#include "scenes/home/story_dialogs.h"
#include "scenes/home/support_dialogs.h"
#include "scenes/kit/kit.h"
#include "scenes/shop/shop_screens.h"
#include "support/test_env.h"
#include "support/text_lines.h"

namespace {

using engine::Node;
using engine::Vec2;

// The phone, the tall phone and the tablet that the windows are laid out for.
struct ScreenSize {
  // Width and height in pixels, passed as they are to engine::screen::SetSize.
  int w, h;
};
// The width to height ratios differ: about 0.56, 0.46 and 0.75. A window that merely fits one
// shape by luck shows up on another.
constexpr ScreenSize kScreenSizes[] = {{720, 1280}, {1080, 2340}, {1536, 2048}};

// Pointers into the scene that Build made last. The scene owns what they point at, so they hold
// good until the next load or Shutdown.
struct Screens {
  LoginBonusDialog* bonus = nullptr;
  HomeManager* home = nullptr;
  Node* snsButton = nullptr;
  StoryDialog* photo = nullptr;
  FAQManager* faq = nullptr;
};
Screens screens;

// The order matters: the tab bar comes before the story dialogs because they are handed its SNS
// button, which their picture has to follow.
void Build(engine::Scene& scene) {
  kit::Shell shell = kit::MakeShell(scene);
  Node& tabs = kit::Fill(shell.safe, "screens");
  screens.home = &scenes::AddHomeTab(tabs).manager;
  screens.bonus = &scenes::AddLoginBonusDialog(shell.popups);
  auto& manager = shell.safe.AddChild("homeSceneManager").Add<HomeSceneManager>();
  screens.snsButton = &scenes::AddTabBar(shell.safe, manager).sns.node();
  screens.photo = &scenes::AddStoryDialogs(shell.popups, {.snsButton = screens.snsButton}).capture;
  screens.faq = &scenes::AddFaqDialog(shell.popups);
}

// Every window of the Home scene that holds words of ours, side by side.
void BuildWindows(engine::Scene& scene) {
  // Nothing is stored in `screens` here; the test finds its labels by walking the tree. The
  // purchase dialogs are made before the shop, life and deposit dialogs that take them, and the
  // shop before the life dialog that points to it.
  kit::Shell shell = kit::MakeShell(scene);
  Node& tabs = kit::Fill(shell.safe, "screens");
  scenes::AddHomeTab(tabs);
  scenes::AddHelpTab(tabs, shell.popups);
  scenes::AddLoginBonusDialog(shell.popups);
  scenes::AddStageShortageDialog(shell.popups);
  scenes::AddRateDialog(shell.popups);
  scenes::AddLastStageDialog(shell.popups);
  scenes::AddTreasureChestDialog(shell.popups);
  scenes::PurchaseDialogs purchases = scenes::AddPurchaseDialogs(shell.popups);
  ShopManager& shop = scenes::AddShop(tabs, purchases, scenes::ShopForm::Home);
  scenes::AddLifeDialog(shell.popups, purchases, &shop, nullptr);
  scenes::AddDepositDialog(shell.popups, purchases, nullptr);
  scenes::AddFreeCoinDialog(shell.popups, nullptr);
}

// Each wrapped label under `node` that shows a text of ours by its key, shown or not, given that text.
void KeyedLabels(Node& node, std::vector<engine::Text*>& found) {
  // Four things must hold for a label to count: a Text, a LocalizationText beside it, wrapping
  // turned on, and a key that is not empty. The text is set here directly, so a label in a closed
  // window has the current language's words too.
  auto* label = node.Get<engine::Text>();
  if (auto* words = node.Get<LocalizationText>(); label && words && label->Wrap() && !words->key.empty()) {
    label->SetText(Localization::GetText(words->key));
    found.push_back(label);
  }
  // The walk goes on below a matching label as well, and does not look at whether a child is
  // active.
  for (std::size_t i = 0; i < node.ChildCount(); ++i) KeyedLabels(node.Child(i), found);
}

// Steps the engine by hand: a test loads the scene, acts, runs a number of frames and then
// measures positions on the screen.
class HomeScreens : public ::testing::Test {
 protected:
  // The atlases are loaded before a test builds a scene, so that sprites can be found by name.
  // Register just ties the name to Build; the building happens in Load.
  void SetUp() override {
    frame::SetAssetFolder(testenv::AssetsDir());
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    engine::scenes::Register("HomeScreens", Build);
  }
  // The screen size outlives a scene, so it is put back for the tests that never set one.
  void TearDown() override {
    engine::scenes::Shutdown();
    engine::screen::SetSize(720, 1280);
  }
  // Gives a freshly built scene with its overlay faded out. A test calls it again after changing
  // the screen size or the language, and must then read `screens` anew.
  static void Load() {
    screens = {};
    engine::scenes::LoadNow("HomeScreens");
    Frames(1);
    // The fade runs on by itself as frames are stepped, and the 30 frames after it give it half a
    // second.
    engine::Detach(SceneTransition::FadeOut());
    Frames(30);
  }
  // The step is fixed, so a count of frames is an exact time: 30 frames are 0.5 s and 36 are 0.6
  // s, however fast the test runs.
  static void Frames(int n) {
    for (int i = 0; i < n; ++i) engine::runtime::Frame(1.0 / 60);
  }
  // The top and bottom of a node on the screen, in pixels from the top.
  static std::pair<float, float> ScreenSpan(Node& node) {
    // Local y grows upward, so YMax is the top edge, while screen y grows downward. The first
    // value of the pair is therefore the smaller one. The root canvas does the conversion, since
    // the nearest canvas may be nested in it.
    auto* canvas = node.GetInParent<engine::Canvas>();
    engine::Rect r = node.rect().LocalRect();
    float top = canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint({r.x, r.YMax()})).y;
    float bottom = canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint({r.x, r.y})).y;
    return {top, bottom};
  }
  // Runs no frame after the release, so the caller's next frame is the first one after the tap and
  // can be checked too.
  static void TapAt(Vec2 at) {
    engine::input::PointerDown(at);
    Frames(1);
    engine::input::PointerUp(at);
  }
  // Takes the middle of the rectangle rather than the node's own origin, which depends on its
  // pivot.
  static Vec2 ScreenCentre(Node& node) {
    auto* canvas = node.GetInParent<engine::Canvas>();
    return canvas->RootCanvas().WorldToScreen(node.rect().TransformPoint(node.rect().LocalRect().Center()));
  }
};

TEST_F(HomeScreens, TheSevenBonusDaysStandFourOverThreeEachRowCentredOnEveryScreen) {
  for (ScreenSize size : kScreenSizes) {
    SCOPED_TRACE(size.w);
    engine::screen::SetSize(size.w, size.h);
    Load();
    screens.bonus->dialog->Open();
    Frames(40);
    // From a day's text the parents are its cell, the node that holds the cells, and then the
    // window whose middle the rows are measured against.
    Node& window = *screens.bonus->dayTexts[0]->node().parent()->parent()->parent();
    float middle = ScreenCentre(window).x;
    std::vector<Vec2> cells;
    // Cells 0 to 3 are the upper row and 4 to 6 the lower one.
    for (auto* day : screens.bonus->dayTexts) cells.push_back(ScreenCentre(*day->node().parent()));
    for (std::size_t i = 1; i < 4; ++i) EXPECT_NEAR(cells[i].y, cells[0].y, 0.5f);
    for (std::size_t i = 5; i < 7; ++i) EXPECT_NEAR(cells[i].y, cells[4].y, 0.5f);
    EXPECT_LT(cells[0].y, cells[4].y);  // screen pixels grow downward
    // A row of four has no middle cell, so its centre is half way between its first and last. In
    // the row of three it is cell 5 itself.
    EXPECT_NEAR((cells[0].x + cells[3].x) / 2, middle, 0.5f);
    EXPECT_NEAR(cells[5].x, middle, 0.5f);
    EXPECT_NEAR(cells[1].x - cells[0].x, cells[6].x - cells[5].x, 0.5f);
    // A card and its gap apart: 150 + 14 units down, 132 + 12 across.
    EXPECT_NEAR((cells[4].y - cells[0].y) / (cells[1].x - cells[0].x), 164.0f / 144.0f, 0.01f);
  }
}

TEST_F(HomeScreens, AReadyButtonsGlowBeatsWhileShownAndTakesUpTheBeatWhereItLeftOff) {
  Load();
  Node& glow = *screens.home->treasureEffect;
  auto* group = glow.Get<engine::CanvasGroup>();
  ASSERT_NE(group, nullptr);
  glow.SetActive(true);
  Frames(1);
  // The starting values lie outside the expected ranges, so the first sample replaces them.
  float least = 10, most = 0, faintest = 10, brightest = 0;
  // 144 frames are 2.4 s, so a beat lasts 1.2 s or 72 frames. Whole beats are sampled so that both
  // ends of the swing are met wherever the beat starts.
  for (int i = 0; i < 144; ++i) {  // two beats
    Frames(1);
    least = std::min(least, glow.rect().LocalScale().x);
    most = std::max(most, glow.rect().LocalScale().x);
    faintest = std::min(faintest, group->Alpha());
    brightest = std::max(brightest, group->Alpha());
  }
  EXPECT_NEAR(least, 0.85f, 0.01f);
  EXPECT_NEAR(most, 1.1f, 0.01f);
  EXPECT_NEAR(faintest, 0.55f, 0.01f);
  EXPECT_NEAR(brightest, 1.0f, 0.01f);
  // Hidden half way through a beat, it takes up the beat where it left off when shown again.
  Frames(36);
  float hidden = glow.rect().LocalScale().x;
  glow.SetActive(false);
  Frames(30);
  // Exact equality is right here: the beat must stand still during the 30 hidden frames.
  EXPECT_FLOAT_EQ(glow.rect().LocalScale().x, hidden);
  glow.SetActive(true);
  Frames(2);
  // The beat has moved on for two frames by now, so a small difference is allowed. It is a fifth
  // of the full swing of 0.25.
  EXPECT_NEAR(glow.rect().LocalScale().x, hidden, 0.05f);
}

// Compares two nodes from different parts of the scene, the picture in the popup and the button in
// the tab bar, by their centres on the screen.
TEST_F(HomeScreens, ThePhotoCutScenesPictureOfTheSnsButtonLiesOnTheRealOneAndFollowsIt) {
  for (ScreenSize size : kScreenSizes) {
    SCOPED_TRACE(size.w);
    engine::screen::SetSize(size.w, size.h);
    Load();
    screens.photo->dialog->Open();
    Frames(40);
    Node& cover = screens.photo->postAnim->snsButtonImage->node();
    Vec2 button = ScreenCentre(*screens.snsButton);
    EXPECT_NEAR(ScreenCentre(cover).x, button.x, 0.5f);
    EXPECT_NEAR(ScreenCentre(cover).y, button.y, 0.5f);
    // The bar moves: the picture is over the button again by the end of the frame.
    Node& bar = *screens.snsButton->parent();
    // Moving the parent leaves the button's own anchored position as it was, so the picture has to
    // follow where the button really stands.
    bar.rect().SetAnchoredPosition(bar.rect().AnchoredPosition() + Vec2{0, 60});
    Frames(1);
    // Makes sure that the button did move, 60 units up and so to a smaller y. Without this the
    // next two checks would also pass if nothing had moved.
    EXPECT_LT(ScreenCentre(*screens.snsButton).y, button.y - 1);
    EXPECT_NEAR(ScreenCentre(cover).x, ScreenCentre(*screens.snsButton).x, 0.5f);
    EXPECT_NEAR(ScreenCentre(cover).y, ScreenCentre(*screens.snsButton).y, 0.5f);
  }
}

TEST_F(HomeScreens, TheBonusDaysAlreadyTakenWearTheMarkOfThePlayersLanguageAndFollowASwitch) {
  const engine::Sprite* stamp = engine::sprites::Find("stamp_received");
  const engine::Sprite* tick = engine::sprites::Find("badge_check");
  // Both sprites must exist: if a lookup gave null, a mark without a picture would match it.
  ASSERT_NE(stamp, nullptr);
  ASSERT_NE(tick, nullptr);
  for (int language : {0, 1}) {
    // The language is set before Load, so the scene is built in it: 0 is Japanese and 1 is
    // English.
    UserData::SetLanguage(language);
    Localization::Initialize(language);
    Load();
    screens.bonus->dialog->Open();
    // The marks are turned on by hand, with two days as taken and the third as today, so the test
    // needs no saved bonus progress.
    for (std::size_t day = 0; day < 2; ++day) screens.bonus->alreadyGetObject[day]->SetActive(true);
    screens.bonus->todayObject[2]->SetActive(true);
    Frames(40);
    testenv::SavePicture(std::string("home-bonus-taken") + (language ? "-en" : "-ja"));
    for (std::size_t day = 0; day < 2; ++day) {
      Node& mark = *screens.bonus->alreadyGetObject[day];
      EXPECT_EQ(mark.Get<engine::Image>()->GetSprite(), language ? tick : stamp);
      // The mark covers the coin and leaves the day's name and its amount in sight.
      Node& cell = *mark.parent();
      // These heights are in world space, where y grows upward, so "below" means a smaller value,
      // the reverse of ScreenSpan.
      auto top = [](Node& n) { return n.rect().TransformPoint({0, n.rect().LocalRect().YMax()}).y; };
      auto bottom = [](Node& n) { return n.rect().TransformPoint({0, n.rect().LocalRect().y}).y; };
      EXPECT_LE(top(mark), bottom(screens.bonus->dayTexts[day]->node()) + 0.5f);
      EXPECT_GE(bottom(mark), top(*cell.Find("amount")) - 0.5f);
      EXPECT_GE(top(mark), top(*cell.Find("coin")));
    }
    // The settings switch the language while the window is open.
    Localization::Initialize(1 - language);
    Frames(1);
    // The expected sprites are swapped, as the language is now the other one: a window opened in
    // English must show the stamp after one frame, without a new load.
    EXPECT_EQ(screens.bonus->alreadyGetObject[0]->Get<engine::Image>()->GetSprite(), language ? stamp : tick);
  }
}

TEST_F(HomeScreens, NoWindowLeavesAWordAloneOnTheLastLineOfAText) {
  engine::scenes::Register("HomeWindows", BuildWindows);
  for (int language : {0, 1}) {
    UserData::SetLanguage(language);
    Localization::Initialize(language);
    engine::scenes::LoadNow("HomeWindows");
    Frames(1);
    // Collected anew for each language, since loading the scene again replaces the labels.
    std::vector<engine::Text*> labels;
    KeyedLabels(engine::scenes::Active()->root(), labels);
    // Guards against a walk that finds next to nothing, which would let the loop below pass
    // without checking a thing.
    EXPECT_GT(labels.size(), 10u);
    for (engine::Text* label : labels)
      EXPECT_EQ(testenv::StrandedTail(*label), "") << label->node().Path() << ": " << label->GetText();
  }
}

}  // namespace

// Opening a group or a question changes a row's height: the rows below move in the same frame, so
// no frame shows two rows over each other.
TEST_F(HomeScreens, TheQuestionsListShowsNoFrameWithItsRowsOverEachOtherAsTheyOpenAndClose) {
  Load();
  screens.faq->Open();
  Frames(40);
  const auto& groups = screens.faq->Items();
  // The first two groups are tapped and the third stays closed for comparison.
  ASSERT_GE(groups.size(), 3u);
  // Compares neighbouring groups: the bottom of one may pass the top of the next by half a pixel
  // at most, which leaves room for rounding. Writing i + 1 < size keeps an empty list from
  // wrapping around.
  auto overlapping = [&] {
    for (std::size_t i = 0; i + 1 < groups.size(); ++i)
      if (ScreenSpan(groups[i]->node()).second > ScreenSpan(groups[i + 1]->node()).first + 0.5f) return true;
    return false;
  };
  // Taps aim at the head because an open row is taller, and its centre may lie on the questions
  // inside it.
  auto head = [](Node& row) -> Node& { return *row.Find("head"); };
  int badFrames = 0;
  // Looks after every single frame, since an overlap that lasts one frame would be gone by the
  // end.
  auto watch = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      Frames(1);
      if (overlapping()) ++badFrames;
    }
  };
  TapAt(ScreenCentre(head(groups[0]->node())));
  watch(10);
  ASSERT_FALSE(groups[0]->Children().empty());
  // Opens a question inside the open group, so the group has to grow again and push the others
  // down.
  TapAt(ScreenCentre(head(groups[0]->Children()[0]->node())));
  watch(10);
  TapAt(ScreenCentre(head(groups[1]->node())));
  watch(10);
  // Closes the first group while the second is still open, so a tall row has to move up.
  TapAt(ScreenCentre(head(groups[0]->node())));
  watch(10);
  EXPECT_EQ(badFrames, 0);
  // Shows that the taps really opened something; a list that never changed would have no bad
  // frames either.
  EXPECT_GT(ScreenSpan(groups[1]->node()).second - ScreenSpan(groups[1]->node()).first,
            ScreenSpan(groups[2]->node()).second - ScreenSpan(groups[2]->node()).first);  // the open one
}
