/*
 * Opens and closes popups in a running scene and checks the frames they take, the events they fire
 * and the values they end on. MakePopup builds a closed popup, wires its parts to a Dialog and
 * counts that dialog's events; the fixture loads a Home scene with a control that counts the taps
 * reaching it. Animation lengths are counted in frames of 1/60 s, so half a second is 30.
 * DialogBase keeps its lists and counts across dialogs and scenes, so a dialog that is destroyed
 * has to leave them too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/scene.h"
#include "engine/motion/animation_clip.h"
#include "frame/dialog.h"
#include "scene_kit.h"
#include "ui/components/ui_collider.h"

namespace {

using engine::Node;
using frametest::Frames;
using frametest::FramesUntil;
using Kind = Dialog::AnimType;

// The order a popup has from its scene. A show-on-top dialog replaces it when it opens: the
// stacking test expects orders from 1 upwards.
constexpr int kSceneDialogOrder = 10;

// A popup as scene data lays one out: its own canvas (hidden), a shield, a dimming back panel,
// a canvas group and a window.
struct Popup {
  // The scene's nodes own what these pointers lead to. After a scene change or DestroyImmediate,
  // the two counters are what can still be read.
  Dialog* dialog;
  Node* window;
  engine::Graphic* back;
  UICollider* shield;
  engine::CanvasGroup* group;
  int opened = 0, closed = 0;

  engine::RectTransform& Rect() const { return window->rect(); }
};

std::unique_ptr<Popup> MakePopup(Node& parent, const char* name) {
  auto popup = std::make_unique<Popup>();
  Node& node = parent.AddChild(name);
  node.rect().Stretch();
  auto& canvas = node.Add<engine::Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(kSceneDialogOrder);
  canvas.SetEnabled(false);
  Dialog& dialog = node.Add<Dialog>();
  dialog.canvas = &canvas;
  dialog.canvasGroup = &node.Add<engine::CanvasGroup>();

  Node& shield = node.AddChild("shield");
  shield.rect().Stretch();
  dialog.uiCollider = &shield.Add<UICollider>();
  // Off while nothing moves: opening turns it on, and it is off again once the dialog is fully
  // open.
  dialog.uiCollider->SetEnabled(false);
  Node& back = node.AddChild("back");
  back.rect().Stretch();
  dialog.background = &back.Add<engine::Graphic>();
  dialog.background->SetColor(engine::Color::Black().WithAlpha(0));
  dialog.background->SetRaycastTarget(false);  // so that only the shield keeps taps away here
  Node& window = node.AddChild("window");
  window.rect().SetSize({560, 620});
  dialog.window = &window;

  popup->dialog = &dialog;
  popup->window = &window;
  popup->back = dialog.background;
  popup->shield = dialog.uiCollider;
  popup->group = dialog.canvasGroup;
  // The events keep the popup's plain address. The unique_ptr holds that address steady when
  // ownership moves, as into the growing vector of the stacking test, and the popup has to live as
  // long as its dialog can fire an event.
  Popup* self = popup.get();
  dialog.openCompleteEvent.Add([self] { ++self->opened; });
  dialog.closeCompleteEvent.Add([self] { ++self->closed; });
  return popup;
}

class Dialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::scenes::Register(
        "Home", [](engine::Scene& scene) { frametest::Control(frametest::Canvas(scene.root(), "content")); });
    engine::scenes::LoadNow("Home");
    Frames(1);
  }
  void TearDown() override {
    // The time scale is global and one test lowers it, so it is put back for whichever test comes
    // next.
    engine::Time::SetTimeScale(1);
    engine::scenes::Shutdown();
  }
  static Node& Root() { return engine::scenes::Active()->root(); }
  static frametest::TapCounter& Control() {
    // Looked up on each call, since a scene change replaces the nodes.
    return *Root().FindDeep("control")->Get<frametest::TapCounter>();
  }
  static int UntilStill(const Popup& p) {
    // Gives back the number of frames that ran, to be compared with the length of the animation.
    return FramesUntil([&] { return !p.dialog->IsAnimated(); });
  }
};

// A popup still open when its scene unloads (a stage left from its pause window) leaves nothing
// behind: the list of open windows stays as long as the open windows, stage after stage.
TEST_F(Dialogs, PopupsLeftOpenBySceneChangesDoNotPileUp) {
  constexpr int kSceneChanges = 20;
  // Close is not called here. If each scene change left its entry behind, the list would hold 21
  // at the end.
  for (int i = 0; i < kSceneChanges; ++i) {
    auto p = MakePopup(Root(), "pause");
    p->dialog->openAnimType = Kind::None;
    p->dialog->Open();
    engine::scenes::LoadNow("Home");
  }
  auto last = MakePopup(Root(), "pause");
  last->dialog->openAnimType = Kind::None;
  last->dialog->Open();
  EXPECT_EQ(DialogBase::OpenWindowList().size(), 1u);
}

TEST_F(Dialogs, OpeningAndClosingAnimateOnTheHostBlockTapsAndDropRequestsMadeMeanwhile) {
  auto p = MakePopup(Root(), "dialog");
  p->dialog->openAnimType = Kind::PoppingScale;
  p->dialog->Open();
  // The dialog counts as opened from the request on; the end of the animation is told by
  // IsAnimated and the completion event.
  EXPECT_TRUE(p->dialog->IsOpened());
  EXPECT_TRUE(p->dialog->IsAnimated());
  EXPECT_TRUE(p->shield->Enabled());
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 1);
  // The animation is run by a node in the persistent scene, so it does not need the dialog's own
  // node to be active.
  EXPECT_NE(engine::scenes::Persistent().Find(DialogBase::kThreadName), nullptr);

  frametest::Tap();
  EXPECT_EQ(Control().taps, 0) << "the shield takes taps while the dialog moves";
  p->dialog->Close();  // dropped: the dialog is opening
  EXPECT_TRUE(p->dialog->OpenFlag());

  // Opening takes half a second, 30 frames; the 2 added here are those that ran during the tap.
  EXPECT_NEAR(2 + UntilStill(*p), 30, 1);
  EXPECT_EQ(p->opened, 1);
  EXPECT_EQ(p->closed, 0);
  EXPECT_TRUE(p->dialog->IsOpened());
  EXPECT_FALSE(p->shield->Enabled());
  EXPECT_EQ(p->Rect().LocalScale(), engine::Vec2(1, 1));
  EXPECT_FLOAT_EQ(p->back->GetColor().a, 0.55f);
  EXPECT_EQ(p->group->Alpha(), 1);
  frametest::Tap();
  // One tap in all: the earlier one was blocked, not kept for later.
  EXPECT_EQ(Control().taps, 1);

  p->dialog->Open();  // already open: no animation, no event
  EXPECT_FALSE(p->dialog->IsAnimated());
  EXPECT_EQ(p->opened, 1);

  p->dialog->Close();
  Frames(3);
  p->dialog->Open();  // dropped: the dialog is closing
  // Closing takes a third of a second, 20 frames, of which 3 ran before the dropped Open.
  EXPECT_NEAR(3 + UntilStill(*p), 20, 1);
  EXPECT_FALSE(p->dialog->IsOpened());
  EXPECT_FALSE(p->dialog->OpenFlag());
  EXPECT_EQ(p->closed, 1);
  EXPECT_EQ(p->opened, 1);
  EXPECT_FLOAT_EQ(p->Rect().LocalScale().x, Dialog::closedScale);
  EXPECT_EQ(p->back->GetColor().a, 0);
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 0);
  EXPECT_TRUE(DialogBase::OpenWindowList().empty());
}

TEST_F(Dialogs, EveryKindEndsOnItsExactValuesAndTheNextOpeningPutsThePlacedPoseBack) {
  struct Case {
    Kind kind;
    engine::Vec2 openPos, openScale, closedPos, closedScale;
  };
  // Neither coordinate is zero, so the table can tell the kinds apart: the slides keep x at 40 and
  // bring y to 0, while the others leave both as placed.
  const engine::Vec2 placed{40, 120};
  const Case cases[] = {
      {Kind::PoppingScale, placed, {1, 1}, placed, {0.8f, 0.8f}},
      {Kind::Slide_Up, {40, 0}, {1, 1}, {40, -800}, {1, 1}},
      {Kind::Curtain, {40, 0}, {1, 1}, {40, 800}, {1, 1}},
      {Kind::ScaleY, placed, {1, 1}, placed, {1, 0}},
      {Kind::LinearScale, placed, {1, 1}, placed, {0.8f, 0.8f}},
      {Kind::Alpha, placed, {1, 1}, placed, {1, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    auto p = MakePopup(Root(), "dialog");
    p->Rect().SetAnchoredPosition(placed);
    p->dialog->openAnimType = c.kind;
    p->dialog->closeAnimType = c.kind;
    // The second round begins from the pose the first one closed on. If that were not put back, a
    // closed scale or position would carry over into the next opening.
    for (int round = 0; round < 2; ++round) {
      p->dialog->Open();
      if (round == 1) {
        // Back at the placed pose before the first step, which starts from the kind's own start.
        if (c.kind == Kind::Slide_Up) EXPECT_LT(p->Rect().AnchoredPosition().y, -600);
        if (c.kind == Kind::ScaleY) EXPECT_LT(p->Rect().LocalScale().y, 0.1f);
        EXPECT_EQ(p->Rect().AnchoredPosition().x, placed.x);
      }
      UntilStill(*p);
      EXPECT_EQ(p->Rect().AnchoredPosition(), c.openPos);
      EXPECT_EQ(p->Rect().LocalScale(), c.openScale);
      EXPECT_FLOAT_EQ(p->back->GetColor().a, p->dialog->maxAlpha);
      p->dialog->Close();
      UntilStill(*p);
      EXPECT_EQ(p->Rect().AnchoredPosition(), c.closedPos);
      EXPECT_EQ(p->Rect().LocalScale(), c.closedScale);
      EXPECT_EQ(p->group->Alpha(), 0);
      EXPECT_EQ(p->closed, round + 1);
    }
    // The node goes before p does, because its events hold p's address.
    Node::DestroyImmediate(p->dialog->node());
  }
}

TEST_F(Dialogs, WithNoDurationOrKindNoneTheEventFiresInsideTheRequest) {
  auto p = MakePopup(Root(), "dialog");
  p->dialog->openAnimTime = 0;
  p->dialog->openAnimType = Kind::PoppingScale;
  p->dialog->Open();
  // No frame has run since Open, so the event must have been fired within the call itself.
  EXPECT_EQ(p->opened, 1);
  EXPECT_FALSE(p->dialog->IsAnimated());
  EXPECT_EQ(p->group->Alpha(), 1);

  // A value that neither opening nor closing ends on, so that a write to the group would show.
  p->group->SetAlpha(0.3f);
  p->dialog->Close(Kind::None);
  EXPECT_EQ(p->closed, 1);
  EXPECT_FALSE(p->dialog->IsOpened());
  EXPECT_EQ(p->back->GetColor().a, 0);
  EXPECT_FLOAT_EQ(p->group->Alpha(), 0.3f) << "kind None leaves the group alone";
  EXPECT_EQ(p->dialog->closeAnimType, Kind::LinearScale) << "the configured kind is put back";

  // A kind passed with the request holds for that request; afterwards openAnimType reads as it was
  // configured.
  p->dialog->Open(Kind::None, {});
  EXPECT_EQ(p->opened, 2);
  EXPECT_FLOAT_EQ(p->back->GetColor().a, 0.55f);
  EXPECT_EQ(p->dialog->openAnimType, Kind::PoppingScale);
}

TEST_F(Dialogs, ClipKindSamplesItsClipAndFadesOverTwoThirdsOrFallsBackToPopping) {
  auto p = MakePopup(Root(), "dialog");
  auto clip = std::make_shared<engine::AnimationClip>("open");
  // The track names the child of the dialog's node. Its x goes from -300 at 0 s to 0 at 1.5 s, so
  // playing forwards ends on 0 and playing backwards on -300.
  clip->Track("window", engine::Prop::PositionX).Linear().Key(0, -300).Key(1.5f, 0);
  p->dialog->openAnimationClip = clip;
  p->dialog->closeAnimType = Kind::AnimationClip;
  p->dialog->closeAnimationClip = clip;  // played backwards, from its end to its start

  p->dialog->Open();  // the configured open kind is the clip
  int faded = FramesUntil([&] { return p->group->Alpha() >= 1; });
  EXPECT_NEAR(faded, 20, 1) << "two thirds of half a second";
  // The fade is done while the window is still between the two keys; it reaches the last key by
  // the time the dialog is still.
  EXPECT_GT(p->Rect().AnchoredPosition().x, -300);
  EXPECT_LT(p->Rect().AnchoredPosition().x, 0);
  UntilStill(*p);
  EXPECT_EQ(p->Rect().AnchoredPosition().x, 0);
  p->dialog->Close();
  UntilStill(*p);
  EXPECT_EQ(p->Rect().AnchoredPosition().x, -300);

  auto q = MakePopup(Root(), "plain");  // the clip kind without a clip
  q->dialog->Open();
  Frames(2);
  EXPECT_LT(q->Rect().LocalScale().x, 1) << "popping in";
  // With the 2 frames already run this makes 30, where the clip's fade took 20.
  EXPECT_NEAR(FramesUntil([&] { return q->group->Alpha() >= 1; }), 28, 1) << "over the whole half second";
}

TEST_F(Dialogs, ShowOnTopDialogsStackAndCloseTheirGaps) {
  std::vector<std::unique_ptr<Popup>> popups;
  for (const char* name : {"A", "B", "C", "D"}) {
    popups.push_back(MakePopup(Root(), name));
    popups.back()->dialog->showTop = true;
    // With no duration a request is complete when it returns, so the orders can be read without
    // running a frame.
    popups.back()->dialog->openAnimTime = 0;
    popups.back()->dialog->closeAnimTime = 0;
  }
  auto order = [&](int i) { return popups[static_cast<std::size_t>(i)]->dialog->canvas->SortingOrder(); };
  for (int i = 0; i < 3; ++i) popups[static_cast<std::size_t>(i)]->dialog->Open();
  EXPECT_EQ(order(0), 1);
  EXPECT_EQ(order(1), 2);
  EXPECT_EQ(order(2), 3);
  // This is the order the next show-on-top dialog will get, one above the highest in use.
  EXPECT_EQ(DialogBase::CurrentOrderLayer(), 4);

  popups[1]->dialog->Close();
  // B gives up order 2, so C moves down from 3 to 2 and D, opened next, gets 3.
  EXPECT_EQ(order(2), 2);
  EXPECT_EQ(DialogBase::CurrentOrderLayer(), 3);
  popups[3]->dialog->Open();
  EXPECT_EQ(order(3), 3);

  // A destroyed dialog gives up its place as a closed one does.
  Node::DestroyImmediate(popups[0]->dialog->node());
  EXPECT_EQ(order(2), 1);
  EXPECT_EQ(order(3), 2);
  EXPECT_EQ(DialogBase::CurrentOrderLayer(), 3);
  EXPECT_EQ(DialogBase::ShowTopWindowList().size(), 2u);
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 2);

  // A scene change destroys the rest: the next scene's first show-on-top dialog is at the bottom again.
  engine::scenes::LoadNow("Home");
  EXPECT_EQ(DialogBase::CurrentOrderLayer(), DialogBase::kFirstOrderLayer);
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 0);
  auto next = MakePopup(Root(), "E");
  next->dialog->showTop = true;
  next->dialog->Open();
  EXPECT_EQ(next->dialog->canvas->SortingOrder(), 1);
}

TEST_F(Dialogs, AutoCloseCountsScaledTimeFromOpenCompletionWhileTheObjectIsActive) {
  auto p = MakePopup(Root(), "dialog");
  p->dialog->openAnimTime = 0;
  p->dialog->ignoreTimeScale = true;
  p->dialog->SetAutoCloseTime(0.5f);
  p->dialog->Open();
  // The wait ends when the closing animation starts, 0.5 s or 30 frames after the opening
  // completed. The time set once serves the later openings as well.
  EXPECT_NEAR(FramesUntil([&] { return p->dialog->IsAnimated(); }), 30, 1);
  UntilStill(*p);
  EXPECT_EQ(p->closed, 1);

  p->dialog->Open();
  Frames(10);
  p->dialog->node().SetActive(false);  // the countdown waits
  Frames(60);
  EXPECT_EQ(p->closed, 1);
  p->dialog->node().SetActive(true);
  engine::Time::SetTimeScale(0.5f);  // counted on scaled time whatever the animation runs on
  // Of the countdown's 30 frames, 10 ran before the pause. The other 20 take 40 at half speed.
  EXPECT_NEAR(FramesUntil([&] { return p->dialog->IsAnimated(); }), 40, 1);
  engine::Time::SetTimeScale(1);
  UntilStill(*p);

  // Closed by hand first: the countdown runs out on the closed dialog and does nothing.
  p->dialog->Open();
  Frames(5);
  p->dialog->Close();
  UntilStill(*p);
  int closed = p->closed;
  // With the 5 frames before closing and those of the closing itself, this goes well past the 30
  // of the countdown.
  Frames(40);
  EXPECT_EQ(p->closed, closed);
  EXPECT_FALSE(p->dialog->IsOpened());
}

TEST_F(Dialogs, AutoCloseThatRunsOutExactlyOnZeroStillCloses) {
  auto p = MakePopup(Root(), "dialog");
  p->dialog->openAnimTime = 0;
  p->dialog->closeAnimTime = 0;
  p->dialog->SetAutoCloseTime(0.5f);
  p->dialog->Open();
  // Quarters are exact in binary, so the remainder is 0 and not slightly below. A check for less
  // than 0 would keep the dialog open for another frame.
  engine::runtime::Frame(0.25);
  engine::runtime::Frame(0.25);  // 0.5 - 0.25 - 0.25 is exactly 0
  EXPECT_EQ(p->closed, 1);
}

TEST_F(Dialogs, HiddenObjectsStayAttachedAndShowWhileTheDialogCloses) {
  auto p = MakePopup(Root(), "dialog");
  Node& tabs = Root().AddChild("tabs");
  // The dialog keeps these references: a later Open() without a list hides the same objects again.
  p->dialog->Open({engine::Ref<Node>(tabs)});
  EXPECT_TRUE(tabs.ActiveSelf()) << "hidden once fully open";
  UntilStill(*p);
  EXPECT_FALSE(tabs.ActiveSelf());
  p->dialog->Close();
  // Shown with the request to close, before a frame of the animation has run.
  EXPECT_TRUE(tabs.ActiveSelf());
  UntilStill(*p);
  p->dialog->Open();
  UntilStill(*p);
  EXPECT_FALSE(tabs.ActiveSelf());
  p->dialog->Close();
  Node::DestroyImmediate(tabs);  // a hidden object that is gone is skipped
  UntilStill(*p);
  p->dialog->Open();
  UntilStill(*p);
  EXPECT_EQ(p->opened, 3);
}

TEST_F(Dialogs, AnimationsGoOnSideBySideWhileTheirObjectsAreInactiveAndEndWithTheirDialog) {
  auto a = MakePopup(Root(), "A");
  auto b = MakePopup(Root(), "B");
  a->dialog->openAnimType = b->dialog->openAnimType = Kind::LinearScale;
  a->dialog->Open();
  Frames(10);
  b->dialog->Open();
  a->dialog->node().SetActive(false);
  // A ends on its own frame 30, when B is at its frame 20 and needs 10 more: neither waits for the
  // other.
  EXPECT_NEAR(10 + FramesUntil([&] { return a->opened == 1; }), 30, 1);
  EXPECT_EQ(b->opened, 0);
  EXPECT_GT(b->Rect().LocalScale().x, 0.8f);
  EXPECT_NEAR(FramesUntil([&] { return b->opened == 1; }), 10, 1);

  // Destroyed mid-way, a dialog's animation simply stops.
  b->dialog->Close();
  Frames(2);
  Node::DestroyImmediate(b->dialog->node());
  Frames(30);
  // B is taken off the count although its closing did not finish.
  EXPECT_EQ(DialogBase::GetOpenedWindowNum(), 1) << "A, open on an inactive object";
}

}  // namespace
