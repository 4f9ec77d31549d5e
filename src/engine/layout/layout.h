// What the layout system asks of components: the sizes a node wants, and who sets sizes and places.
#pragma once

namespace engine {

class Node;

// Reports the sizes a node wants on each axis. A value below 0 says "no opinion"; among the
// components of a node that have one, the highest priority wins, and the largest value among equals.
struct LayoutSource {
  virtual ~LayoutSource() = default;
  // Called bottom up, children before parents, before the sizes are read: width first, then height.
  virtual void CalculateLayoutInputHorizontal() {}
  virtual void CalculateLayoutInputVertical() {}
  virtual float MinWidth() const { return -1; }
  virtual float PreferredWidth() const { return -1; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return -1; }
  virtual float PreferredHeight() const { return -1; }
  virtual float FlexibleHeight() const { return -1; }
  virtual int LayoutPriority() const { return 0; }
};

// Sets sizes and places during a rebuild, top down: widths for the whole tree, then heights.
struct LayoutController {
  virtual ~LayoutController() = default;
  virtual void SetLayoutHorizontal() = 0;
  virtual void SetLayoutVertical() = 0;
  // A group arranges its children; a fitter sizes its own rectangle and runs before the groups.
  virtual bool ArrangesChildren() const { return true; }
};

namespace layout {

inline constexpr int kHorizontal = 0;
inline constexpr int kVertical = 1;

// The sizes a node wants along an axis, from its enabled components (layout elements, groups,
// and graphics: pictures and labels). The preferred size is never below the minimum; a missing value counts
// as 0.
float MinSize(const Node& node, int axis);
float PreferredSize(const Node& node, int axis);
float FlexibleSize(const Node& node, int axis);

// Whether the node has an enabled layout group (a controller that arranges its children).
bool HasActiveGroup(const Node& node);
// Whether a layout element on the node asks its parent's group to leave it alone.
bool IgnoresLayout(const Node& node);

}  // namespace layout
}  // namespace engine
