/*
 * Shrinks a texture's alpha channel to one flag per square cell, then answers from those flags
 * whether a triangle would draw nothing. Build must run before Clear can say yes.
 */
#include "engine/draw/alpha_mask.h"

#include <algorithm>
#include <cmath>

namespace engine {

void AlphaMask::Build(const TextureData& texture) {
  width_ = texture.width;
  height_ = texture.height;
  // Rounded up, so a width of 100 gives 7 columns, the last covering 4 texels.
  columns_ = (width_ + kCell - 1) / kCell;
  rows_ = (height_ + kCell - 1) / kCell;
  cells_.assign(static_cast<std::size_t>(columns_) * rows_, 0);
  if (texture.pixels.size() < static_cast<std::size_t>(width_) * height_ * 4) {
    // Too few bytes for four per texel: the empty mask makes Clear answer false, so nothing is
    // left out.
    cells_.clear();
    return;
  }
  for (int y = 0; y < height_; ++y) {
    const std::uint8_t* row = &texture.pixels[static_cast<std::size_t>(y) * width_ * 4];
    std::uint8_t* cells = &cells_[static_cast<std::size_t>(y / kCell) * columns_];
    for (int x = 0; x < width_; ++x)
      if (row[x * 4 + 3]) cells[x / kCell] = 1;
  }
}

bool AlphaMask::Clear(const float (&u)[3], const float (&v)[3]) const {
  if (cells_.empty()) return false;
  // Clamped before the cast, as a huge float does not fit an int. With width 64, a u of 0.5 is
  // texel 32: less one it falls in cell 1, plus one in cell 2.
  auto cell = [](float t, int size, int count, float towards) {
    float texel = std::floor(t * static_cast<float>(size) + towards);
    return std::clamp(static_cast<int>(std::clamp(texel, -1.0f, static_cast<float>(size))) / kCell, 0,
                      count - 1);
  };
  int x0 = cell(std::min({u[0], u[1], u[2]}), width_, columns_, -1);
  int x1 = cell(std::max({u[0], u[1], u[2]}), width_, columns_, 1);
  int y0 = cell(std::min({v[0], v[1], v[2]}), height_, rows_, -1);
  int y1 = cell(std::max({v[0], v[1], v[2]}), height_, rows_, 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x)
      if (cells_[static_cast<std::size_t>(y) * columns_ + x]) return false;
  return true;
}

}  // namespace engine
