// Cameras, canvases, canvas groups and rectangular masks: where and in which order things are drawn.
#pragma once

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

// Draws the canvases that name it into its viewport, after clearing it.
class Camera : public Component {
 public:
  enum class Clear { SolidColor, Nothing };
  // In viewport units 0..1 from the bottom-left of the screen.
  Rect Viewport() const { return viewport_; }
  void SetViewport(Rect viewport) { viewport_ = viewport; }
  float Depth() const { return depth_; }
  void SetDepth(float depth) { depth_ = depth; }
  Color ClearColor() const { return clearColor_; }
  void SetClearColor(Color color) { clearColor_ = color; }
  Clear ClearFlags() const { return clear_; }
  void SetClearFlags(Clear clear) { clear_ = clear; }
  // The viewport in screen pixels from the bottom-left.
  Rect PixelRect() const;

 private:
  Rect viewport_{0, 0, 1, 1};
  float depth_ = 0;
  Color clearColor_ = Color::Black();
  Clear clear_ = Clear::SolidColor;
};

// The root of what is drawn. A root canvas lays the design space (720 x 1280 units) on its camera's
// viewport, or on the whole screen when it has no camera; a nested canvas with override sorting
// draws in its own place in the order.
class Canvas : public Component {
 public:
  Camera* WorldCamera() const { return camera_.get(); }
  void SetWorldCamera(Camera* camera) { camera_ = camera; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool on) { overrideSorting_ = on; }

  bool IsRoot() const;
  Canvas& RootCanvas();
  // Pixels per unit.
  float ScaleFactor() const;
  // Where the canvas lies on the screen, in pixels from the bottom-left.
  Rect PixelRect() const;
  // Screen pixels (from the top-left) to and from this canvas's world space.
  Vec2 WorldToScreen(Vec2 world) const;
  Vec2 ScreenToWorld(Vec2 screen) const;
  // Sizes a root canvas's rectangle to its area; the renderer calls it every frame.
  void Fit();

  void Awake() override { Fit(); }

 private:
  Ref<Camera> camera_;
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
};

// Fades and shields everything below it.
class CanvasGroup : public Component {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Clamp01(alpha); }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

 private:
  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

// Clips everything below it to its rectangle, for drawing and for taps.
class RectMask2D : public Component {};

}  // namespace engine
