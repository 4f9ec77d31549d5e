/*
 * Checks how cameras and panels are fitted to the screen: the main camera gets a centred 9:16
 * area, two further cameras get the bands left over, and a panel's anchors follow the safe area.
 * Each test sets the screen size before it opens the scene, because the fitting reads that size as
 * the components start up. Viewports are fractions of the screen, while the safe area is given in
 * pixels.
 */
#include "ui/screen_fit/adjust_aspect.h"
#include "ui/screen_fit/out_camera.h"
#include "ui/screen_fit/safe_area_panel.h"
#include "ui_fixture.h"

namespace {

using engine::Node;
using engine::Rect;

void ExpectRect(Rect actual, Rect expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << what;
  EXPECT_NEAR(actual.width, expected.width, 1e-4) << what;
  EXPECT_NEAR(actual.height, expected.height, 1e-4) << what;
}

class ScreenFit : public uitest::UiTest {
 protected:
  struct Cameras {
    engine::Camera* main;
    OutCamera* bands;
  };
  Cameras Open() {
    OpenCanvas([](Node& canvas) {
      Node& root = *canvas.parent();
      root.Find("camera")->Add<AdjustAspect>();
      // Both components are added while the scene is being built, so the viewports are already set
      // when Open looks the cameras up.
      root.AddChild("bands").Add<OutCamera>().Reset();
    });
    Node& root = engine::scenes::Active()->root();
    return {root.Find("camera")->Get<engine::Camera>(), root.Find("bands")->Get<OutCamera>()};
  }
};

TEST_F(ScreenFit, MainCameraTakesTheLargestCentred9By16RectangleAndTheBandsTheRest) {
  struct Case {
    int width, height;
    Rect main, first, second;
  };
  // At 1080 wide, 9:16 needs a height of 1920 out of 2340, about 0.82, which leaves about 0.09
  // above and below.
  const float tall = 1920.0f / 2340, tallBand = (1 - tall) / 2;
  // At 1080 high, 9:16 needs a width of 607.5 out of 1920.
  const float wide = 607.5f / 1920, wideBand = (1 - wide) / 2;
  // An exact 9:16 screen still has two bands, each of no width. At 1536x2048 the main width is
  // 2048 * 9 / 16 = 1152, or 0.75 of the screen, with 0.125 on either side.
  const Case cases[] = {
      {720, 1280, {0, 0, 1, 1}, {0, 0, 0, 1}, {1, 0, 0, 1}},
      {1080, 2340, {0, tallBand, 1, tall}, {0, 0, 1, tallBand}, {0, 1 - tallBand, 1, tallBand}},
      {1536, 2048, {0.125f, 0, 0.75f, 1}, {0, 0, 0.125f, 1}, {0.875f, 0, 0.125f, 1}},
      {1920, 1080, {wideBand, 0, wide, 1}, {0, 0, wideBand, 1}, {1 - wideBand, 0, wideBand, 1}},
  };
  for (const auto& c : cases) {
    engine::screen::SetSize(c.width, c.height);
    Cameras cameras = Open();
    std::string what = std::to_string(c.width) + "x" + std::to_string(c.height);
    ExpectRect(cameras.main->Viewport(), c.main, what);
    ASSERT_EQ(cameras.bands->targets.size(), 2u);
    EXPECT_EQ(cameras.bands->targets[0]->node().Name(), "Camera1");
    ExpectRect(cameras.bands->targets[0]->Viewport(), c.first, what);
    ExpectRect(cameras.bands->targets[1]->Viewport(), c.second, what);
    // Closing the scene lets the next size start with newly built cameras.
    engine::scenes::Shutdown();
  }
}

TEST_F(ScreenFit, AScreenOfNoSizeOrAMissingCameraChangesNothing) {
  engine::screen::SetSize(0, 0);
  Cameras cameras = Open();
  ExpectRect(cameras.main->Viewport(), {0, 0, 1, 1}, "0x0");
  // A viewport other than the default would reveal a write of any kind, even of the full
  // rectangle.
  cameras.main->SetViewport({0.1f, 0.1f, 0.5f, 0.5f});
  AdjustAspect::Adjust(cameras.main);
  ExpectRect(cameras.main->Viewport(), {0.1f, 0.1f, 0.5f, 0.5f}, "0x0");

  // The cast names the camera form, since Adjust is also called with a node below.
  AdjustAspect::Adjust(static_cast<engine::Camera*>(nullptr));
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "cameraが設定されていません。"));
  Node& plain = engine::scenes::Active()->root().AddChild("plain");
  AdjustAspect::Adjust(&plain);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "plain"));
  lines.clear();
  OutCamera::Adjust({}, 9, 16);
  EXPECT_TRUE(Logged(engine::LogLevel::Info, "cameraが設定されていません。"));
}

TEST_F(ScreenFit, SafeAreaPanelFillsTheAreaOnceForEachNewArea) {
  engine::screen::SetSize(1080, 2340);
  engine::screen::SetSafeArea({0, 102, 1080, 2136});
  Node& canvas = OpenCanvas();
  Node& panelNode = canvas.AddChild("safeArea");
  panelNode.rect().SetSizeDelta({40, 40});
  auto& panel = panelNode.Add<SafeAreaPanel>();
  EXPECT_EQ(panelNode.rect().SizeDelta(), engine::Vec2(40, 40));  // no rectangle yet: nothing
  panel.Reset();
  EXPECT_EQ(panelNode.rect().SizeDelta(), engine::Vec2(0, 0));
  // 102 / 2340 is 0.0436, and the top edge is (102 + 2136) / 2340 = 0.9564. With a size delta of 0
  // the panel ends exactly at its anchors.
  EXPECT_NEAR(panelNode.rect().AnchorMin().y, 0.0436, 1e-4);
  EXPECT_NEAR(panelNode.rect().AnchorMax().y, 0.9564, 1e-4);
  EXPECT_EQ(panelNode.rect().AnchorMax().x, 1);

  // A size set by hand shows whether Apply writes again: it would go back to 0.
  panelNode.rect().SetSizeDelta({5, 5});
  panel.Apply({0, 102, 1080, 2136});  // the same area again
  EXPECT_EQ(panelNode.rect().SizeDelta(), engine::Vec2(5, 5));

  auto& fresh = canvas.AddChild("other").Add<SafeAreaPanel>();
  // The rectangle is assigned directly, without Reset, so that no area has been applied before the
  // call below.
  fresh.m_rect = &fresh.rect();
  fresh.rect().SetSizeDelta({5, 5});
  fresh.Apply({0, 0, 0, 0});  // equals the starting value, so it is never applied
  EXPECT_EQ(fresh.rect().SizeDelta(), engine::Vec2(5, 5));
}

}  // namespace
