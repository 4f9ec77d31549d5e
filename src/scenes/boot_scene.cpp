#include "engine/canvas.h"
#include "engine/image.h"
#include "engine/scene.h"
#include "scenes/scenes.h"
#include "scenes/tools/tool_scenes.h"

namespace scenes {
namespace {

constexpr engine::Color kCream = engine::Color::Hex(0xfff6e4);

void BuildBoot(engine::Scene& scene) {
  engine::Node& cameraNode = scene.root().AddChild("Main Camera");
  auto& camera = cameraNode.Add<engine::Camera>();
  camera.SetClearColor(kCream);

  engine::Node& canvasNode = scene.root().AddChild("Canvas");
  auto& canvas = canvasNode.Add<engine::Canvas>();
  canvas.SetWorldCamera(&camera);

  engine::Node& logo = canvasNode.AddChild("logo");
  auto& image = logo.Add<engine::Image>();
  image.SetSprite("logo");
  image.SetPreserveAspect(true);
  logo.rect().SetSize({560, 360});
  logo.rect().SetAnchoredPosition({0, 120});
}

}  // namespace

void RegisterAll() {
  engine::scenes::Register(kBootScene, BuildBoot);
  tools::Register();
}

}  // namespace scenes
