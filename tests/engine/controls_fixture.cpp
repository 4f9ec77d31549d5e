/*
 * Gives each test a fresh scene with a canvas and drives it through whole frames. Pointer events
 * are only queued by the helpers, and the Input phase of the next frame handles them before the
 * Draw phase builds the picture, so each helper runs a frame after the event it sends.
 */
#include "controls_fixture.h"

#include "engine/controls/input.h"
#include "engine/core/frame.h"
#include "engine/core/scene.h"
#include "engine/draw/canvas.h"
#include "engine/draw/image.h"
#include "engine/draw/render.h"
#include "engine/draw/screen.h"

namespace uitest {

void Ui::SetUp() {
  // The frame systems outlive a single test; adding them again would handle input and build the
  // drawing twice a frame.
  static bool systemsAdded = false;
  if (!systemsAdded) {
    systemsAdded = true;
    engine::frame::AddSystem(engine::frame::Phase::Input, [] { engine::input::Process(); });
    engine::frame::AddSystem(engine::frame::Phase::Draw, [] { engine::render::Build(); });
  }
  engine::screen::SetSize(720, 1280);
  // Drops whatever an earlier test left pressed or focused.
  engine::input::Reset();
  engine::scenes::Register(
      "ui", [](engine::Scene& scene) { scene.root().AddChild("canvas").Add<engine::Canvas>(); });
  engine::scenes::LoadNow("ui");
}

void Ui::TearDown() {
  engine::input::Reset();
  engine::scenes::Shutdown();
}

engine::Node& Ui::Canvas() const { return *engine::scenes::Active()->root().Find("canvas"); }

engine::Node& Ui::Box(engine::Node& parent, std::string name, engine::Vec2 size, engine::Vec2 at) {
  engine::Node& node = parent.AddChild(std::move(name));
  node.rect().SetSizeDelta(size);
  node.rect().SetAnchoredPosition(at);
  node.Add<engine::Image>();
  return node;
}

void Ui::Frame(int count) {
  for (int i = 0; i < count; ++i) engine::frame::Run(1.0 / 60);
}

engine::Vec2 Ui::Screen(engine::Vec2 p) {
  // Moves the origin to the top-left corner and turns y over: (0, 300) becomes (360, 340).
  return {p.x + engine::screen::kDesignSize.x / 2, engine::screen::kDesignSize.y / 2 - p.y};
}

void Ui::Tap(engine::Vec2 at, int button) {
  engine::input::PointerDown(Screen(at), button);
  Frame();
  engine::input::PointerUp(Screen(at), button);
  Frame();
}

void Ui::Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
  engine::input::PointerDown(Screen(from));
  Frame();
  for (int i = 1; i <= steps; ++i) {
    // The fraction runs from 1/steps to 1, so the last move lands exactly on the end point.
    engine::input::PointerMove(Screen(engine::Vec2::Lerp(from, to, static_cast<float>(i) / steps)));
    Frame();
  }
  engine::input::PointerUp(Screen(to));
  Frame();
}

engine::Rect Placed(const engine::Node& node) {
  // The node must have a parent, so this can't be asked of the root.
  engine::Rect parent = node.parent()->rect().LocalRect();
  engine::Rect own = node.rect().LocalRect();
  engine::Vec2 at = node.rect().LocalPosition();
  float left = at.x + own.x - parent.x;
  // In a parent whose top is at 200, a box 100 high centred at y 50 has its top at 100 and so lies
  // 100 below the parent's.
  float top = parent.YMax() - (at.y + own.YMax());
  return {left, top, own.width, own.height};
}

}  // namespace uitest
