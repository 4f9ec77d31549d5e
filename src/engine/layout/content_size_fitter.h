// Sizes its own node to what the node wants (its label's text, its group's children), per axis.
#pragma once

#include "engine/core/component.h"
#include "engine/layout/layout.h"

namespace engine {

class ContentSizeFitter : public Component, public LayoutController {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };

  Fit HorizontalFit() const { return horizontal_; }
  void SetHorizontalFit(Fit fit);
  Fit VerticalFit() const { return vertical_; }
  void SetVerticalFit(Fit fit);

  void SetLayoutHorizontal() override { FitAxis(layout::kHorizontal); }
  void SetLayoutVertical() override { FitAxis(layout::kVertical); }
  bool ArrangesChildren() const override { return false; }

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnRectSizeChanged() override { SetDirty(); }

 private:
  void FitAxis(int axis);
  void SetDirty();

  Fit horizontal_ = Fit::Unconstrained;
  Fit vertical_ = Fit::Unconstrained;
};

}  // namespace engine
