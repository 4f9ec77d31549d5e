/*
 * Answers what size a node wants on an axis by merging the opinions of its active components, and
 * tells whether a node arranges its children or stays out of its parent's layout. The three size
 * queries share one lookup that ranks answers by priority, then by value. Nothing is cached: a
 * query reads what the sources report at that moment, so a group must have run its calculation
 * pass first.
 */
#include "engine/layout/layout.h"

#include <climits>

#include "engine/core/component.h"
#include "engine/draw/graphic.h"
#include "engine/layout/layout_element.h"

namespace engine::layout {
namespace {

enum class Measure { Min, Preferred, Flexible };

float FromSource(const LayoutSource& s, int axis, Measure m) {
  switch (m) {
    case Measure::Min:
      return axis == kHorizontal ? s.MinWidth() : s.MinHeight();
    case Measure::Preferred:
      return axis == kHorizontal ? s.PreferredWidth() : s.PreferredHeight();
    case Measure::Flexible:
      return axis == kHorizontal ? s.FlexibleWidth() : s.FlexibleHeight();
  }
  return -1;
}

float Property(const Node& node, int axis, Measure m) {
  float best = 0;
  int bestPriority = INT_MIN;
  for (auto& c : node.components()) {
    if (!c->IsActiveAndEnabled()) continue;
    float value;
    int priority = 0;
    // Tried before Graphic, so a component that is both answers as a source, with its own
    // priority.
    if (auto* source = dynamic_cast<LayoutSource*>(c.get())) {
      value = FromSource(*source, axis, m);
      priority = source->LayoutPriority();
    } else if (auto* graphic = dynamic_cast<Graphic*>(c.get())) {
      value = m == Measure::Min         ? graphic->LayoutMinSize(axis)
              : m == Measure::Preferred ? graphic->LayoutPreferredSize(axis)
                                        : -1;
    } else {
      continue;
    }
    // Skipped before its priority counts, so an element that sets only a minimum does not hide a
    // label's preferred size.
    if (value < 0) continue;
    // With 120 at priority 0, then 80 and 95 at priority 1, the result goes 120, 80, 95.
    if (priority > bestPriority) {
      best = value;
      bestPriority = priority;
    } else if (priority == bestPriority && value > best) {
      best = value;
    }
  }
  return best;
}

}  // namespace

float MinSize(const Node& node, int axis) { return Property(node, axis, Measure::Min); }

float PreferredSize(const Node& node, int axis) {
  float min = Property(node, axis, Measure::Min);
  float preferred = Property(node, axis, Measure::Preferred);
  return preferred > min ? preferred : min;
}

float FlexibleSize(const Node& node, int axis) { return Property(node, axis, Measure::Flexible); }

bool HasActiveGroup(const Node& node) {
  for (auto& c : node.components()) {
    auto* controller = dynamic_cast<LayoutController*>(c.get());
    if (controller && controller->ArrangesChildren() && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

bool IgnoresLayout(const Node& node) {
  for (auto& c : node.components()) {
    auto* element = dynamic_cast<LayoutElement*>(c.get());
    if (element && element->IgnoreLayout() && c->Enabled()) return true;
  }
  return false;
}

}  // namespace engine::layout
