/*
 * Answers how small, how large and how stretchable a node wants to be on one axis, by polling its
 * components. The three size queries all go through Property, which picks one value among layout
 * sources, images and texts by priority. Nothing is cached, so each call reads the components as
 * they stand. The two predicates at the end inspect layout controllers and layout elements
 * instead.
 */
#include "engine/layout.h"

#include <climits>

#include "engine/component.h"
#include "engine/image.h"
#include "engine/layout_element.h"
#include "engine/text.h"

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

// A picture wants its sprite's size; a sliced one cannot shrink below its borders.
float FromImage(const Image& image, int axis, Measure m) {
  const Sprite* sprite = image.GetSprite();
  switch (m) {
    case Measure::Min:
      // Without a sprite, or when not sliced, an image may shrink to nothing.
      if (!sprite || image.GetType() != Image::Type::Sliced) return 0;
      return axis == kHorizontal ? sprite->border[0] + sprite->border[2]
                                 : sprite->border[1] + sprite->border[3];
    case Measure::Preferred:
      return sprite ? (axis == kHorizontal ? sprite->size.x : sprite->size.y) : 0;
    case Measure::Flexible:
      return -1;
  }
  return -1;
}

// A label wants its text's natural size (its height wrapped to the width it has been given).
float FromText(Text& text, int axis, Measure m) {
  switch (m) {
    case Measure::Min:
      return 0;
    case Measure::Preferred:
      return axis == kHorizontal ? text.PreferredWidth() : text.PreferredHeight();
    case Measure::Flexible:
      return -1;
  }
  return -1;
}

// The highest priority wins and the larger value breaks a tie; with no answer the result is 0. An
// image 200 wide beats a source of priority 0 asking for 50, but loses to one of priority 1.
float Property(const Node& node, int axis, Measure m) {
  float best = 0;
  int bestPriority = INT_MIN;
  for (auto& c : node.components()) {
    if (!c->IsActiveAndEnabled()) continue;
    float value;
    int priority = 0;
    // Tested first, so a component that is also an image or text answers through its LayoutSource
    // side.
    if (auto* source = dynamic_cast<LayoutSource*>(c.get())) {
      value = FromSource(*source, axis, m);
      priority = source->LayoutPriority();
    } else if (auto* image = dynamic_cast<Image*>(c.get())) {
      value = FromImage(*image, axis, m);
    } else if (auto* text = dynamic_cast<Text*>(c.get())) {
      value = FromText(*text, axis, m);
    } else {
      continue;
    }
    // A negative value means no opinion, so even a high-priority source then leaves the choice to
    // others.
    if (value < 0) continue;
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

float MinSize(const Node& node, int axis) {
  return Property(node, axis, Measure::Min);
}

// Never below the minimum: a sliced sprite 20 wide with side borders of 16 each yields 32.
float PreferredSize(const Node& node, int axis) {
  float min = Property(node, axis, Measure::Min);
  float preferred = Property(node, axis, Measure::Preferred);
  return preferred > min ? preferred : min;
}

float FlexibleSize(const Node& node, int axis) {
  return Property(node, axis, Measure::Flexible);
}

// Controllers that only size their own node, such as ContentSizeFitter, do not count.
bool HasActiveGroup(const Node& node) {
  for (auto& c : node.components()) {
    auto* controller = dynamic_cast<LayoutController*>(c.get());
    if (controller && controller->ArrangesChildren() && c->IsActiveAndEnabled()) return true;
  }
  return false;
}

// Checks Enabled() alone, so the answer does not depend on whether the node is active.
bool IgnoresLayout(const Node& node) {
  for (auto& c : node.components()) {
    auto* element = dynamic_cast<LayoutElement*>(c.get());
    if (element && element->IgnoreLayout() && c->Enabled()) return true;
  }
  return false;
}

}  // namespace engine::layout
