/*
 * Runs small interface components on a fresh canvas and checks what they do after frames of a set
 * length. Pointer tests go through the real hit-testing in screen pixels, while positions are
 * compared in world or local units. The draw batches of the last frame show whether a component
 * that only takes taps stays invisible. The authoring commands are called directly and take effect
 * without a frame.
 */
#include "engine/controls/input.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "ui/components/bool_sprite_image.h"
#include "ui/components/child_changer.h"
#include "ui/components/raycast_target_changer.h"
#include "ui/components/ui_collider.h"
#include "ui/effects/follow_object.h"
#include "ui/effects/rotate.h"
#include "ui/effects/tap_anime.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::Vec2;

class Effects : public uitest::UiTest {
 protected:
  // Takes screen pixels. The frame between press and release lets the press be handled before the
  // pointer goes up.
  void Tap(Vec2 at) {
    engine::input::PointerDown(at);
    Frame();
    engine::input::PointerUp(at);
    Frame();
  }
};

TEST_F(Effects, EachTapShowsAnEffectUnderTheFingerAndThePoolGrowsOnlyToWhatWasSeenTogether) {
  Node& canvas = OpenCanvas();
  auto& controller = canvas.AddChild("tapEffect").Add<TapAnimeController>();
  controller.content = &canvas.AddChild("effects");
  Node& effect = Template(*controller.content, "effect", [](Node& n) {
    n.Add<engine::Image>();
    n.Add<TapAnime>();
  });
  // The template is hidden, so that only its copies are ever seen as effects.
  effect.SetActive(false);
  controller.tapAnime = effect.Get<TapAnime>();
  Frame();

  Tap({100, 200});
  ASSERT_TRUE(controller.objectPool);
  auto shown = controller.objectPool->ActiveObjeList();
  ASSERT_EQ(shown.size(), 1u);
  // Effects are placed in world units, so the position is turned back into pixels to compare it
  // with the tap.
  Vec2 onScreen = canvas.Get<engine::Canvas>()->WorldToScreen(shown[0]->rect().Position());
  EXPECT_NEAR(onScreen.x, 100, 0.01);
  EXPECT_NEAR(onScreen.y, 200, 0.01);
  TapAnime* first = shown[0];

  // The first effect is still playing after 0.3 s, so the second tap cannot reuse it and the pool
  // grows to two.
  Frame(0.3);
  Tap({300, 400});
  EXPECT_EQ(controller.objectPool->ActiveObjeList().size(), 2u);
  // 1.8 s is enough for both effects to end and go back to the pool.
  Frames(6, 0.3);
  EXPECT_TRUE(controller.objectPool->ActiveObjeList().empty());
  Tap({10, 10});
  // The very first copy is used again, and the count stays at two.
  EXPECT_EQ(controller.objectPool->ActiveObjeList(), std::vector<TapAnime*>{first});
  EXPECT_EQ(controller.objectPool->Count(), 2u);

  // An effect destroyed from outside is dropped, and a new copy takes its place when needed.
  Node::DestroyImmediate(first->node());
  Tap({20, 20});
  Tap({30, 30});
  EXPECT_EQ(controller.objectPool->ActiveObjeList().size(), 2u);
  EXPECT_EQ(controller.objectPool->Count(), 2u);
  controller.objectPool->Clear();
  EXPECT_TRUE(controller.objectPool->ActiveObjeList().empty());
}

TEST_F(Effects, SpinnerJumpsOnceAFrameHoweverLongTheFrame) {
  Node& canvas = OpenCanvas();
  auto& spinner = canvas.AddChild("spinner").Add<Rotate>();
  spinner.loadingImage = &canvas.AddChild("image");
  Frame(0.2);
  Frame(0.2);
  // Two frames of 0.2 s give two jumps of 30 degrees, however many steps would fit into that time.
  EXPECT_FLOAT_EQ(spinner.loadingImage->rect().LocalRotation(), 60);
  Frame(0.02);
  Frame(0.02);
  // 0.04 s is not enough for a jump. The long frames before left nothing over, or a jump would
  // have come here.
  EXPECT_FLOAT_EQ(spinner.loadingImage->rect().LocalRotation(), 60);
  Frame(0.02);  // 0.06 gathered
  EXPECT_FLOAT_EQ(spinner.loadingImage->rect().LocalRotation(), 90);
}

TEST_F(Effects, FollowerStandsOverItsTargetOnceItHasACamera) {
  Node& canvas = OpenCanvas();
  Node& target = canvas.AddChild("target");
  target.rect().SetAnchoredPosition({120, -300});
  Node& holder = canvas.AddChild("holder");
  // The holder stands away from the middle, so a follower that mixed up local and world positions
  // would be found out.
  holder.rect().SetAnchoredPosition({-50, 40});
  auto& follower = holder.AddChild("marker").Add<FollowObject>();
  follower.targetTrans = &target;
  follower.offset = {0, 25};
  Frame();
  // Without a camera the follower stays where it was made, although it has a target.
  EXPECT_EQ(follower.rect().LocalPosition(), Vec2(0, 0));
  follower.uiCamera = engine::scenes::Active()->root().Find("camera")->Get<engine::Camera>();
  target.rect().SetAnchoredPosition({100, -200});
  Frame();
  Vec2 at = follower.rect().Position();
  EXPECT_NEAR(at.x, 100, 0.01);
  // The target's new place plus the offset: -200 + 25 = -175.
  EXPECT_NEAR(at.y, -175, 0.01);
}

TEST_F(Effects, ShieldTakesTapsButDrawsNothingAndReadsClear) {
  Node& canvas = OpenCanvas();
  Node& button = canvas.AddChild("button");
  button.Add<engine::Image>();
  Node& shield = canvas.AddChild("shield");
  shield.rect().Stretch();
  auto& collider = shield.Add<UICollider>();
  collider.SetColor({1, 0, 0, 1});
  // The colour that was set is not kept: the shield always reads as clear.
  EXPECT_EQ(collider.GetColor(), (engine::Color{0, 0, 0, 0}));
  Frame();
  EXPECT_TRUE(engine::input::Reaches({360, 640}, shield));
  EXPECT_EQ(engine::render::Last().batches.size(), 1u);  // the button alone
  // The shield still covers the button, but without being a raycast target it lets the pointer
  // through.
  collider.SetRaycastTarget(false);
  Frame();
  EXPECT_TRUE(engine::input::Reaches({360, 640}, button));

  // The area is a child of the button, so a hit on it counts as reaching the button. It is 300
  // wide and reaches 150 from the middle, which takes in the point 140 to the right. The batch
  // count shows that it is not drawn either.
  auto& wider = button.AddChild("area").Add<ButtonExpansion>();
  wider.rect().SetSizeDelta({300, 300});
  Frame();
  EXPECT_TRUE(engine::input::Reaches({360 + 140, 640}, button));
  EXPECT_EQ(engine::render::Last().batches.size(), 1u);
}

TEST_F(Effects, AuthoringCommandsTakeWhatLiesBelowAndChangeItTogether) {
  Node& canvas = OpenCanvas();
  Node& group = canvas.AddChild("group");
  auto& a = group.AddChild("a").Add<engine::Image>();
  auto& b = group.AddChild("b").Add<engine::Image>();
  b.node().SetActive(false);

  auto& changer = group.Add<ChildChanger>();
  // Gathers the children below the group, the inactive b among them.
  changer.Reset();
  changer.pos = {5, 0};
  changer.AddPosition();
  changer.AddPosition();
  // Each call adds to the position, 5 + 5 = 10, whereas SetScale below puts the given value in
  // place.
  EXPECT_EQ(b.rect().LocalPosition(), Vec2(10, 0));
  changer.scl = {2, 2};
  changer.SetScale();
  EXPECT_EQ(a.rect().LocalScale(), Vec2(2, 2));

  auto& raycasts = group.Add<RaycastTargetChanger>();
  raycasts.Reset();
  raycasts.Disable();
  EXPECT_FALSE(a.RaycastTarget());
  EXPECT_FALSE(b.RaycastTarget());

  engine::Sprite on, off;
  // The image needs its sprite before Reset, which takes the current one as the sprite for true;
  // the test only sets the one for false.
  a.SetSprite(&on);
  auto& flag = a.node().Add<BoolSpriteImage>();
  flag.Reset();
  flag.falseSprite = &off;
  flag.Set(false);
  EXPECT_EQ(a.GetSprite(), &off);
  flag.Set(true);
  EXPECT_EQ(a.GetSprite(), &on);
}

}  // namespace
