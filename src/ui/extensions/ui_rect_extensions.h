// Per-axis setters of a UI rectangle: replace or shift one component of its position, size or pivot.
#pragma once

#include "engine/draw/rect_transform.h"

// Stateless helpers that write straight to the rectangle passed in. The rectangle is set with
// whole vectors, so a single-axis setter reads the current value, replaces one component and
// writes both back. The Set functions replace a value, while the Add functions shift it and so
// build up when called again.
struct UiRectExtensions {
  using Rect = engine::RectTransform;
  using Vec2 = engine::Vec2;

  static void SetAnchoredPosition(Rect& transform, Vec2 value) { transform.SetAnchoredPosition(value); }
  static void SetAnchoredPosition(Rect& transform, float x, float y) {
    transform.SetAnchoredPosition({x, y});
  }
  // Keeps y: at {10, 20}, an x of 5 gives {5, 20}.
  static void SetAnchoredPositionX(Rect& transform, float x) {
    transform.SetAnchoredPosition({x, transform.AnchoredPosition().y});
  }
  static void SetAnchoredPositionY(Rect& transform, float y) {
    transform.SetAnchoredPosition({transform.AnchoredPosition().x, y});
  }
  // The other position shifts all end here: at {10, 20}, adding {3, -4} gives {13, 16}.
  static void AddAnchoredPosition(Rect& transform, Vec2 value) {
    transform.SetAnchoredPosition(transform.AnchoredPosition() + value);
  }
  static void AddAnchoredPosition(Rect& transform, float x, float y) {
    AddAnchoredPosition(transform, {x, y});
  }
  // The 0 leaves the other axis where it is.
  static void AddAnchoredPositionX(Rect& transform, float x) { AddAnchoredPosition(transform, {x, 0}); }
  static void AddAnchoredPositionY(Rect& transform, float y) { AddAnchoredPosition(transform, {0, y}); }

  static void SetSizeDelta(Rect& transform, Vec2 value) { transform.SetSizeDelta(value); }
  static void SetSizeDelta(Rect& transform, float x, float y) { transform.SetSizeDelta({x, y}); }
  // Changes only the x of the size delta; y is read back and written unchanged.
  static void SetSizeDeltaX(Rect& transform, float x) {
    transform.SetSizeDelta({x, transform.SizeDelta().y});
  }
  static void SetSizeDeltaY(Rect& transform, float y) {
    transform.SetSizeDelta({transform.SizeDelta().x, y});
  }
  // Shifts the size delta by the given amounts, and a negative value lowers it; the overloads
  // below pass through here.
  static void AddSizeDelta(Rect& transform, Vec2 value) {
    transform.SetSizeDelta(transform.SizeDelta() + value);
  }
  static void AddSizeDelta(Rect& transform, float x, float y) { AddSizeDelta(transform, {x, y}); }
  static void AddSizeDeltaX(Rect& transform, float x) { AddSizeDelta(transform, {x, 0}); }
  static void AddSizeDeltaY(Rect& transform, float y) { AddSizeDelta(transform, {0, y}); }

  // The pivot can only be replaced; it has no Add form.
  static void SetPivot(Rect& transform, Vec2 pivot) { transform.SetPivot(pivot); }
  static void SetPivot(Rect& transform, float x, float y) { transform.SetPivot({x, y}); }
  static void SetPivotX(Rect& transform, float x) { transform.SetPivot({x, transform.Pivot().y}); }
  static void SetPivotY(Rect& transform, float y) { transform.SetPivot({transform.Pivot().x, y}); }
};

// The name the screens use for the same helpers.
using RectTransformExtensions = UiRectExtensions;
