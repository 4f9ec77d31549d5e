// The item bar's button: what it shows for what the player holds, what the board allows and what a
// tutorial step asks, and its flourish that plays once in its life.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/user/user_data.h"
#include "engine/controls/button.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/motion/animator.h"
#include "engine/text/text.h"
#include "puzzle/views/puzzle_item_button.h"
#include "support/test_env.h"

namespace {

using engine::Node;
using Orbelle::Game::PuzzleItemButton;

// The loaded scene owns all of these; the pointers are only good until it is shut down.
struct ButtonParts {
  PuzzleItemButton* button = nullptr;
  engine::Image* frame = nullptr;
  engine::Image* icon = nullptr;
  engine::Button* control = nullptr;
  Node* volume = nullptr;
  engine::Text* volumeText = nullptr;
  Node* buy = nullptr;
  engine::Text* price = nullptr;
  Node* unusable = nullptr;
  Node* finger = nullptr;
  engine::Animator* animator = nullptr;
};
// Build receives nothing but the scene, so it hands the parts to the tests through this variable.
// SetUp clears it before each load, and Build fills it again.
ButtonParts parts;

void Build(engine::Scene& scene) {
  Node& canvas = scene.root().AddChild("canvas");
  canvas.Add<engine::Canvas>();
  Node& node = canvas.AddChild("itemButton");
  parts.button = &node.Add<PuzzleItemButton>();
  parts.frame = &node.Add<engine::Image>();
  parts.control = &node.Add<engine::Button>();
  parts.icon = &node.AddChild("icon").Add<engine::Image>();
  parts.volume = &node.AddChild("volume");
  parts.volumeText = &parts.volume->Add<engine::Text>();
  parts.buy = &node.AddChild("buy");
  parts.price = &parts.buy->Add<engine::Text>();
  parts.unusable = &node.AddChild("unusable");
  parts.finger = &node.AddChild("finger");
  // The animator sits on a child that starts inactive, so a test can tell whether Initialize
  // switched the flourish on. The idle state gives it something other than the available state to
  // be in.
  Node& effect = node.AddChild("effect");
  parts.animator = &effect.Add<engine::Animator>();
  engine::AnimationClip clip("available");
  clip.Track("", engine::Prop::Scale).Key(0, 1).Key(0.5f, 1.2f);
  parts.animator->AddState("Idle", engine::AnimationClip("idle"));
  parts.animator->AddState(PuzzleItemButton::kAvailableState, std::move(clip));
  effect.SetActive(false);

  PuzzleItemButton& b = *parts.button;
  b.frameImage = parts.frame;
  b.iconImages = {parts.icon};
  b.itemButton = parts.control;
  b.volumeObject = parts.volume;
  b.volumeText = parts.volumeText;
  b.buyButtonObject = parts.buy;
  b.priceText = parts.price;
  b.unusableObject = parts.unusable;
  b.tutorialObject = parts.finger;
  b.animator = parts.animator;
}

class ItemButton : public ::testing::Test {
 protected:
  void SetUp() override {
    // The atlases come first because Initialize puts frames and icons on the images, and the tests
    // read those sprites by name.
    engine::sprites::LoadFolder(testenv::AssetsDir() + "/atlases", 1);
    parts = {};
    engine::scenes::Register("ItemButton", Build);
    engine::scenes::LoadNow("ItemButton");
    engine::runtime::Frame(1.0 / 60);
  }
  void TearDown() override { engine::scenes::Shutdown(); }
};

// The first members are what the button is given, the rest what it must show for them. The count
// is compared even where the volume part is hidden, as with "0" in the first case.
struct Case {
  const char* what;
  int held;
  bool interactable, isTutorial, isFreeUse, finger;
  // What it shows
  bool buy, volume, unusable, control, fingerShown;
  const char* count;
  const char* frame;
};

// One button goes through all the cases in turn, so each Initialize must also undo what the last
// one showed. The lit frame needs an item really held and allowed: the free tutorial item shows a
// count of 1 but keeps "bt_4_off" while none is held.
TEST_F(ItemButton, ShowsHeldCountPriceAndWhetherTheItemMayBeUsed) {
  const Case cases[] = {
      {"none held, allowed, paid", 0, true, false, false, false,  //
       true, false, false, true, false, "0", "bt_4_off"},
      {"three held, allowed", 3, true, false, false, false,  //
       false, true, false, true, false, "3", "bt_4_on"},
      {"held but not allowed on this board", 2, false, false, false, false,  //
       false, false, true, false, false, "2", "bt_4_off"},
      {"free but not allowed still shows the free one", 0, false, false, true, false,  //
       false, true, true, false, false, "1", "bt_4_off"},
      {"free tutorial item with none held", 0, true, true, true, true,  //
       false, true, false, true, true, "1", "bt_4_off"},
      {"tutorial without the hand", 1, true, true, true, false,  //
       false, true, false, true, false, "1", "bt_4_on"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The held count is not an argument; the button takes it from the user data, so it must be set
    // before the redraw.
    UserData::SetBomb(c.held);
    // The second argument says whether the item can be paid for. It is false throughout, yet the
    // control still follows interactable alone, so an item out of reach can be tapped.
    parts.button->Initialize(ItemCategory::Bomb, false, c.interactable, c.isTutorial, c.isFreeUse, c.finger,
                             nullptr, 120);
    EXPECT_EQ(parts.buy->ActiveSelf(), c.buy);
    EXPECT_EQ(parts.price->GetText(), "120");
    EXPECT_EQ(parts.volume->ActiveSelf(), c.volume);
    EXPECT_EQ(parts.volumeText->GetText(), c.count);
    EXPECT_EQ(parts.unusable->ActiveSelf(), c.unusable);
    EXPECT_EQ(parts.control->Interactable(), c.control);
    EXPECT_EQ(parts.finger->ActiveSelf(), c.fingerShown);
    ASSERT_NE(parts.frame->GetSprite(), nullptr);
    EXPECT_EQ(parts.frame->GetSprite()->name, c.frame);
    EXPECT_EQ(parts.button->HasTutorialCanvas(), c.isTutorial);
  }
}

TEST_F(ItemButton, FlourishPlaysOnceTheFirstTimeTheItemIsUsableAndPaid) {
  UserData::SetShuffle(0);
  PuzzleItemButton& b = *parts.button;
  // Each of these two calls lacks one of the conditions. Neither may use up the single flourish,
  // which the call that meets both must still get.
  EXPECT_FALSE(b.Initialize(ItemCategory::Shuffle, true, false, false, false, false, nullptr, 90))
      << "not allowed on this board";
  EXPECT_FALSE(b.Initialize(ItemCategory::Shuffle, false, true, false, false, false, nullptr, 90))
      << "cannot be paid";
  EXPECT_FALSE(parts.animator->node().ActiveSelf());

  EXPECT_TRUE(b.Initialize(ItemCategory::Shuffle, true, true, false, false, false, nullptr, 90));
  EXPECT_TRUE(parts.animator->node().ActiveSelf());
  EXPECT_EQ(parts.animator->CurrentStateName(), PuzzleItemButton::kAvailableState);
  EXPECT_FALSE(b.Initialize(ItemCategory::Shuffle, true, true, false, false, false, nullptr, 90))
      << "a later redraw does not play it again";
}

TEST_F(ItemButton, TutorialLayerLiftsTheButtonAboveTheFilterUntilTheStepEnds) {
  PuzzleItemButton& b = *parts.button;
  b.Initialize(ItemCategory::ReleaseBarrier, true, true, true, true, true, nullptr, 200);
  auto* canvas = b.node().Get<engine::Canvas>();
  ASSERT_NE(canvas, nullptr);
  EXPECT_TRUE(canvas->OverrideSorting());
  EXPECT_GT(canvas->SortingOrder(), 0) << "above the screen's own layer, where the filter lies";
  // The same step is drawn twice, as happens when the bar is redrawn during a tutorial. The search
  // includes the button's own node, so the count of 1 is its own layer.
  b.Initialize(ItemCategory::ReleaseBarrier, true, true, true, true, true, nullptr, 200);
  std::vector<engine::Canvas*> canvases;
  b.node().GetAllInChildren(canvases);
  EXPECT_EQ(canvases.size(), 1u) << "a second tutorial redraw adds no second layer";

  // The finger flag stays true on purpose: once the step is over, the hand must hide even when it
  // is asked for. No frame runs before the checks, so the layer has to be gone when Initialize
  // returns.
  b.Initialize(ItemCategory::ReleaseBarrier, true, true, false, false, true, nullptr, 200);
  EXPECT_EQ(b.node().Get<engine::Canvas>(), nullptr);
  EXPECT_FALSE(parts.finger->ActiveSelf()) << "the hand goes with the layer";
}

TEST_F(ItemButton, ATapCallsTheBoardWithTheItemAndShowsItsIcon) {
  std::vector<ItemCategory> clicked;
  parts.button->Initialize(
      ItemCategory::BreakBlock, true, true, false, false, false,
      [&](ItemCategory c) { clicked.push_back(c); }, 200);
  parts.button->Click();
  // Comparing the whole vector also proves that one click makes exactly one call.
  EXPECT_EQ(clicked, std::vector<ItemCategory>{ItemCategory::BreakBlock});
  ASSERT_NE(parts.icon->GetSprite(), nullptr);
  EXPECT_EQ(parts.icon->GetSprite()->name, "item_puzzle_4");
}

}  // namespace
