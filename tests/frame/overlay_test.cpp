/*
 * Steps the frame loop by hand to check two overlays: one that covers a scene until its content is
 * ready and again while changing to another, and one that blocks taps while something is busy.
 * Home and Game are built alike, and a case reads the live components through Current, acts
 * through the static calls and counts frames of a sixtieth of a second until a state is reached.
 * Pointers from Current belong to one scene, so they have to be fetched again after a load.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "frame/loading_effect.h"
#include "frame/scene_transition.h"
#include "scene_kit.h"

namespace {

using engine::Node;
using frametest::Frames;
using frametest::FramesUntil;

// The busy overlay sorts at 100 and the scene overlay at 101, so the scene overlay lies on top
// when both show; the content canvas stays at 0.
constexpr int kOverlayOrder = 100;

// Awaits the overlay's fade-out when told, like a scene's controller once its content is built.
struct Controller : engine::Component {
  bool ready = false;
  void BeReady() { StartRoutine(Ready()); }
  engine::Task<> Ready() {
    co_await SceneTransition::FadeOut();
    // Set only once the awaited fade has ended, so the frames counted until ready measure the
    // length of the fade-out.
    ready = true;
  }
};

struct Scene {
  SceneTransition* overlay = nullptr;
  LoadingEffect* busy = nullptr;
  frametest::TapCounter* control = nullptr;
  Controller* controller = nullptr;
};

// Works only while a scene made by BuildScreen is active: Bare has neither overlay, and the
// pointers found here are used unchecked.
Scene Current() {
  Node& root = engine::scenes::Active()->root();
  Scene s;
  s.overlay = root.FindDeep("sceneOverlay")->Get<SceneTransition>();
  s.busy = root.FindDeep("busyOverlay")->Get<LoadingEffect>();
  s.control = root.FindDeep("control")->Get<frametest::TapCounter>();
  s.controller = root.Get<Controller>();
  return s;
}

// A screen with a control, the scene overlay with three tips and the busy overlay with a spinner.
void BuildScreen(engine::Scene& scene) {
  scene.root().Add<Controller>();
  frametest::Control(frametest::Canvas(scene.root(), "content"));

  Node& cover = frametest::Canvas(scene.root(), "sceneOverlay", kOverlayOrder + 1);
  auto& overlay = cover.Add<SceneTransition>();
  overlay.canvas = cover.Get<engine::Canvas>();
  overlay.canvasGroup = &cover.Add<engine::CanvasGroup>();
  frametest::Shield(cover);
  for (const char* tip : {"tip1", "tip2", "tip3"}) overlay.tipsObjects.push_back(&cover.AddChild(tip));

  Node& busyNode = frametest::Canvas(scene.root(), "busyOverlay", kOverlayOrder);
  auto& busy = busyNode.Add<LoadingEffect>();
  busy.loadingCanvas = busyNode.Get<engine::Canvas>();
  // The busy overlay starts hidden: canvas off, alpha 0 and spinner off. The scene overlay's
  // canvas is left on, because a scene is expected to start covered.
  busy.loadingCanvas->SetEnabled(false);
  busy.loadingCanvasGroup = &busyNode.Add<engine::CanvasGroup>();
  busy.loadingCanvasGroup->SetAlpha(0);
  frametest::Shield(busyNode);
  auto& spinner = busyNode.AddChild("spinner").Add<engine::Graphic>();
  spinner.SetEnabled(false);
  busy.loadingAnimator = &spinner;
}

int ActiveTips(const SceneTransition& overlay) {
  int active = 0;
  for (Node* tip : overlay.tipsObjects) active += tip->ActiveSelf() ? 1 : 0;
  return active;
}

class Overlays : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"Home", "Game"}) engine::scenes::Register(name, BuildScreen);
    engine::scenes::Register(
        "Bare", [](engine::Scene& scene) { frametest::Control(frametest::Canvas(scene.root(), "c")); });
    // Home is loaded and run for one frame, so a case begins with components that have already
    // been through the loop.
    engine::scenes::LoadNow("Home");
    Frames(1);
  }
  void TearDown() override { engine::scenes::Shutdown(); }
};

TEST_F(Overlays, SceneStartsCoveredWithOneTipAndLetsTapsThroughOnlyOnceFadedOut) {
  Scene home = Current();
  EXPECT_EQ(SceneTransition::Instance(), home.overlay);
  EXPECT_TRUE(home.overlay->canvas->Enabled());
  EXPECT_EQ(home.overlay->canvasGroup->Alpha(), 1);
  EXPECT_EQ(ActiveTips(*home.overlay), 1);
  frametest::Tap();
  EXPECT_EQ(home.control->taps, 0);

  // Nobody said the scene is ready: it stays covered.
  Frames(60);
  EXPECT_EQ(home.overlay->canvasGroup->Alpha(), 1);

  home.controller->BeReady();
  int frames = FramesUntil([&] { return home.controller->ready; });
  // 18 frames of 1/60 s make a fade of 0.3 s; one frame either way is allowed for where the first
  // step falls.
  EXPECT_NEAR(frames, 18, 1);
  EXPECT_FALSE(home.overlay->canvas->Enabled());
  EXPECT_EQ(home.overlay->canvasGroup->Alpha(), 0);
  frametest::Tap();
  EXPECT_EQ(home.control->taps, 1);
}

TEST_F(Overlays, ChangeFadesInThenLoadsOneFrameLaterAndIgnoresASecondChange) {
  Scene home = Current();
  home.controller->BeReady();
  FramesUntil([&] { return home.controller->ready; });

  SceneTransition::Change("Game");
  EXPECT_TRUE(home.overlay->canvas->Enabled());
  EXPECT_EQ(home.overlay->sceneName, "Game");
  Frames(5);
  SceneTransition::Change("Bare");  // a second tap while the first change runs
  EXPECT_EQ(home.overlay->sceneName, "Game");
  frametest::Tap();
  EXPECT_EQ(home.control->taps, 0);  // the fading overlay already takes the taps

  // Counts from the call to Change: 5 frames, 2 more inside Tap, then the rest, about 11, to reach
  // the 18 of a full fade.
  int toOpaque = 5 + 2 + FramesUntil([&] { return home.overlay->canvasGroup->Alpha() >= 1; });
  EXPECT_NEAR(toOpaque, 18, 1);
  // The last fade step, the step that holds it opaque, then the load at the end of the next frame.
  EXPECT_EQ(FramesUntil([] { return engine::scenes::ActiveName() == "Game"; }), 2);
  // The extra frames would let a queued change to Bare come through; staying in Game shows that
  // the second call was dropped.
  Frames(30);
  EXPECT_EQ(engine::scenes::ActiveName(), "Game");

  Scene game = Current();
  EXPECT_EQ(SceneTransition::Instance(), game.overlay);
  EXPECT_EQ(game.overlay->canvasGroup->Alpha(), 1);
  EXPECT_EQ(ActiveTips(*game.overlay), 1);
}

TEST_F(Overlays, WithoutAnOverlayFadeOutEndsAtOnceAndChangeLoadsDirectly) {
  engine::scenes::LoadNow("Bare");
  EXPECT_EQ(SceneTransition::Instance(), nullptr);
  bool done = false;
  // The flag is passed as a parameter because a coroutine copies its parameters into its own
  // frame, whereas a capture would stay in the lambda object.
  auto await = [](bool* flag) -> engine::Task<> {
    co_await SceneTransition::FadeOut();
    *flag = true;
  };
  engine::Detach(await(&done));
  // No frame has run since Detach, so the await must have finished within the call.
  EXPECT_TRUE(done);
  SceneTransition::Change("Game");
  Frames(1);
  EXPECT_EQ(engine::scenes::ActiveName(), "Game");
}

TEST_F(Overlays, ChangeToAMissingSceneLogsAndGivesTheScreenBack) {
  std::vector<std::string> errors;
  engine::log::AddListener([&](engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error) errors.emplace_back(line);
  });
  Scene home = Current();
  SceneTransition::Change("Nowhere");
  // FramesUntil gives -1 when its limit runs out, so a result above 0 means that the cover did go
  // away, and not in the same frame as the call.
  EXPECT_GT(FramesUntil([&] { return !home.overlay->canvas->Enabled(); }), 0);
  EXPECT_EQ(errors.size(), 1u);
  EXPECT_FALSE(home.overlay->IsChanging());
  // A second change that succeeds shows that the failed one left nothing behind to block it.
  SceneTransition::Change("Game");
  FramesUntil([] { return engine::scenes::ActiveName() == "Game"; });
  EXPECT_EQ(engine::scenes::ActiveName(), "Game");
}

TEST_F(Overlays, BusyOverlayIsOneFlagAndOneCloseHidesIt) {
  Scene home = Current();
  home.controller->BeReady();
  FramesUntil([&] { return home.controller->ready; });
  auto& group = *home.busy->loadingCanvasGroup;

  LoadingEffect::LoadingClose();  // nothing was shown
  EXPECT_FALSE(home.busy->loadingCanvas->Enabled());

  LoadingEffect::LoadingShow();
  EXPECT_TRUE(home.busy->loadingCanvas->Enabled());
  EXPECT_TRUE(home.busy->loadingAnimator->Enabled());
  Frames(3);
  // A second show during the fade-in must not restart it: the 3 frames already run and about 9
  // more make 12, or 0.2 s.
  LoadingEffect::LoadingShow();
  EXPECT_NEAR(FramesUntil([&] { return group.Alpha() >= 1; }), 9, 1);  // a fifth of a second in all
  frametest::Tap();
  EXPECT_EQ(home.control->taps, 0);

  LoadingEffect::LoadingClose();
  // The flag clears at once, while the canvas stays on for the 12 frames of the fade-out.
  EXPECT_FALSE(LoadingEffect::IsLoading());
  EXPECT_NEAR(FramesUntil([&] { return !home.busy->loadingCanvas->Enabled(); }), 12, 1);
  EXPECT_EQ(group.Alpha(), 0);
  EXPECT_FALSE(home.busy->loadingAnimator->Enabled());
  frametest::Tap();
  EXPECT_EQ(home.control->taps, 1);
}

TEST_F(Overlays, BusyOverlayShownAndClosedInOneFrameTurnsBackAtOnce) {
  Scene home = Current();
  LoadingEffect::LoadingShow();
  // No frame has run yet, so an alpha above 0 means that the show takes its first fade step within
  // the call; the close below steps back in the same way.
  float shown = home.busy->loadingCanvasGroup->Alpha();
  EXPECT_GT(shown, 0);
  LoadingEffect::LoadingClose();
  EXPECT_LT(home.busy->loadingCanvasGroup->Alpha(), shown);
  EXPECT_LE(FramesUntil([&] { return !home.busy->loadingCanvas->Enabled(); }), 2);
}

TEST_F(Overlays, BusyFlagOutlivesTheSceneAndOnlyACloseClearsIt) {
  LoadingEffect::LoadingShow();
  engine::scenes::LoadNow("Game");
  Frames(1);
  Scene game = Current();
  LoadingEffect::LoadingShow();  // still set from the last scene: nothing shows
  Frames(20);
  EXPECT_FALSE(game.busy->loadingCanvas->Enabled());
  LoadingEffect::LoadingClose();
  EXPECT_FALSE(LoadingEffect::IsLoading());
  // With the flag cleared by the close, a show works on the new scene's overlay.
  LoadingEffect::LoadingShow();
  EXPECT_TRUE(game.busy->loadingCanvas->Enabled());
}

}  // namespace
