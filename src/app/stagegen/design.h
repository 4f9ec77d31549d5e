// A stage as the generator builds it: pieces by layer on the 18 x 20 grid, before it becomes a layout.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace stagegen {

inline constexpr int kColumns = 18;
inline constexpr int kRows = 20;
// Pieces mirror about the line between columns 8 and 9: a piece at x of width w goes to 18 - w - x.
inline constexpr int kMirror = kColumns;
inline constexpr std::size_t kCells = std::size_t{kColumns} * kRows;

// Where cell (x, y) sits in a row-major grid of kColumns by kRows; the caller keeps it on the grid.
inline std::size_t CellIndex(int x, int y) {
  return static_cast<std::size_t>(y) * kColumns + static_cast<std::size_t>(x);
}

struct Piece {
  int x = 0, y = 0;
  char kind = 'A';
  bool pinned = false;  // given by the plan: never moved, removed or changed
  bool operator==(const Piece&) const = default;
};

int PieceWidth(char kind);
int PieceHeight(char kind);
inline int MirrorX(const Piece& p) { return kMirror - PieceWidth(p.kind) - p.x; }
inline bool IsFace(char kind) { return kind == 'A' || kind == 'F' || kind == 'G'; }

// Which piece covers each cell of a layer; -1 for none.
class Cover {
 public:
  Cover() { cells_.fill(-1); }
  explicit Cover(const std::vector<Piece>& pieces);
  int At(int x, int y) const {
    return x < 0 || y < 0 || x >= kColumns || y >= kRows ? -1 : cells_[CellIndex(x, y)];
  }
  bool Filled(int x, int y) const { return At(x, y) >= 0; }
  // Whether a piece of this kind fits at (x, y) without leaving the grid or touching a covered cell.
  bool Fits(int x, int y, char kind) const;
  void Add(const Piece& p, int index);
  void Mark(int x, int y, int index) {
    if (x >= 0 && y >= 0 && x < kColumns && y < kRows) cells_[CellIndex(x, y)] = index;
  }
  // Cells of the footprint over covered cells.
  int Support(int x, int y, char kind) const;

 private:
  std::array<int, kCells> cells_;
};

struct Design {
  std::vector<std::vector<Piece>> layers;   // bottom first
  std::vector<std::pair<int, int>> strays;  // bottom-layer cells marked used that belong to no piece

  std::string Layout() const;
  static Design FromLayout(std::string_view layout);
  int Pieces() const;
  int Count(char kind) const;
  int Faces() const;
  bool operator==(const Design&) const = default;
};

// Problems that make a design unfit to ship: overlaps, pieces leaving the grid, upper pieces that rest
// on the layer below with less than half their cells, on the suitcase, or over a lower layer with
// nothing between. Empty when it is sound.
std::string Faults(const Design& design, bool checkResting);

// Every cell any layer covers, as a mask; the stage's silhouette.
std::array<bool, kCells> Silhouette(const Design& design);
bool IsMirrorSymmetric(const Design& design);

}  // namespace stagegen
