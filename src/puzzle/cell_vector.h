// Whole-cell positions and sizes on a stage's grid: x the column, y the row from the top, z the layer.
#pragma once

namespace Orbelle::Game {

struct Vec2i {
  int x = 0, y = 0;
  constexpr bool operator==(const Vec2i&) const = default;
};

struct Vec3i {
  int x = 0, y = 0, z = 0;
  constexpr bool operator==(const Vec3i&) const = default;
};

}  // namespace Orbelle::Game
