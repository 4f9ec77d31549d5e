// Brings one item of a scroll view into place, at once (a warp) or at a fixed speed (a scroll).
// The shop opens on the section that was asked for with the vertical warp.
#pragma once

#include "engine/controls/scroll_rect.h"
#include "engine/core/component.h"

class ScrollSet : public engine::Component {
 public:
  // Each routine waits one frame, holds the view clamped while it places the content, and gives
  // the view its movement type back one frame after. The horizontal routines and the vertical
  // scroll read the item's position in its parent, so the item is a child of the content.

  // The item's pivot to the horizontal centre of the view.
  void AdjusHorizontalWarp(engine::ScrollRect* scrollRect, engine::Node* item);
  void AdjusHorizontalScroll(engine::ScrollRect* scrollRect, engine::Node* item, float scrollSpeed);
  // The item's top edge to the top of the view; the item may lie at any depth below the content.
  void AdjusVerticalWarp(engine::ScrollRect* scrollRect, engine::Node* item);
  // Like the vertical warp, at a hundred times scrollSpeed units a second.
  void AdjusVerticalScroll(engine::ScrollRect* scrollRect, engine::Node* item, float scrollSpeed);

  engine::Task<> AdjusHorizontalWarpMove(engine::ScrollRect* scrollRect, engine::Node* item);
  engine::Task<> AdjusHorizontalScrollMove(engine::ScrollRect* scrollRect, engine::Node* item,
                                           float scrollSpeed);
  engine::Task<> AdjusVerticalScrollMove(engine::ScrollRect* scrollRect, engine::Node* item,
                                         float scrollSpeed);
  static engine::Task<> AdjusVerticalWarpMove(engine::ScrollRect* scrollRect, engine::Node* item);

  // Units a second of the vertical scroll for each unit of scrollSpeed.
  static constexpr float kVerticalSpeedFactor = 100;
};
