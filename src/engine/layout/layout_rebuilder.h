// Lays out again what has changed, once per frame in the layout step, or at once when asked.
//
// A change marks the layout it belongs to: the topmost node reached from it through parents that
// have a layout group. A rebuild then works on that subtree in four passes: the sizes that nodes want
// bottom up and the widths top down, then the same for heights, so that a label's height can follow
// the width it was given. A frame in which nothing was marked lays nothing out.
#pragma once

#include <cstdint>

#include "engine/draw/rect_transform.h"

namespace engine {

class Node;

class LayoutRebuilder {
 public:
  // Queues the node's layout for the frame's layout step; nothing when neither the node nor a
  // parent of it is laid out by a controller.
  static void MarkForRebuild(Node& node);
  static void MarkForRebuild(RectTransform& rect) { MarkForRebuild(rect.node()); }
  // Lays the node's subtree out now, as a layout of its own.
  static void ForceRebuildImmediate(Node& node);
  static void ForceRebuildImmediate(RectTransform& rect) { ForceRebuildImmediate(rect.node()); }

  // Lays out everything that is queued: the frame's layout step, and whoever needs sizes to be
  // current before then.
  static void RebuildPending();
  static bool Pending();
  static bool IsRebuilding();
  // Subtrees laid out since the run began.
  static std::uint64_t Passes();
};

}  // namespace engine
