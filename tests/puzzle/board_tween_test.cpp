// The board's own tweens: the first value one frame in, the last exactly on the target.
#include "puzzle/board/board_tween.h"

#include <gtest/gtest.h>

#include "engine/core/clock.h"
#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using engine::Vec2;

// StartTask belongs to components, so the tweens need one to run on, even an empty one.
struct Host : engine::Component {};

class BoardTweens : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::scenes::Register("Tweens",
                             [](engine::Scene& scene) { scene.root().AddChild("host").Add<Host>(); });
    engine::scenes::LoadNow("Tweens");
    host = engine::scenes::Active()->root().Find("host")->Get<Host>();
    node = &host->node().AddChild("moved");
  }
  void TearDown() override { engine::scenes::Shutdown(); }
  Host* host = nullptr;
  engine::Node* node = nullptr;
};

TEST_F(BoardTweens, AMoveSetsEasedPlacesFromOneFrameInAndEndsOnItsTarget) {
  // Sets the frame time that the tween's first step uses: StartTask already moves the node, by
  // 0.15 of 0.4 seconds, which is 0.375 of the way in time. The next frame makes it 0.75, and the
  // third would reach 1.125, so the move has to stop at the target.
  engine::runtime::Frame(0.15);
  host->StartTask(Orbelle::Game::BoardTween::UpdateMove(node, {100, 0}, 0.4f, engine::Ease::InOutQuad));
  EXPECT_FLOAT_EQ(node->rect().LocalPosition().x, 100 * engine::Eased(engine::Ease::InOutQuad, 0.375f));
  engine::runtime::Frame(0.15);
  EXPECT_FLOAT_EQ(node->rect().LocalPosition().x, 100 * engine::Eased(engine::Ease::InOutQuad, 0.75f));
  engine::runtime::Frame(0.15);
  EXPECT_EQ(node->rect().LocalPosition(), (Vec2{100, 0}));
}

TEST_F(BoardTweens, AScaleEndsExactlyOnItsTargetOnBothAxes) {
  engine::runtime::Frame(1.0 / 60);
  host->StartTask(Orbelle::Game::BoardTween::UpdateScale(node, 1.2f, 0.2f));
  EXPECT_GT(node->rect().LocalScale().x, 1);
  // 0.2 seconds are 12 frames. Thirteen after the first step run past the end, where the scale
  // must equal 1.2 without rounding error.
  for (int i = 0; i < 13; ++i) engine::runtime::Frame(1.0 / 60);
  EXPECT_EQ(node->rect().LocalScale(), (Vec2{1.2f, 1.2f}));
}

}  // namespace
