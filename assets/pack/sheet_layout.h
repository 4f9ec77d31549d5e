// Places sprite cells on atlas pages: as few pages as fit, the last one no larger than it needs to be.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace pack {

struct CellSize {
  int w = 0;
  int h = 0;
};

struct Placement {
  int page = 0;
  int x = 0;
  int y = 0;
};

struct PageSize {
  int w = 0;
  int h = 0;
};

struct SheetLayout {
  std::vector<Placement> places;  // one per cell, in the order given
  std::vector<PageSize> pages;
};

// Lays the cells out on pages of at most maxSide x maxSide; none when a cell is larger than that.
std::optional<SheetLayout> LayOut(const std::vector<CellSize>& cells, int maxSide);

}  // namespace pack
