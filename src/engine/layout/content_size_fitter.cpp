/*
 * Resizes the node to its minimum or preferred size on each constrained axis, and requests a
 * rebuild when a fit mode changes.
 */
#include "engine/layout/content_size_fitter.h"

#include "engine/layout/layout_rebuilder.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(Fit fit) {
  if (horizontal_ == fit) return;
  horizontal_ = fit;
  SetDirty();
}

void ContentSizeFitter::SetVerticalFit(Fit fit) {
  if (vertical_ == fit) return;
  vertical_ = fit;
  SetDirty();
}

// An unconstrained axis keeps its current size; the anchors stay as they are on either axis.
void ContentSizeFitter::FitAxis(int axis) {
  Fit fit = axis == layout::kHorizontal ? horizontal_ : vertical_;
  if (fit == Fit::Unconstrained) return;
  float size = fit == Fit::MinSize ? layout::MinSize(node(), axis) : layout::PreferredSize(node(), axis);
  rect().SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::SetDirty() {
  if (!node().ActiveInHierarchy()) return;
  LayoutRebuilder::MarkForRebuild(node());
}

}  // namespace engine
