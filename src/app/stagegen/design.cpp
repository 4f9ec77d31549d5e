/*
 * Measures pieces, tracks which cells they cover, turns a stage into layout text and back, and
 * lists structural problems. A cover spreads one layer's pieces over a grid whose cells hold
 * indexes into that layer's list; the fault check and the silhouette are both built on such grids.
 * Layers run bottom first, so layer z is tested against layer z - 1.
 */
#include "app/stagegen/design.h"

#include <algorithm>

#include <fmt/format.h>

namespace stagegen {

int PieceWidth(char kind) { return kind == 'I' ? 4 : kind == 'D' ? 6 : 2; }

int PieceHeight(char kind) { return kind == 'I' || kind == 'D' ? 4 : 2; }

Cover::Cover(const std::vector<Piece>& pieces) : Cover() {
  for (std::size_t i = 0; i < pieces.size(); ++i) Add(pieces[i], static_cast<int>(i));
}

// The bounds test looks at the whole footprint: a 'D' is 6 wide, so x = 12 is its last column on
// the 18-column grid.
bool Cover::Fits(int x, int y, char kind) const {
  int w = PieceWidth(kind), h = PieceHeight(kind);
  if (x < 0 || y < 0 || x + w > kColumns || y + h > kRows) return false;
  for (int dy = 0; dy < h; ++dy)
    for (int dx = 0; dx < w; ++dx)
      if (Filled(x + dx, y + dy)) return false;
  return true;
}

void Cover::Add(const Piece& p, int index) {
  for (int dy = 0; dy < PieceHeight(p.kind); ++dy)
    for (int dx = 0; dx < PieceWidth(p.kind); ++dx) {
      int x = p.x + dx, y = p.y + dy;
      // Cells off the grid are dropped, and a covered cell takes the newer index, so call Fits
      // first when overlap matters.
      if (x >= 0 && y >= 0 && x < kColumns && y < kRows) cells_[CellIndex(x, y)] = index;
    }
}

// Cells off the grid read as uncovered and add nothing, so a piece hanging over the edge loses
// support.
int Cover::Support(int x, int y, char kind) const {
  int n = 0;
  for (int dy = 0; dy < PieceHeight(kind); ++dy)
    for (int dx = 0; dx < PieceWidth(kind); ++dx) n += Filled(x + dx, y + dy);
  return n;
}

// A piece's top-left cell carries its kind and its other cells '1'. Pieces and strays must lie on
// the grid, as the writes here are unchecked.
std::string Design::Layout() const {
  std::string text;
  for (std::size_t z = 0; z < layers.size(); ++z) {
    std::array<char, kCells> grid;
    grid.fill('0');
    for (const Piece& p : layers[z]) {
      for (int dy = 0; dy < PieceHeight(p.kind); ++dy)
        for (int dx = 0; dx < PieceWidth(p.kind); ++dx) grid[CellIndex(p.x + dx, p.y + dy)] = '1';
      grid[CellIndex(p.x, p.y)] = p.kind;
    }
    if (z == 0)
      for (auto [x, y] : strays) grid[CellIndex(x, y)] = '1';
    if (z) text += '&';
    for (int y = 0; y < kRows; ++y) {
      if (y) text += ',';
      text.append(grid.data() + CellIndex(0, y), kColumns);
    }
  }
  return text;
}

// Cells marked '1' only advance x, so strays and pinned flags do not come back. Text without '&'
// still gives one layer, even when it is empty.
Design Design::FromLayout(std::string_view layout) {
  Design design;
  std::size_t at = 0;
  while (at <= layout.size()) {
    std::size_t end = layout.find('&', at);
    if (end == std::string_view::npos) end = layout.size();
    std::string_view layer = layout.substr(at, end - at);
    std::vector<Piece>& pieces = design.layers.emplace_back();
    int x = 0, y = 0;
    for (char c : layer) {
      if (c == ',') {
        ++y, x = 0;
        continue;
      }
      if (c != '0' && c != '1') pieces.push_back({x, y, c});
      ++x;
    }
    // Pieces by place, row by row.
    std::sort(pieces.begin(), pieces.end(),
              [](auto& a, auto& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    at = end + 1;
  }
  return design;
}

int Design::Pieces() const {
  int n = 0;
  for (auto& layer : layers) n += static_cast<int>(layer.size());
  return n;
}

int Design::Count(char kind) const {
  int n = 0;
  for (auto& layer : layers)
    for (const Piece& p : layer) n += p.kind == kind;
  return n;
}

int Design::Faces() const { return Count('A') + Count('F') + Count('G'); }

std::string Faults(const Design& design, bool checkResting) {
  std::string faults;
  for (std::size_t z = 0; z < design.layers.size(); ++z) {
    Cover cover;
    for (std::size_t i = 0; i < design.layers[z].size(); ++i) {
      const Piece& p = design.layers[z][i];
      if (!cover.Fits(p.x, p.y, p.kind))
        faults += fmt::format("layer {}: piece at ({}, {}) overlaps or leaves\n", z, p.x, p.y);
      cover.Add(p, static_cast<int>(i));
    }
    if (!checkResting || z == 0) continue;
    Cover below(design.layers[z - 1]);
    for (const Piece& p : design.layers[z]) {
      int cells = PieceWidth(p.kind) * PieceHeight(p.kind);
      // Doubling avoids halving: a 2 by 2 piece needs 2 of its 4 cells supported, a 'D' 12 of 24.
      if (2 * below.Support(p.x, p.y, p.kind) < cells)
        faults += fmt::format("layer {}: piece at ({}, {}) does not rest on the layer below\n", z, p.x, p.y);
      bool onSuitcase = false;
      for (int dy = 0; dy < PieceHeight(p.kind); ++dy)
        for (int dx = 0; dx < PieceWidth(p.kind); ++dx) {
          // The cover was filled in list order, so this index leads straight to the supporting
          // piece.
          int at = below.At(p.x + dx, p.y + dy);
          onSuitcase |= at >= 0 && design.layers[z - 1][static_cast<std::size_t>(at)].kind == 'D';
        }
      if (onSuitcase)
        faults += fmt::format("layer {}: piece at ({}, {}) rests on the suitcase\n", z, p.x, p.y);
    }
  }
  if (!checkResting) return faults;
  // Only the layer directly above covers a piece: a cell over a lower layer with nothing between would
  // leave that piece free while it is drawn under this one.
  std::vector<Cover> covers(design.layers.begin(), design.layers.end());
  for (std::size_t z = 2; z < covers.size(); ++z)
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) {
        if (!covers[z].Filled(x, y) || covers[z - 1].Filled(x, y)) continue;
        // Stops short of z - 1, already known to be open here, and reports just the lowest covered
        // layer, giving one fault per cell.
        for (std::size_t k = 0; k + 1 < z; ++k)
          if (covers[k].Filled(x, y)) {
            faults +=
                fmt::format("layer {}: cell ({}, {}) lies over layer {} with nothing between\n", z, x, y, k);
            break;
          }
      }
  return faults;
}

// Strays are left out; only pieces count.
std::array<bool, kCells> Silhouette(const Design& design) {
  std::array<bool, kCells> mask{};
  for (auto& layer : design.layers) {
    Cover cover(layer);
    for (int y = 0; y < kRows; ++y)
      for (int x = 0; x < kColumns; ++x) mask[CellIndex(x, y)] |= cover.Filled(x, y);
  }
  return mask;
}

// Compares covered cells, column 0 with 17 and so on, so differing kinds or piece boundaries on
// the two sides still pass.
bool IsMirrorSymmetric(const Design& design) {
  auto mask = Silhouette(design);
  for (int y = 0; y < kRows; ++y)
    for (int x = 0; x < kColumns; ++x)
      if (mask[CellIndex(x, y)] != mask[CellIndex(kColumns - 1 - x, y)]) return false;
  return true;
}

}  // namespace stagegen
