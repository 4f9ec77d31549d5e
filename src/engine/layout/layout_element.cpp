/*
 * Stores the size overrides and marks the node's layout for a rebuild when one really changes;
 * setting an equal value, or changing an inactive node, marks nothing.
 */
#include "engine/layout/layout_element.h"

#include "engine/layout/layout_rebuilder.h"

namespace engine {

void LayoutElement::Set(float& field, float value) {
  if (field == value) return;
  field = value;
  SetDirty();
}

void LayoutElement::SetIgnoreLayout(bool on) {
  if (ignoreLayout_ == on) return;
  ignoreLayout_ = on;
  SetDirty();
}

void LayoutElement::SetLayoutPriority(int priority) {
  if (priority_ == priority) return;
  priority_ = priority;
  SetDirty();
}

void LayoutElement::SetDirty() {
  if (!node().ActiveInHierarchy()) return;
  LayoutRebuilder::MarkForRebuild(node());
}

}  // namespace engine
