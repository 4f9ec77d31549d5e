/*
 * Works out where cameras and canvases lie in pixels and converts points between the screen and
 * canvas space. The conversions go through the topmost canvas, using its pixel area, its scale and
 * the rectangle size that Fit gives it.
 */
#include "engine/draw/canvas.h"

#include <algorithm>

#include "engine/draw/screen.h"

namespace engine {

Rect Camera::PixelRect() const {
  auto w = static_cast<float>(screen::Width()), h = static_cast<float>(screen::Height());
  return {viewport_.x * w, viewport_.y * h, viewport_.width * w, viewport_.height * h};
}

bool Canvas::IsRoot() const {
  for (Node* n = node().parent(); n; n = n->parent())
    if (n->Get<Canvas>()) return false;
  return true;
}

// Walks to the top without stopping at the first canvas found, so the outermost one wins; a canvas
// with none above returns itself.
Canvas& Canvas::RootCanvas() {
  Canvas* root = this;
  for (Node* n = node().parent(); n; n = n->parent())
    if (auto* c = n->Get<Canvas>()) root = c;
  return *root;
}

Rect Canvas::PixelRect() const {
  if (Camera* camera = camera_.get()) return camera->PixelRect();
  return {0, 0, static_cast<float>(screen::Width()), static_cast<float>(screen::Height())};
}

float Canvas::ScaleFactor() const {
  Rect pixels = PixelRect();
  // The smaller ratio keeps the whole design area visible. On 1440 x 1920 pixels the ratios are 2
  // and 1.5, so the scale is 1.5 and Fit makes the rectangle 960 x 1280 units.
  float scale = std::min(pixels.width / screen::kDesignSize.x, pixels.height / screen::kDesignSize.y);
  // An area without size would give 0, by which Fit and ScreenToWorld would divide.
  return scale > 0 ? scale : 1;
}

void Canvas::Fit() {
  if (!IsRoot()) return;
  Rect pixels = PixelRect();
  float scale = ScaleFactor();
  auto& r = rect();
  r.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  r.SetPivot({0.5f, 0.5f});
  r.SetAnchoredPosition({0, 0});
  r.SetLocalScale({1, 1});
  r.SetLocalRotation(0);
  r.SetSizeDelta({pixels.width / scale, pixels.height / scale});
}

namespace {
const Canvas& RootOf(const Canvas& canvas) {
  const Canvas* root = &canvas;
  for (Node* n = canvas.node().parent(); n; n = n->parent())
    if (auto* c = n->Get<Canvas>()) root = c;
  return *root;
}
}  // namespace

// World (0, 0) is the centre of the root. The pixel area counts y from the bottom and the result
// from the top, hence the flip at the end.
Vec2 Canvas::WorldToScreen(Vec2 world) const {
  const Canvas* root = &RootOf(*this);
  Rect pixels = root->PixelRect();
  float scale = root->ScaleFactor();
  Vec2 size = root->rect().Size();
  float x = pixels.x + (world.x + size.x / 2) * scale;
  float yUp = pixels.y + (world.y + size.y / 2) * scale;
  return {x, static_cast<float>(screen::Height()) - yUp};
}

Vec2 Canvas::ScreenToWorld(Vec2 screenPoint) const {
  const Canvas* root = &RootOf(*this);
  Rect pixels = root->PixelRect();
  float scale = root->ScaleFactor();
  Vec2 size = root->rect().Size();
  float yUp = static_cast<float>(screen::Height()) - screenPoint.y;
  return {(screenPoint.x - pixels.x) / scale - size.x / 2, (yUp - pixels.y) / scale - size.y / 2};
}

}  // namespace engine
