#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/raster.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"
#include "engine/text/text.h"
#include "support/test_env.h"

namespace {

using engine::Color;
using engine::Node;

struct Picture {
  std::vector<std::uint8_t> rgba;
  int width = 0, height = 0;
  Color At(int x, int y) const {
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
  }
};

Picture Draw() {
  engine::runtime::Frame(1.0 / 60);
  Picture picture;
  const auto& list = engine::render::Last();
  engine::raster::Draw(list, picture.rgba);
  picture.width = list.width;
  picture.height = list.height;
  return picture;
}

class Drawing : public ::testing::Test {
 protected:
  void TearDown() override { engine::scenes::Shutdown(); }
  static Node& Canvas(engine::Scene& scene, Color clear) {
    auto& camera = scene.root().AddChild("camera").Add<engine::Camera>();
    camera.SetClearColor(clear);
    Node& canvas = scene.root().AddChild("canvas");
    canvas.Add<engine::Canvas>().SetWorldCamera(&camera);
    return canvas;
  }
};

TEST_F(Drawing, DesignSpaceIsLetterboxedOnATallScreenAndSortingOrderDecidesWhatIsOnTop) {
  engine::screen::SetSize(1080, 2340);
  engine::scenes::Register("A", [](engine::Scene& scene) {
    Node& canvas = Canvas(scene, Color::Hex(0x0000ff));
    Node& red = canvas.AddChild("red");
    red.Add<engine::Image>().SetColor(Color::Hex(0xff0000));
    red.rect().Stretch();
    // A later sibling canvas with a lower order is drawn first.
    Node& over = canvas.AddChild("over");
    auto& nested = over.Add<engine::Canvas>();
    nested.SetOverrideSorting(true);
    nested.SetSortingOrder(-1);
    over.Add<engine::Image>().SetColor(Color::Hex(0x00ff00));
    over.rect().SetSize({100, 100});
  });
  engine::scenes::LoadNow("A");
  Picture p = Draw();
  // 9:16 inside 1080x2340: 1080x1920, bands of 210 px above and below.
  auto* camera = engine::scenes::Active()->root().Find("camera")->Get<engine::Camera>();
  camera->SetViewport({0, 210.0f / 2340, 1, 1920.0f / 2340});
  p = Draw();
  EXPECT_EQ(p.At(540, 100).b, 0);   // outside the viewport nothing is drawn (no clear either)
  EXPECT_EQ(p.At(540, 1170).r, 1);  // the red panel covers the centre: the green canvas lies below
  EXPECT_EQ(p.At(10, 300).r, 1);
  engine::screen::SetSize(720, 1280);
}

TEST_F(Drawing, TextInksInsideItsRectangleInItsColour) {
  engine::scenes::Register("A", [](engine::Scene& scene) {
    Node& canvas = Canvas(scene, Color::White());
    Node& label = canvas.AddChild("label");
    auto& text = label.Add<engine::Text>();
    text.SetText("Orbelle クリア！");
    text.SetFontSize(60);
    text.SetColor(Color::Hex(0x000000));
    label.rect().SetSize({600, 100});
  });
  engine::scenes::LoadNow("A");
  Picture p = Draw();
  if (std::getenv("ORBELLE_SAVE_PICTURES")) engine::raster::SavePng("text.png", p.rgba, p.width, p.height);
  int inked = 0, outside = 0;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x) {
      if (p.At(x, y).r > 0.5f) continue;
      bool inside = x >= 60 && x < 660 && y >= 590 && y < 690;
      (inside ? inked : outside)++;
    }
  EXPECT_GT(inked, 2000);
  EXPECT_EQ(outside, 0);
}

}  // namespace
