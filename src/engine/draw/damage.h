// What of the screen a frame's draw list changed since the last one presented: the window redraws
// only that part, and nothing at all when it is empty.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/draw_list.h"

namespace engine {

class Damage {
 public:
  // The screen is cut into square tiles; each keeps a fingerprint of everything drawn over it (in
  // order, with each picture's version), so any change to what covers a pixel marks its tile.
  static constexpr int kTile = 32;

  // The box of the tiles whose drawing differs from the last list given, in screen pixels; the whole
  // screen for the first list, after Invalidate() and when the list's size changes; none when the
  // frame would look the same.
  std::optional<Rect> Update(const DrawList& list);
  void Invalidate() { tiles_.clear(); }

 private:
  std::vector<std::uint64_t> tiles_, next_;
  int columns_ = 0, rows_ = 0, width_ = 0, height_ = 0;
};

}  // namespace engine
