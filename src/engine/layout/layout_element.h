// Overrides the sizes a node reports to its parent's layout group, or takes it out of the layout.
#pragma once

#include "engine/core/component.h"
#include "engine/layout/layout.h"

namespace engine {

class LayoutElement : public Component, public LayoutSource {
 public:
  // A value below 0 leaves the size to the node's other components.
  static constexpr float kUnset = -1;

  bool IgnoreLayout() const { return ignoreLayout_; }
  void SetIgnoreLayout(bool on);
  float MinWidth() const override { return minWidth_; }
  void SetMinWidth(float width) { Set(minWidth_, width); }
  float MinHeight() const override { return minHeight_; }
  void SetMinHeight(float height) { Set(minHeight_, height); }
  float PreferredWidth() const override { return preferredWidth_; }
  void SetPreferredWidth(float width) { Set(preferredWidth_, width); }
  float PreferredHeight() const override { return preferredHeight_; }
  void SetPreferredHeight(float height) { Set(preferredHeight_, height); }
  float FlexibleWidth() const override { return flexibleWidth_; }
  void SetFlexibleWidth(float width) { Set(flexibleWidth_, width); }
  float FlexibleHeight() const override { return flexibleHeight_; }
  void SetFlexibleHeight(float height) { Set(flexibleHeight_, height); }
  // Above the node's pictures and labels (0), so that what is set here wins.
  int LayoutPriority() const override { return priority_; }
  void SetLayoutPriority(int priority);

  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
  void OnParentChanged() override { SetDirty(); }

 private:
  void Set(float& field, float value);
  void SetDirty();

  float minWidth_ = kUnset, minHeight_ = kUnset;
  float preferredWidth_ = kUnset, preferredHeight_ = kUnset;
  float flexibleWidth_ = kUnset, flexibleHeight_ = kUnset;
  int priority_ = 1;
  bool ignoreLayout_ = false;
};

}  // namespace engine
