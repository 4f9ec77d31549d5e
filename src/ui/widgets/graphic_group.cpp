#include "ui/widgets/graphic_group.h"

#include <algorithm>

std::vector<engine::Ref<engine::Graphic>> GraphicGroup::Collect() {
  std::vector<engine::Graphic*> found;
  node().GetAllInChildren(found, true);
  auto self = std::find(found.begin(), found.end(), static_cast<engine::Graphic*>(this));
  if (self != found.end()) found.erase(self);
  return {found.begin(), found.end()};
}

void GraphicGroup::RecordColors() {
  for (const auto& ref : graphics)
    if (engine::Graphic* g = ref.get(); g && !_colorDics.contains(g)) _colorDics.emplace(g, g->GetColor());
}

void GraphicGroup::SetGraphic() {
  graphics = Collect();
  RecordColors();
}

void GraphicGroup::SetCanvasRenderer() { canvasRenderers = Collect(); }

void GraphicGroup::SetColor(engine::Color color) {
  RecordColors();
  for (const auto& ref : graphics) {
    engine::Graphic* g = ref.get();
    if (!g) continue;
    auto base = _colorDics.find(g);
    g->SetColor(base != _colorDics.end() ? base->second * color : color);
  }
}

void GraphicGroup::LateUpdate() {
  if (canvasRenderers.empty()) return;
  engine::Color own = Tint();
  if (own == oldColor) return;
  oldColor = own;
  for (const auto& ref : canvasRenderers)
    if (engine::Graphic* g = ref.get()) g->SetTint(own);
}
