// A parsed stage: its goals and its layers of cells, bottom layer first. Made from a layout text, where
// "&" separates the layers, "," the rows (top first) and each character is one cell.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "puzzle/clear_condition.h"
#include "puzzle/square_data.h"

namespace Orbelle::Game {

// One layer's grid of cells, indexed [x, y]. Its size is fixed, so pointers to its cells stay valid.
class StageLayer {
 public:
  StageLayer(int width, int height);
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  SquareData& At(int x, int y) { return cells_[Index(x, y)]; }
  const SquareData& At(int x, int y) const { return cells_[Index(x, y)]; }

 private:
  std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
  int width_, height_;
  std::vector<SquareData> cells_;
};

class StageData {
 public:
  // None for an absent or empty layout, and for one that is not a grid the rules can work on (rows of
  // different lengths, a layer larger than the bottom one, a piece that leaves its layer), which is
  // logged as an error. Baggage gets a random order of the numbers 1..N.
  static std::unique_ptr<StageData> Create(int stageId, std::string_view data);

  // New cells with the same values; each cell shares its source's obstacle list object until the
  // free test gives it a new one.
  std::unique_ptr<StageData> Clone() const;

  // The layout text, as the stage editor writes it.
  std::string ToLayoutText() const;

  int Id() const { return id_; }

  ClearCondition clearCondition = ClearCondition::None;
  std::vector<StageLayer> squareDatas;

  StageData(const StageData&) = delete;
  StageData& operator=(const StageData&) = delete;

 private:
  StageData(int stageId, ClearCondition condition, std::vector<StageLayer> layers);
  int id_;
};

}  // namespace Orbelle::Game
