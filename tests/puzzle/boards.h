// Small boards for the puzzle tests: layouts written out, and random heaps of every kind of piece.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "puzzle/stage_data.h"

namespace boards {

using namespace Orbelle::Game;

inline std::unique_ptr<StageData> Parse(std::string_view layout, int id = 1) {
  return StageData::Create(id, layout);
}

inline SquareData& At(StageData& stage, int x, int y, int z = 0) { return stage.squareDatas[z].At(x, y); }

// A heap of random pieces on up to four layers of a full grid: plain, wrapped and locked tiles, gold,
// bears, stones and sometimes a suitcase with baggage. Many cannot be cleared; the rules don't mind.
inline std::string RandomLayout(int layers, int attemptsPerLayer) {
  constexpr int kWidth = 18, kHeight = 20;
  struct Kind {
    char letter;
    int w, h, weight;
  };
  static constexpr Kind kKinds[] = {{'A', 2, 2, 80}, {'F', 2, 2, 2}, {'G', 2, 2, 1}, {'C', 2, 2, 3},
                                    {'B', 2, 2, 3},  {'I', 4, 4, 1}, {'H', 2, 2, 1}};
  int totalWeight = 0;
  for (const Kind& k : kKinds) totalWeight += k.weight;
  std::vector<std::string> grids(static_cast<std::size_t>(layers), std::string(kWidth * kHeight, '0'));
  bool suitcase = engine::random::Range(0, 4) == 0;
  int faces = 0;
  for (int z = 0; z < layers; ++z) {
    std::string& g = grids[static_cast<std::size_t>(z)];
    auto place = [&](char letter, int w, int h) {
      int x = engine::random::Range(0, kWidth - w + 1), y = engine::random::Range(0, kHeight - h + 1);
      for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx)
          if (g[(y + dy) * kWidth + x + dx] != '0') return false;
      for (int dy = 0; dy < h; ++dy)
        for (int dx = 0; dx < w; ++dx) g[(y + dy) * kWidth + x + dx] = '1';
      g[y * kWidth + x] = letter;
      return true;
    };
    if (suitcase && z == layers - 1) {
      place('D', 6, 4);
      for (int b = 0; b < 3; ++b) place('E', 2, 2);
    }
    for (int n = 0; n < attemptsPerLayer; ++n) {
      int roll = engine::random::Range(0, totalWeight);
      for (const Kind& k : kKinds) {
        if ((roll -= k.weight) >= 0) continue;
        if (place(k.letter, k.w, k.h) && (k.letter == 'A' || k.letter == 'F' || k.letter == 'G')) ++faces;
        break;
      }
    }
    if (z == layers - 1 && faces % 2 && place('A', 2, 2)) ++faces;
  }
  std::string layout;
  for (int z = 0; z < layers; ++z) {
    if (z) layout += '&';
    for (int y = 0; y < kHeight; ++y) {
      if (y) layout += ',';
      layout += grids[static_cast<std::size_t>(z)].substr(y * kWidth, kWidth);
    }
  }
  return layout;
}

}  // namespace boards
