#include "sheet_layout.h"

#include <algorithm>
#include <numeric>

namespace pack {
namespace {

// Widths tried for a page are multiples of this, so the search stays short.
constexpr int kWidthStep = 64;

// A skyline: the top edge of what is already placed, as runs of equal height from left to right.
class Skyline {
 public:
  explicit Skyline(int width) : width_(width) { runs_.push_back({0, width, 0}); }

  // Puts a cell where its top edge is lowest (then leftmost); false when it would pass maxHeight.
  bool Place(CellSize cell, int maxHeight, int& outX, int& outY) {
    int bestRun = -1;
    int bestY = 0;
    for (std::size_t i = 0; i < runs_.size(); ++i) {
      const int x = runs_[i].x;
      if (x + cell.w > width_) break;
      int y = 0;
      int covered = 0;
      for (std::size_t j = i; j < runs_.size() && covered < cell.w; ++j) {
        y = std::max(y, runs_[j].y);
        covered = runs_[j].x + runs_[j].w - x;
      }
      if (y + cell.h > maxHeight) continue;
      if (bestRun < 0 || y < bestY) {
        bestRun = static_cast<int>(i);
        bestY = y;
      }
    }
    if (bestRun < 0) return false;
    outX = runs_[bestRun].x;
    outY = bestY;
    Raise(outX, cell.w, bestY + cell.h);
    return true;
  }

  int Height() const {
    int top = 0;
    for (const auto& run : runs_) top = std::max(top, run.y);
    return top;
  }

 private:
  struct Run {
    int x, w, y;
  };

  void Raise(int x, int w, int y) {
    std::vector<Run> next;
    for (const auto& run : runs_) {
      const int end = run.x + run.w;
      if (end <= x || run.x >= x + w) {
        next.push_back(run);
        continue;
      }
      if (run.x < x) next.push_back({run.x, x - run.x, run.y});
      if (end > x + w) next.push_back({x + w, end - (x + w), run.y});
    }
    next.push_back({x, w, y});
    std::sort(next.begin(), next.end(), [](const Run& a, const Run& b) { return a.x < b.x; });
    runs_.clear();
    for (const auto& run : next) {
      if (!runs_.empty() && runs_.back().y == run.y) {
        runs_.back().w += run.w;
      } else {
        runs_.push_back(run);
      }
    }
  }

  int width_;
  std::vector<Run> runs_;
};

// Fills one page of the given width with as many of `order` as fit; returns what did not fit.
std::vector<std::size_t> FillPage(const std::vector<CellSize>& cells, const std::vector<std::size_t>& order,
                                  int width, int maxHeight, int page, std::vector<Placement>& places,
                                  PageSize& used) {
  Skyline sky(width);
  std::vector<std::size_t> left;
  for (std::size_t index : order) {
    int x = 0;
    int y = 0;
    if (sky.Place(cells[index], maxHeight, x, y)) {
      places[index] = {page, x, y};
    } else {
      left.push_back(index);
    }
  }
  used = {width, sky.Height()};
  return left;
}

}  // namespace

std::optional<SheetLayout> LayOut(const std::vector<CellSize>& cells, int maxSide) {
  for (const auto& cell : cells) {
    if (cell.w > maxSide || cell.h > maxSide) return std::nullopt;
  }
  std::vector<std::size_t> order(cells.size());
  std::iota(order.begin(), order.end(), 0);
  std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    if (cells[a].h != cells[b].h) return cells[a].h > cells[b].h;
    return cells[a].w != cells[b].w ? cells[a].w > cells[b].w : a < b;
  });

  SheetLayout layout;
  layout.places.resize(cells.size());
  while (!order.empty()) {
    const int page = static_cast<int>(layout.pages.size());
    // The smallest page that takes everything left, if any does.
    int widest = 0;
    for (std::size_t index : order) widest = std::max(widest, cells[index].w);
    std::optional<PageSize> best;
    std::vector<Placement> bestPlaces;
    for (int width = std::max(kWidthStep, (widest + kWidthStep - 1) / kWidthStep * kWidthStep);
         width <= maxSide; width += kWidthStep) {
      std::vector<Placement> trial = layout.places;
      PageSize used;
      if (!FillPage(cells, order, width, maxSide, page, trial, used).empty()) continue;
      if (!best || static_cast<long>(used.w) * used.h < static_cast<long>(best->w) * best->h) {
        best = used;
        bestPlaces = std::move(trial);
      }
    }
    if (best) {
      layout.places = std::move(bestPlaces);
      layout.pages.push_back(*best);
      break;
    }
    PageSize used;
    order = FillPage(cells, order, maxSide, maxSide, page, layout.places, used);
    layout.pages.push_back(used);
  }
  return layout;
}

}  // namespace pack
