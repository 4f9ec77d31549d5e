// The story's cut-scenes: each step's pictures, the pages in turn, the photo flying into the SNS tab,
// and the developer's viewer.
#include <gtest/gtest.h>

#include "data/master/mst_data.h"
#include "data/user/user_data.h"
#include "engine/motion/animator.h"
#include "home/story/debug_story_dialog.h"
#include "home/story/flower_sprite_manager.h"
#include "home/story/story_dialog.h"
#include "story_fixture.h"

namespace {

using engine::Node;
using storytest::screens;

// These tests play the cut-scenes in the two story dialogs, one for growing and one for photos,
// and check their pages, timing, sounds and clean-up. Play sets the story progress and opens a
// dialog, which picks its pages for the step after that progress; frames then carry it through its
// pages to its own closing. The closing is reported through one static flag shared by all calls of
// Play. The photo tests also follow the picture's flight to the SNS button, and the last test runs
// the same dialogs from the developer's viewer.
class Story : public storytest::HomeScreensTest {
 protected:
  void SetUp() override {
    HomeScreensTest::SetUp();
    OpenHome();
  }
  static StoryDialog& Grow() { return screens.story->grow; }
  static StoryDialog& Capture() { return screens.story->capture; }
  static std::vector<StoryAnimationPage*>& Pages(StoryDialog& dialog) {
    return dialog.storyAnimation->animPageList;
  }
  // Plays the step after the given progress, and reports the closing.
  static bool* Play(StoryDialog& dialog, int progress) {
    UserData::SetStoryProgress(progress);
    // The flag is static because the callback runs long after Play has returned. Each call resets
    // it and returns the same address, so a pointer from an earlier call reads the newest play.
    static bool closed;
    closed = false;
    dialog.Open([] { closed = true; }, false);
    return &closed;
  }
};

TEST_F(Story, EachStepShowsItsFlowerItsSproutOrItsSeed) {
  struct Case {
    int step;
    bool photo;
    std::vector<std::string> pictures;  // flower, then background, of each playable page
  } cases[] = {
      {1, false, {"image_sprite03_l", "image_sprite01_l"}},
      {26, false, {"image_sprite02_l", "image_flower07_l"}},
      {3, true, {"image_flower01_l", "image_flower_bg01"}},
      {7, true, {"image_flower02_l", "image_flower_bg03"}},
  };
  for (const Case& c : cases) {
    StoryDialog& dialog = c.photo ? Capture() : Grow();
    // Progress counts the steps already done, so progress 2 opens step 3.
    Play(dialog, c.step - 1);
    std::vector<std::string> shown;
    for (StoryAnimationPage* page : dialog.storyAnimation->playablePageList) {
      shown.push_back(SpriteOf(page->flowerImage));
      // Pages without a background have a null flowerBG. A grow step therefore lists two flower
      // pictures, and a photo step one flower and its background.
      if (page->flowerBG) shown.push_back(SpriteOf(page->flowerBG));
    }
    EXPECT_EQ(shown, c.pictures) << "step " << c.step;
    dialog.dialog->Close();
    // The closing needs time to finish before the next case, which may use the same dialog.
    Seconds(1);
  }
}

TEST_F(Story, APlantingPlaysTwoPagesInTurnThenClosesBeforeItsCleanUp) {
  bool* closed = Play(Grow(), 0);
  StoryAnimationPage& seed = *Pages(Grow())[0];
  StoryAnimationPage& sprout = *Pages(Grow())[1];
  ASSERT_EQ(Grow().storyAnimation->playablePageList.size(), 2u);
  EXPECT_EQ(Grow().titleText->GetText(), Localization::GetText("82"));
  EXPECT_EQ(Count(Played(), "seed"), 1);
  EXPECT_TRUE(Grow().plantAnim->node().ActiveSelf());
  EXPECT_FALSE(Grow().waterAnim->node().ActiveSelf());
  // The first page is there from the opening, at full strength; the second waits.
  EXPECT_TRUE(seed.node().ActiveSelf());
  EXPECT_FLOAT_EQ(seed.Canvas()->Alpha(), 1);
  EXPECT_FALSE(sprout.node().ActiveSelf());

  float fade = Grow().storyAnimation->fadeTime;
  // The first page's time counts from the end of the opening. Adding half a fade lands in the
  // middle of the change, where both alphas are near 0.5; the tolerance takes up the rounding to
  // whole frames.
  Seconds(Dialog::kDefaultOpenTime + seed.displayTime + fade / 2);
  // Half-way through the change: one fades out while the other fades in.
  EXPECT_TRUE(sprout.node().ActiveSelf());
  EXPECT_NEAR(sprout.Canvas()->Alpha(), 0.5f, 0.1f);
  EXPECT_NEAR(seed.Canvas()->Alpha(), 0.5f, 0.1f);
  // Finishes the fade and stops 0.2 s before the second page's time is up, so the closing has not
  // begun.
  Seconds(fade / 2 + sprout.displayTime - 0.2);
  EXPECT_FALSE(*closed);
  EXPECT_FLOAT_EQ(seed.Canvas()->Alpha(), 0);
  EXPECT_FLOAT_EQ(sprout.Canvas()->Alpha(), 1);

  // The caller's action runs first, then the cut-scene's own clean-up.
  bool animationShownAtClose = false;
  // Handlers already on the event are dropped first, so the one added next records whether the
  // animation is still active when the closing completes.
  Grow().dialog->closeCompleteEvent.RemoveAll();
  Grow().dialog->closeCompleteEvent.Add(
      [&] { animationShownAtClose = Grow().plantAnim->node().ActiveSelf(); });
  // 0.2 s of the page is left; the rest of the 0.3 and the final 0.1 are slack around the closing
  // time.
  Seconds(0.3 + Dialog::kDefaultCloseTime + 0.1);
  EXPECT_FALSE(Grow().dialog->IsOpened());
  EXPECT_TRUE(animationShownAtClose);
  EXPECT_EQ(UserData::StoryProgress(), 0) << "the cut-scene itself counts no step";
}

TEST_F(Story, TheCallersActionRunsOnceThenTheAnimationIsPutAway) {
  bool* closed = Play(Grow(), 1);
  EXPECT_EQ(Grow().titleText->GetText(), Localization::GetText("110"));
  EXPECT_TRUE(Grow().waterAnim->node().ActiveSelf());
  // The dialog closes by itself after its last page; the limit of 900 frames is 15 s of game time.
  ASSERT_TRUE(FramesUntil([&] { return !Grow().dialog->IsOpened(); }, 900));
  EXPECT_TRUE(*closed);
  EXPECT_FALSE(Grow().waterAnim->node().ActiveSelf());
  // The next opening does not run the last one's action again.
  *closed = false;
  UserData::SetStoryProgress(0);
  // The earlier callback would set the static flag again if the dialog had kept it, so a flag that
  // stays false shows that a null action replaces the old one.
  Grow().Open(nullptr, false);
  ASSERT_TRUE(FramesUntil([&] { return !Grow().dialog->IsOpened(); }, 900));
  EXPECT_FALSE(*closed);
}

TEST_F(Story, APhotoStaysOnItsOnePageAndFliesExactlyOntoTheTab) {
  bool* closed = Play(Capture(), 2);
  StoryAnimationPage& photo = *Pages(Capture())[0];
  StoryPostEffect& effect = *Capture().postAnim;
  Node& frame = *effect.cameraMaskRT;
  // Taken before any frame runs, so it is the resting place that the clean-up must restore.
  engine::Vec2 restingLocal = frame.rect().LocalPosition();
  EXPECT_EQ(Capture().titleText->GetText(), Localization::GetText("84"));
  EXPECT_EQ(Count(Played(), "shutter"), 1);
  EXPECT_TRUE(Capture().captureAnim->node().ActiveSelf());

  // The two waits check just before and just after the delay, 0.1 s on either side.
  Seconds(StoryPostEffect::kPlayDelay - 0.1);
  EXPECT_FALSE(effect.postEffectAnim->Enabled());
  Seconds(0.2);
  EXPECT_TRUE(effect.postEffectAnim->Enabled());
  EXPECT_TRUE(effect.postEffectAnim->IsName(StoryPostEffect::kIdleState));
  // Scale 0 marks the landing. The position has to be read at this moment, because closing the
  // dialog moves the frame back to where it started.
  ASSERT_TRUE(FramesUntil([&] { return frame.rect().LocalScale().x == 0; }, 120));
  engine::Vec2 landed = frame.rect().Position();
  engine::Vec2 button = screens.snsButton->rect().Position();
  EXPECT_NEAR(landed.x, button.x, 0.01f);
  EXPECT_NEAR(landed.y, button.y, 0.01f);
  // The one page never fades.
  EXPECT_FLOAT_EQ(photo.Canvas()->Alpha(), 1);

  ASSERT_TRUE(FramesUntil([&] { return !Capture().dialog->IsOpened(); }, 600));
  EXPECT_TRUE(*closed);
  // After closing, the animator is off and the frame has its size and place again, ready for the
  // next photo.
  EXPECT_FALSE(effect.postEffectAnim->Enabled());
  EXPECT_FLOAT_EQ(frame.rect().LocalScale().x, 1);
  EXPECT_NEAR(frame.rect().LocalPosition().x, restingLocal.x, 0.01f);
  EXPECT_NEAR(frame.rect().LocalPosition().y, restingLocal.y, 0.01f);
}

TEST_F(Story, TheFlightLandsOnTheButtonWhenTheLastFrameOvershoots) {
  StoryPostEffect& effect = *Capture().postAnim;
  Node& frame = *effect.cameraMaskRT;
  effect.pictureMoveTime = 0.5f;
  effect.MovePicture();
  // Frame is called directly because Frames has a fixed step of 1/60 s. The steps reach 0.2, 0.4
  // and 0.6 s, so the last one is at 1.2 times the flight's length and must be held at its end, or
  // the picture would pass the button.
  for (int i = 0; i < 3; ++i) engine::runtime::Frame(0.2);  // 0.6 s in three long frames
  engine::Vec2 button = screens.snsButton->rect().Position();
  EXPECT_NEAR(frame.rect().Position().x, button.x, 0.01f);
  EXPECT_NEAR(frame.rect().Position().y, button.y, 0.01f);
  EXPECT_FLOAT_EQ(frame.rect().LocalScale().x, 0);
  effect.ResetState();
  EXPECT_FLOAT_EQ(frame.rect().LocalScale().x, 1);
  EXPECT_NEAR(frame.rect().LocalPosition().x, effect.cameraMaskStartLocalPos.x, 0.01f);
}

TEST_F(Story, AStepThatNoPageShowsOpensNothing) {
  for (int progress : {3, 2, 88, 500}) {  // a chat, a photo in the grow dialog, past the end
    bool* closed = Play(Grow(), progress);
    // Long enough for a dialog opened by mistake to show itself or to run its callback.
    Seconds(10);
    EXPECT_FALSE(Grow().dialog->IsOpened()) << progress;
    EXPECT_FALSE(*closed) << progress;
  }
  // One mention in the log is enough here; it is not checked for each progress value.
  EXPECT_TRUE(log.Mentions("StoryDialog.Open"));
}

TEST_F(Story, TheViewerPlaysAnyFlowerAndTouchesNoStory) {
  DebugStoryDialog& viewer = *screens.debugStory;
  viewer.dialog->Open();
  Seconds(1);
  // More taps than there are flowers: the number stops at the last one and does not wrap around,
  // and likewise at 1 on the way back.
  for (int i = 0; i < 30; ++i) viewer.TapNext();
  EXPECT_EQ(viewer.id, DebugStoryDialog::kFlowerCount);
  for (int i = 0; i < 30; ++i) viewer.TapPrev();
  EXPECT_EQ(viewer.id, 1);
  for (int i = 0; i < 4; ++i) viewer.TapNext();
  EXPECT_EQ(viewer.idText->GetText(), "5");

  // A value that the viewer does not use itself, so that any write to the player's progress would
  // show at the end.
  UserData::SetStoryProgress(40);
  viewer.TapPostSNS();
  // The viewer keeps its own progress: 19 steps done opens step 20, the photo of flower 5.
  EXPECT_EQ(DebugStoryDialog::DebugStoryProgress, 19);
  EXPECT_EQ(SpriteOf(Capture().storyAnimation->playablePageList.front()->flowerImage), "image_flower05_l");
  Seconds(1);
  EXPECT_TRUE(Capture().dialog->IsOpened());
  EXPECT_FALSE(viewer.dialog->IsOpened());
  // The viewer steps aside for the cut-scene and opens again by itself when that ends, so the next
  // tap can follow directly.
  ASSERT_TRUE(FramesUntil([&] { return viewer.dialog->IsOpened(); }, 900));
  viewer.TapWatering();
  EXPECT_EQ(SpriteOf(Grow().storyAnimation->playablePageList.back()->flowerImage), "image_flower05_l");
  EXPECT_EQ(UserData::StoryProgress(), 40);
  // Playing the photo scene from the viewer stores no post either.
  EXPECT_EQ(UserData::PostSaveData(), "");
}

}  // namespace
