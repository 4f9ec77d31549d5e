// Stage layouts that the benchmarks share: the fullest board a stage may hold, and its trapped form.
#pragma once

#include <string>
#include <vector>

namespace bench {

// A mound of four layers, each offset by one cell from the one below: 63, 48, 25 and 8 face tiles,
// 144 in all. The trapped form puts stones either side of a bottom-row tile, so that every dealing
// attempt plays almost the whole board and then fails.
inline std::string Mound(bool trapped = false) {
  struct Block {
    int x, y, columns, rows;
  };
  constexpr int kRows = 20, kColumns = 18;
  const Block blocks[] = {{0, 0, 9, 7}, {1, 1, 8, 6}, {3, 3, 5, 5}, {4, 4, 4, 2}};
  std::string layout;
  for (const Block& b : blocks) {
    std::vector<std::string> rows(kRows, std::string(kColumns, '0'));
    for (int r = 0; r < b.rows; ++r)
      for (int c = 0; c < b.columns; ++c) {
        int x = b.x + 2 * c, y = b.y + 2 * r;
        rows[y][x] = 'A';
        rows[y][x + 1] = rows[y + 1][x] = rows[y + 1][x + 1] = '1';
      }
    if (trapped && layout.empty()) rows[12][0] = rows[12][4] = 'H';
    if (!layout.empty()) layout += '&';
    for (int y = 0; y < kRows; ++y) layout += (y ? "," : "") + rows[y];
  }
  return layout;
}

}  // namespace bench
