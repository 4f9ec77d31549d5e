// A coarse map of where a picture is wholly transparent, so that a renderer on the CPU can leave out
// the pieces of a triangle that would draw nothing.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/draw/texture.h"

namespace engine {

class AlphaMask {
 public:
  // Cells of kCell texels a side; a cell is marked when any texel in it has some alpha.
  static constexpr int kCell = 16;

  void Build(const TextureData& texture);
  // Whether every texel that a triangle with these texture coordinates can sample (its box, one texel
  // wider for filtering) is wholly transparent. An empty mask knows nothing, and says no.
  bool Clear(const float (&u)[3], const float (&v)[3]) const;

 private:
  std::vector<std::uint8_t> cells_;
  int width_ = 0, height_ = 0, columns_ = 0, rows_ = 0;
};

}  // namespace engine
