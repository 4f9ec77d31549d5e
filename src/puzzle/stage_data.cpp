/*
 * Reads a stage's layout text into layers of cells and writes it back. Create checks each grid
 * while filling it, gathers the goals from the categories it meets and numbers the baggage last,
 * once all of it has been found. Clone copies a finished stage without reading any text, and
 * ToLayoutText writes back the categories alone.
 */
#include "puzzle/stage_data.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Orbelle::Game {
namespace {

constexpr char kLayoutEnd = '_';
constexpr char kLayerSeparator = '&';
constexpr char kRowSeparator = ',';

// Gives one part more than there are separators, so the list is never empty and rows[0] in Create
// exists. Empty parts are kept: "a,,b" gives "a", "" and "b". The parts are views into text and
// last only as long as it does.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

}  // namespace

StageLayer::StageLayer(int width, int height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height) {}

StageData::StageData(int stageId, ClearCondition condition, std::vector<StageLayer> layers)
    : clearCondition(condition), squareDatas(std::move(layers)), id_(stageId) {}

std::unique_ptr<StageData> StageData::Create(int stageId, std::string_view data) {
  std::string_view layout = data.substr(0, data.find(kLayoutEnd));
  if (layout.empty()) return nullptr;

  ClearCondition condition = ClearCondition::None;
  std::vector<StageLayer> layers;
  std::vector<SquareData*> baggage;
  auto refuse = [&](int z, int y, std::string_view why) {
    engine::log::Error("Stage {}: layer {} row {}: {}; the layout is refused", stageId, z, y, why);
    return nullptr;
  };

  std::vector<std::string_view> layerTexts = Split(layout, kLayerSeparator);
  layers.reserve(layerTexts.size());
  for (std::size_t z = 0; z < layerTexts.size(); ++z) {
    std::vector<std::string_view> rows = Split(layerTexts[z], kRowSeparator);
    int width = static_cast<int>(rows[0].size());
    int height = static_cast<int>(rows.size());
    int layer = static_cast<int>(z);
    // Layer 0 sets the limit for the later ones: above a 6 by 4 bottom, 5 by 4 passes and 7 by 4
    // is refused.
    if (z > 0 && (width > layers[0].Width() || height > layers[0].Height()))
      return refuse(layer, 0, "the layer is larger than the bottom one");
    StageLayer& grid = layers.emplace_back(width, height);
    for (int y = 0; y < height; ++y) {
      // Has to come before rows[y][x] is read, since width is row 0's length. It also catches a
      // trailing comma: "ab,cd," has an empty third row, and 0 differs from 2.
      if (static_cast<int>(rows[y].size()) != width) return refuse(layer, y, "the row's length differs");
      for (int x = 0; x < width; ++x) {
        SquareData& cell = grid.At(x, y);
        cell.squareCategory = SquareCategoryExtension::ConvertToStageCategory(rows[y][x]);
        cell.pos = {x, y, layer};
        Vec2i size = cell.Size();
        // The piece extends right and down from this cell. One that is 2 wide in a grid 6 wide
        // fits at x = 4 (4 + 2 = 6) but not at x = 5.
        if (cell.IsTile() && (x + size.x > width || y + size.y > height))
          return refuse(layer, y, "a piece leaves the grid");
        switch (cell.squareCategory) {
          case SquareCategory::Bear:
          case SquareCategory::LargeBear:
            condition |= ClearCondition::Bear;
            break;
          case SquareCategory::Gold:
            condition |= ClearCondition::Gold;
            break;
          case SquareCategory::Suitcase:
            condition |= ClearCondition::Suitcase;
            break;
          case SquareCategory::Baggage:
            baggage.push_back(&cell);
            break;
          default:
            break;
        }
      }
    }
  }
  // Goals add up over the layers; clearing everything is the goal only where no cell brought one.
  if (condition == ClearCondition::None) condition = ClearCondition::AllDelete;

  std::vector<int> numbers;
  for (int n = 1; n <= static_cast<int>(baggage.size()); ++n) numbers.push_back(n);
  // Draws without putting back, so no number comes twice: from 1, 2, 3 a pick of 1 takes the 2 and
  // leaves 1, 3.
  for (SquareData* cell : baggage) {
    int pick = engine::random::Range(0, static_cast<int>(numbers.size()));
    cell->tilePattern = numbers[static_cast<std::size_t>(pick)];
    numbers.erase(numbers.begin() + pick);
  }
  return std::unique_ptr<StageData>(new StageData(stageId, condition, std::move(layers)));
}

std::unique_ptr<StageData> StageData::Clone() const {
  // The layers are copied cell by cell; the copied obstacle lists are the shared source lists.
  std::vector<StageLayer> layers = squareDatas;
  return std::unique_ptr<StageData>(new StageData(id_, clearCondition, std::move(layers)));
}

std::string StageData::ToLayoutText() const {
  std::string text;
  for (std::size_t z = 0; z < squareDatas.size(); ++z) {
    if (z > 0) text.push_back(kLayerSeparator);
    const StageLayer& layer = squareDatas[z];
    for (int y = 0; y < layer.Height(); ++y) {
      if (y > 0) text.push_back(kRowSeparator);
      for (int x = 0; x < layer.Width(); ++x)
        text.push_back(SquareCategoryExtension::ConvertToStageData(layer.At(x, y).squareCategory));
    }
  }
  return text;
}

}  // namespace Orbelle::Game
